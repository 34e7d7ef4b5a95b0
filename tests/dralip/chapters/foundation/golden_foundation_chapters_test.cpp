// The foundation analysis and design chapters of the member chapters tab on
// the demo with the data of those chapters (base slab, peripheral beam, tie
// beams with results, single footings of every check outcome), to the text
// file and the graphic page file, checked against golden files reviewed by
// hand.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/foundation/foundation_analysis.h"
#include "dralip/chapters/foundation/foundation_design.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/engine/chapter_registry.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "foundation", name); }

class GoldenFoundationChaptersTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.baysX = 4;  // two spans of continuous footing, six single footings
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // Only the two chapters, so that the files stay theirs.
        ClearChapterRegistry();
        RegisterChapter("PrintFoundationAnalysis", [](double) { foundation::PrintFoundationAnalysis(); });
        RegisterChapter("PrintFoundationDesign", [](double) { foundation::PrintFoundationDesign(); });
        foundation::FoundationSettings = foundation::FoundationSettingValues{};
    }
    void TearDown() override {
        common::NumberText.MomentUnitFactor = 1;
        SlabBeamFixture::TearDown();
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(GoldenFoundationChaptersTest, TurkishTextFile) { ExpectGolden(Print("FOUNDATIONS.PRN"), "analysis_design_tr.PRN"); }

TEST_F(GoldenFoundationChaptersTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("FOUNDATIONS.PRN"), "analysis_design_en.PRN");
}

// kN output: forces, moments (one decimal fewer in the span tables), soil
// stresses, line loads and stresses follow their factors and unit texts.
TEST_F(GoldenFoundationChaptersTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    model::Options.StressUnitFactor = 0.1f;
    model::Options.PressureUnitText = "(kN/m²)";
    model::Options.ForceUnitText = "(kN)";
    model::Options.StressUnitText = " (N/mm²)";
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("FOUNDATIONS.PRN"), "analysis_design_kn.PRN");
}

TEST_F(GoldenFoundationChaptersTest, GraphicPageFile) {
    ExpectGolden(Print("FOUNDATIONS.GPR"), "analysis_design_tr.GPR");
    ExpectGolden(dir.File("out/FOUNDATIONS.IDX"), "analysis_design_tr.IDX");
}

TEST_F(GoldenFoundationChaptersTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("FOUNDATIONS.GPR"), "analysis_design_en.GPR");
}

}  // namespace
}  // namespace dralip::test
