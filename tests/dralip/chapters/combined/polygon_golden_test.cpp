// The combined column chapter on the demo project with a circular and an
// L-shaped polygon column on the top storey (their section lines, bar
// texts, design rows and interaction diagrams from the stored bar lines),
// to the graphic page file, checked against golden files reviewed by hand.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/column_block.h"
#include "dralip/chapters/combined/column_interaction_output.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

void ExpectGolden(const std::string& path, const std::string& name) { ExpectGoldenFile(path, "combined", name); }

class CombinedPolygonColumnTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        combined::RegisterCombinedChapters();
        combined::CombinedSettings = combined::CombinedSettingValues{};
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    // The chapter from the circular column on (the circular and the polygon
    // column are the last two of the print order).
    std::string Columns(const std::string& name) {
        const std::string path = dir.File(name);
        double start = model::Model.ColumnTable[model::Model.ColumnCount].Number;
        testing_support::WriteFile(path, PrintGraphic([&] { combined::PrintCombinedColumns(start); }));
        return path;
    }
};

TEST_F(CombinedPolygonColumnTest, TurkishGraphicPageFile) { ExpectGolden(Columns("COLUMNS.GPR"), "polygon_columns_tr.GPR"); }

TEST_F(CombinedPolygonColumnTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Columns("COLUMNS.GPR"), "polygon_columns_en.GPR");
}

// kN units as the options' unit switches set them: every force heading
// names kN, none "(t)".
TEST_F(CombinedPolygonColumnTest, KilonewtonGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    model::Options.ForceUnitText = "(kN)";
    model::Options.PressureUnitText = "(kN/m²)";
    model::Options.LineLoadUnitText = "(kN/m)";
    const std::string path = Columns("COLUMNS.GPR");
    const std::string page = testing_support::ReadFile(path);
    EXPECT_NE(page.find("COMBINATION      maxNd(kN) topMx"), std::string::npos);
    EXPECT_NE(page.find("max. Nd(kN) :"), std::string::npos);
    EXPECT_EQ(page.find("(t)"), std::string::npos);
    ExpectGolden(path, "polygon_columns_kn.GPR");
    common::NumberText.MomentUnitFactor = 1;
}

// The L's bars as the block counts them: 16 bars of 16 mm from the stored
// lines, As = 16 · 16² / 127.3 = 32.18 cm² over its outline's 2700 cm².
TEST_F(CombinedPolygonColumnTest, PolygonBarsAndArea) {
    const std::int32_t column = model::Model.ColumnTotal;
    model::VerticalRebarRecord bars;
    const combined::ColumnBars b = combined::ColumnBarTexts(column, 3, bars);
    EXPECT_EQ(b.Text, "16ø16");
    EXPECT_NEAR(b.SectionArea, 2700, 1e-3);
    EXPECT_NEAR(b.SteelArea, 16 * 256 / 127.3, 1e-9);
}

// The interaction curve of the L (the last block of the chapter): its pure
// compression point 0.85 fcd Ac + fyd As with C25 (fcd = 250 / 1.5) and
// S420 (fyd = 4200 / 1.15), Ac = 2700 cm² and the 16 bars of 16 mm taken
// as 16² / 127.38 cm² each: 382500 + 3652.17 · 32.156 = 499936 kgf.
TEST_F(CombinedPolygonColumnTest, PureCompressionPointOfTheL) {
    Columns("COLUMNS.GPR");
    EXPECT_NEAR(combined::Diagram.CurveX.N[1], 0.85 * 250 / 1.5 * 2700 + 4200 / 1.15 * 16 * 256 / 127.38, 60);
}

}  // namespace
}  // namespace dralip::test
