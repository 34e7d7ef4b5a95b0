// The member chapters tab on the demo project with its slab, wall and column
// variety (one-way, ribbed, waffle, joist and precast slabs, continuous
// strips, a wall with openings, masonry members, circular columns), to the
// text file and the graphic page file, checked against golden files
// reviewed by hand.

#include <filesystem>

#include "../golden_files.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/slab_beam_chapters.h"
#include "dralip/engine/chapter_registry.h"
#include "model/settings/options_file.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

void ExpectGolden(const std::string& path, const std::string& name) { ExpectGoldenFile(path, "slab_beam", name); }

class VarietyGoldenTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabVariety = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        slab_beam::RegisterSlabBeamChapters();
    }
};

TEST_F(VarietyGoldenTest, TurkishTextFile) { ExpectGolden(PrintMemberTab(dir, "MEMBERS.PRN"), "variety_tr.PRN"); }

TEST_F(VarietyGoldenTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintMemberTab(dir, "MEMBERS.PRN"), "variety_en.PRN");
}

TEST_F(VarietyGoldenTest, KilonewtonTextFile) {
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(PrintMemberTab(dir, "MEMBERS.PRN"), "variety_kn.PRN");
    common::NumberText.MomentUnitFactor = 1;
}

TEST_F(VarietyGoldenTest, GraphicPageFiles) {
    ExpectGolden(PrintMemberTab(dir, "MEMBERS.GPR"), "variety_tr.GPR");
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintMemberTab(dir, "MEMBERS_EN.GPR"), "variety_en.GPR");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// Every chapter the start-up registers.
class VarietyPdfTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabVariety = true;
        return spec;
    }
};

// The member tab and the combined tab printed to PDF: the new kinds reach
// the pages (ZOV_KEEP_PDF=<folder> keeps the two files to look at).
TEST_F(VarietyPdfTest, PdfPagesHoldTheNewKinds) {
    std::string text;
    for (const int tab : {1, 2}) {
        const std::string pdf = dir.File("TAB" + std::to_string(tab) + ".pdf");
        std::string message;
        ASSERT_TRUE(RunHeadlessJob(pdf, tab, message)) << message;
        if (const char* keep = std::getenv("ZOV_KEEP_PDF"))
            std::filesystem::copy_file(pdf, std::string(keep) + "/variety_tab" + std::to_string(tab) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
        text += CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    }
    for (const char* part : {"ASMOLEN", "KASET", "PLASTBAU", "D201 - D202 - D203", "X-HURDI", "Vd="})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace dralip::test
