// The foundation chapters of the member chapters tab on the demo project, to
// the text file and the graphic page file, checked against golden files
// reviewed by hand.

#include <filesystem>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/foundation/foundation_chapters.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {


void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "foundation", name); }

class GoldenFoundationTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // Only the chapters of this module, so that the files stay theirs.
        ClearChapterRegistry();
        foundation::RegisterFoundationChapters();
        foundation::FoundationSettings = foundation::FoundationSettingValues{};
    }
    void TearDown() override {
        model::Options.Value[22][3] = 0;
        SlabBeamFixture::TearDown();
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(GoldenFoundationTest, TurkishTextFile) { ExpectGolden(Print("FOUNDATIONS.PRN"), "foundations_tr.PRN"); }

TEST_F(GoldenFoundationTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("FOUNDATIONS.PRN"), "foundations_en.PRN");
}

// kN output: the forces, the moments and the soil stresses follow their
// factors.
TEST_F(GoldenFoundationTest, KilonewtonTextFile) {
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    model::Options.PressureUnitText = "(kN/m²)";
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("FOUNDATIONS.PRN"), "foundations_kn.PRN");
    common::NumberText.MomentUnitFactor = 1;
}

// TBDY2018: the sliding check with the passive soil table and the ductile
// moments between the loads and the soil stresses.
TEST_F(GoldenFoundationTest, SlidingCheckUnderTbdy) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][3] = 6;
    ExpectGolden(Print("FOUNDATIONS.PRN"), "foundations_tbdy_en.PRN");
}

TEST_F(GoldenFoundationTest, GraphicPageFile) {
    const std::string path = Print("FOUNDATIONS.GPR");
    ExpectGolden(path, "foundations_tr.GPR");
    ExpectGolden(dir.File("out/FOUNDATIONS.IDX"), "foundations_tr.IDX");
}

TEST_F(GoldenFoundationTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][3] = 6;
    ExpectGolden(Print("FOUNDATIONS.GPR"), "foundations_tbdy_en.GPR");
}

}  // namespace
}  // namespace dralip::test
