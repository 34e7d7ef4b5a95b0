// The combined column chapter on the demo project with a circular and an
// L-shaped polygon column on the top storey (their section lines, bar
// texts, design rows and interaction diagrams from the stored bar lines),
// to the graphic page file, checked against golden files reviewed by hand.

#include "common/helpers/polygon_section_state.h"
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
#include "dralip/plan/member_bar_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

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
    EXPECT_NEAR(b.SteelArea, static_cast<float>(16 * 256 / 127.3), 1e-9);  // the area is a single
}

// The interaction curve of the L (the last block of the chapter): its pure
// compression point 0.85 fcd Ac + fyd As with C25 (fcd = 250 / 1.5) and
// S420 (fyd = 4200 / 1.15), Ac = 2700 cm² and the 16 bars of 16 mm taken
// as 16² / 127.38 cm² each: 382500 + 3652.17 · 32.156 = 499936 kgf.
TEST_F(CombinedPolygonColumnTest, PureCompressionPointOfTheL) {
    Columns("COLUMNS.GPR");
    EXPECT_NEAR(combined::Diagram.CurveX.N[1], 0.85 * 250 / 1.5 * 2700 + 4200 / 1.15 * 16 * 256 / 127.38, 60);
}

// The curve moments of the L are taken about its outline's centroid, not one
// left by a section measured before: the L's corners (15, 15), (-45, 15),
// (-45, -15), (-15, -15), (-15, -45), (15, -45) are a 60 x 30 strip (1800 cm²
// about (-15, 0)) and a 30 x 30 square (900 cm² about (0, -30)), so the
// centroid is ((1800 · -15) / 2700, (900 · -30) / 2700) = (-10, -10).
TEST_F(CombinedPolygonColumnTest, CurveOfTheLAboutItsOwnCentroid) {
    common::PolygonSections.SectionCentroidX = 35;
    common::PolygonSections.SectionCentroidY = -80;
    Columns("COLUMNS.GPR");
    EXPECT_NEAR(common::PolygonSections.SectionCentroidX, -10, 1e-3);
    EXPECT_NEAR(common::PolygonSections.SectionCentroidY, -10, 1e-3);
}

// Without the bar file the L's curve still takes its own outline's centroid
// (-10, -10) and area 2700 cm², not what a section measured before left.
TEST_F(CombinedPolygonColumnTest, WithoutTheBarFileTheCurveTakesTheOutlinesOwnCentroid) {
    ASSERT_TRUE(rt::Files.IsOpen(model::PmxFileNo));
    rt::Files.Close(model::PmxFileNo);
    common::PolygonSections.SectionCentroidX = 35;
    common::PolygonSections.SectionCentroidY = -80;
    MemberBars.OutlineArea = 999;
    model::VerticalRebarRecord bars;
    const combined::ColumnBars b = combined::ColumnBarTexts(model::Model.ColumnTotal, 3, bars);
    EXPECT_NEAR(b.SectionArea, 2700, 1e-3);
    EXPECT_NEAR(common::PolygonSections.SectionCentroidX, -10, 1e-3);
    EXPECT_NEAR(common::PolygonSections.SectionCentroidY, -10, 1e-3);
}

// The strong-column results are there when the record of the building's
// last column holds both factors at least 1: with a polygon column that is
// the polygon column's record, appended after the plain columns' records.
TEST_F(CombinedPolygonColumnTest, TheStrongColumnResultsAreThoseOfTheLastPolygonColumnsRecord) {
    using VM = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    const auto factors = [](std::int32_t column, float cx, float cy) {
        VM col;
        rt::Get(model::ColumnFileNo, column, col);
        col.Set(VM::StrongColumnCheck1, cx);
        col.Set(VM::StrongColumnCheck2, cy);
        rt::Put(model::ColumnFileNo, column, col);
    };
    struct Case {
        float plain, polygon;
        bool mark;
    };
    common::Language.EnglishFlag = 1;
    for (const Case c : {Case{0.5f, 1.25f, true}, Case{1.25f, 0.5f, false}}) {
        SCOPED_TRACE(c.polygon);
        factors(m.ColumnCount, c.plain, c.plain);
        factors(m.ColumnTotal, c.polygon, c.polygon);
        const std::string page = testing_support::ReadFile(Columns("MARK.GPR"));
        EXPECT_EQ(page.find("STRG COL.") != std::string::npos, c.mark);
        // The polygon column's own factors are printed with the mark.
        EXPECT_EQ(page.find(" Cx:1.250") != std::string::npos, c.mark);
    }
}

}  // namespace
}  // namespace dralip::test
