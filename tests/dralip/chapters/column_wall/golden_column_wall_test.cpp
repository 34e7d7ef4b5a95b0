// The column and wall chapters of the member chapters tab on the demo
// project, to the text file and the graphic page file, checked against golden
// files reviewed by hand.

#include <filesystem>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_chapters.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {


void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "column_wall", name); }

class GoldenColumnWallTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // Only the chapters of this module, so that the files stay theirs.
        ClearChapterRegistry();
        column_wall::RegisterColumnWallChapters();
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(GoldenColumnWallTest, TurkishTextFile) { ExpectGolden(Print("COLUMNS.PRN"), "columns_tr.PRN"); }

TEST_F(GoldenColumnWallTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("COLUMNS.PRN"), "columns_en.PRN");
}

TEST_F(GoldenColumnWallTest, KilonewtonTextFile) {
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("COLUMNS.PRN"), "columns_kn.PRN");
    common::NumberText.MomentUnitFactor = 1;
}

TEST_F(GoldenColumnWallTest, GraphicPageFile) {
    const std::string path = Print("COLUMNS.GPR");
    ExpectGolden(path, "columns_tr.GPR");
    ExpectGolden(dir.File("out/COLUMNS.IDX"), "columns_tr.IDX");
}

TEST_F(GoldenColumnWallTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("COLUMNS.GPR"), "columns_en.GPR");
}

// A storey left out and printing by symmetry about the middle X axis.
TEST_F(GoldenColumnWallTest, StoreySelectionAndSymmetry) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("SYM.PRN");
    Engine.StoreyPrintFlags[2] = 0;
    Engine.SymmetryOption = 1;
    model::Model.Symmetry1 = 2;
    Engine.OutputMode = OutputTextFile;
    BeginNewOutputFile(path);
    PrintMemberChapters();
    rt::Close(OutputFileNumber);
    ExpectGolden(path, "columns_sym_en.PRN");
}

// The start-up registers the chapters under the names the dispatcher calls.
TEST_F(SlabBeamFixture, StartUpRegistersTheColumnAndFoundationChapters) {
    for (const char* name : {"PrintColumnAnalysis", "PrintFoundationLoads"}) EXPECT_TRUE(ChapterRegistered(name)) << name;
}

}  // namespace
}  // namespace dralip::test
