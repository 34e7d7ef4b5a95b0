// The combined slab, beam, column and panel chapters on the demo project with
// its slab, wall and column variety (one-way, ribbed, waffle, joist and
// precast slabs, a wall with openings on a beam, a masonry panel with a
// window, a masonry column, circular columns), to the graphic page file,
// checked against golden files reviewed by hand.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_beams.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/chapters/combined/compact_slabs.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/engine/chapter_registry.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

// Prints the combined slab, beam, column and panel chapters to graphic pages, writes each to a
// file in the test's folder and compares it with its golden file. Language and unit factors are
// global state, so a test sets them before it calls All or Write, which run the chapters at once.
// The set-up builds the project first and then puts the chapter registry and both settings objects
// into a known state.
void ExpectGolden(const std::string& path, const std::string& name) { ExpectGoldenFile(path, "combined", name); }

class CombinedVarietyTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabVariety = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so without this check
        // the code below would run on a half-built project.
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        combined::RegisterCombinedChapters();
        // These settings are globals that outlast a test; default values keep an earlier test from
        // changing the pages.
        combined::CombinedSettings = combined::CombinedSettingValues{};
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    std::string Write(const std::string& name, const std::function<void()>& chapter) {
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, PrintGraphic(chapter));
        return path;
    }
    // Static, like the three below, so it passes to Write as a plain function without a fixture
    // object.
    static void Slabs() {
        double start = 0;
        combined::PrintCombinedSlabs(start);
    }
    static void Beams() {
        double start = 0;
        combined::PrintCombinedBeams(start);
    }
    static void Columns() {
        double start = 0;
        combined::PrintCombinedColumns(start);
    }
    static void Panels() {
        combined::LoadProjectInputs();
        combined::PrintCombinedPanelResults();
    }
    // The suffix picks the golden set: "tr" compares SLABS.GPR with variety_slabs_tr.GPR.
    void All(const std::string& suffix) {
        ExpectGolden(Write("SLABS.GPR", Slabs), "variety_slabs_" + suffix + ".GPR");
        ExpectGolden(Write("BEAMS.GPR", Beams), "variety_beams_" + suffix + ".GPR");
        ExpectGolden(Write("COLUMNS.GPR", Columns), "variety_columns_" + suffix + ".GPR");
        ExpectGolden(Write("PANELS.GPR", Panels), "variety_panels_" + suffix + ".GPR");
    }
};

// Sets no language itself, so it needs EnglishFlag to be 0 at the start.
TEST_F(CombinedVarietyTest, TurkishGraphicPageFiles) { All("tr"); }

TEST_F(CombinedVarietyTest, EnglishGraphicPageFiles) {
    common::Language.EnglishFlag = 1;
    All("en");
}

TEST_F(CombinedVarietyTest, KilonewtonGraphicPageFiles) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    // The moment factor is kept apart from the other three, so both objects must change together.
    common::NumberText.MomentUnitFactor = 10;
    ExpectGolden(Write("SLABS.GPR", Slabs), "variety_slabs_kn.GPR");
    ExpectGolden(Write("PANELS.GPR", Panels), "variety_panels_kn.GPR");
    // Restores the global factors, which could otherwise carry over into later tests.
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 1;
    common::NumberText.MomentUnitFactor = 1;
}

}  // namespace
}  // namespace dralip::test
