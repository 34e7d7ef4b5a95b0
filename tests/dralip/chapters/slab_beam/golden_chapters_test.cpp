// The member chapters tab on the demo project, to the text file and the
// graphic page file, checked against golden files reviewed by hand.

#include <filesystem>

#include "dralip/chapters/slab_beam/slab_beam_chapters.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "model/project/project_model.h"
#include "dralip/engine/headless_job.h"
#include "common/helpers/number_text_state.h"
#include "model/settings/options_file.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/slab_beam/" + name; }

// Compares with the golden file; ZOV_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& actualPath, const std::string& name) {
    const std::string actual = testing_support::ReadFile(actualPath);
    ASSERT_FALSE(actual.empty()) << actualPath;
    if (std::getenv("ZOV_UPDATE_GOLDEN")) {
        fs::create_directories(fs::path(Golden(name)).parent_path());
        testing_support::WriteFile(Golden(name), actual);
    }
    EXPECT_EQ(actual, testing_support::ReadFile(Golden(name))) << name;
}

class GoldenChaptersTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // Only the chapters of this module, so that the files stay theirs.
        ClearChapterRegistry();
        slab_beam::RegisterSlabBeamChapters();
    }
    std::string Print(const std::string& name) {
        const std::string path = dir.File("out/" + name);
        fs::create_directories(dir.File("out"));
        std::string message;
        EXPECT_TRUE(RunHeadlessJob(path, 1, message)) << message;
        return path;
    }
};

TEST_F(GoldenChaptersTest, TurkishTextFile) { ExpectGolden(Print("MEMBERS.PRN"), "members_tr.PRN"); }

TEST_F(GoldenChaptersTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("MEMBERS.PRN"), "members_en.PRN");
}

TEST_F(GoldenChaptersTest, KilonewtonTextFile) {
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("MEMBERS.PRN"), "members_kn.PRN");
    common::NumberText.MomentUnitFactor = 1;
}

TEST_F(GoldenChaptersTest, GraphicPageFile) {
    const std::string path = Print("MEMBERS.GPR");
    ExpectGolden(path, "members_tr.GPR");
    ExpectGolden(dir.File("out/MEMBERS.IDX"), "members_tr.IDX");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The start-up of the printing program registers the chapters under the
// names the member chapters dispatcher calls.
TEST_F(SlabBeamFixture, StartUpRegistersTheMemberChapters) {
    for (const char* name : {"PrintMemberLoads", "PrintContinuousSlabs", "PrintSlabData", "PrintSlabAnalysis", "PrintSlabDesign",
                             "PrintBeamProperties", "PrintBeamAnalysis", "PrintBeamDesign"})
        EXPECT_TRUE(ChapterRegistered(name)) << name;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A storey left out, printing by symmetry about the middle X axis, the
// drawing-compatible mirroring on (the dialog's default), English.
TEST_F(GoldenChaptersTest, StoreySelectionAndSymmetry) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("SYM.PRN");
    Engine.StoreyPrintFlags[2] = 0;
    Engine.SymmetryOption = 1;
    model::Model.Symmetry1 = 2;
    Engine.OutputMode = OutputTextFile;
    BeginNewOutputFile(path);
    PrintMemberChapters();
    rt::Close(OutputFileNumber);
    ExpectGolden(path, "members_sym_en.PRN");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST_F(GoldenChaptersTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("MEMBERS.GPR"), "members_en.GPR");
}

}  // namespace
}  // namespace dralip::test
