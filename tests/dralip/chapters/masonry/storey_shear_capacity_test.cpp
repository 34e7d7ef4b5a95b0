// The masonry storey shear capacity step on the demo's masonry building:
// the performance verdicts by the storey ratios under TDY2007 and TBDY2018,
// the cut of the failing shear to the storey shear, the least concrete
// layer of a failing pier, and the mixed building's combined risk ratio read
// from the risk chapter's storey table.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_checks.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/storey_shear_capacity.h"
#include "dralip/chapters/masonry/tie_beams.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "common/helpers/member_labels.h"
#include "dralip/office_export/risk_form_state.h"
#include "../golden_files.h"
#include "masonry_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;

// minBc: a computed 3.2 cm gives 5; 10 cm in place with 4.2 more needed
// gives 15 (15.2 rounded); no fctd or no length gives none.
TEST(LeastConcreteLayer, HandWorkedCases) {
    const double fctd = 10, lw = 100;
    EXPECT_EQ(mr::LeastConcreteLayer(0, 2.2 * fctd * lw / 1000, fctd, lw), 5);
    EXPECT_EQ(mr::LeastConcreteLayer(10, 4.2 * fctd * lw / 1000, fctd, lw), 15);
    EXPECT_EQ(mr::LeastConcreteLayer(10, 1, 0, lw), 0);
    EXPECT_EQ(mr::LeastConcreteLayer(10, 1, fctd, 0), 0);
}

class StoreyShearCapacityTest : public MasonryFixture {
protected:
    // The storey table with storey 1's sums: failing shear `failing` of a
    // storey shear of 100 t in X.
    std::string Table(int code, double failing) {
        common::Materials.SeismicCodeIndex = code;
        mr::PrepareMasonryStoreyWalls();
        PrintText([] { mr::PrintMasonryOpeningNotes(); });
        auto& c = mr::Masonry.StoreyShearSums[1];
        c[1] = 120, c[2] = 130, c[3] = 100, c[4] = 90, c[5] = failing, c[6] = 0;
        return PrintText([] { mr::PrintMasonryStoreyShearCapacity(0); });
    }
};

TEST_F(StoreyShearCapacityTest, VerdictsByCodeAndRatio) {
    model::Model.BehaviourFactorX = 2.5f;
    const struct {
        int code;
        double failing;
        const char* heading;
        const char* cell;
    } cases[] = {
        {5, 19, "  (Ra=2)", "Can güvenliği %19<%20"},
        {5, 20, "  (Ra=2)", "Göçme bölgesi %20>%20"},
        {6, 39, "  (Ra=2.5)", "Kontrollu hasar %39<%40"},
        {6, 40, "  (Ra=2.5)", "Göçme bölgesi %40>%40"},
        {6, 0, "  (Ra=2.5)", "ò Sınırlı Hasar"},
        {5, 0, "  (Ra=2)", "ò Hemen Kullanım"},
    };
    for (const auto& c : cases) {
        const std::string text = Table(c.code, c.failing);
        EXPECT_NE(text.find(std::string("YIĞMA DUVARLARIN KAT KESME KAPASİTE KONTROLU") + c.heading), std::string::npos) << c.code << " " << c.failing;
        EXPECT_NE(text.find(c.cell), std::string::npos) << c.code << " " << c.failing;
    }
}

// A failing shear above the storey shear is cut to it: 100 per cent.
TEST_F(StoreyShearCapacityTest, FailingShearCutToTheStoreyShear) {
    const std::string text = Table(5, 150);
    EXPECT_NE(text.find("%100>%20"), std::string::npos);
    EXPECT_EQ(mr::Masonry.StoreyShearSums[1][5], 100);
}

// The weights of the combined ratio are the shears: Vc 30 with 0.2 and Vm 10
// with 0.6 give 0.3, not risky though 0.6 alone is above 0.35.
TEST_F(StoreyShearCapacityTest, MixedBuildingCombinedRatio) {
    risk::StoreyForceSums.Clear();
    risk::StoreyForceSums(1, 1) = 30, risk::StoreyForceSums(5, 1) = 0.2f;
    risk::StoreyForceSums(3, 1) = 10, risk::StoreyForceSums(7, 1) = 0.6f;
    std::string text = PrintText([] { mr::PrintMixedBuildingRiskDistribution(1); });
    EXPECT_NE(text.find("0.300=>   %30.0< 0.35 ò"), std::string::npos) << text;
    EXPECT_NE(text.find("Riskli yapı kapsamına girmemektedir  ò"), std::string::npos);
    EXPECT_EQ(office_export::RiskFormFields[24], "Risksiz yapi");
    // A storey without masonry shear takes the concrete verdict.
    risk::StoreyForceSums(3, 1) = 0;
    risk::StoreyForceSums(0, 1) = 1;
    text = PrintText([] { mr::PrintMixedBuildingRiskDistribution(1); });
    EXPECT_NE(text.find("Betonarme kat risklidir ñ"), std::string::npos);
    EXPECT_EQ(office_export::RiskFormFields[55], "1");
    EXPECT_EQ(office_export::RiskFormFields[24], "Riskli yapi");
    risk::StoreyForceSums.Clear();
}

// The existing building assessed by the risky-building rules under TDY2007.
class RiskyStoreyCapacityTest : public MasonryFixture {
protected:
    std::string Kind() const override { return "masonry,risky"; }
    // The masonry walls of project storey `storey`: the first marked as a
    // basement wall with a dead load of `marked`, the others 4 t each. The
    // other walls are left as the start-up leaves them: the demo marks none.
    void MarkFirstWall(int storey, float marked) {
        using VM = model::VerticalMemberRecord;
        bool first = true;
        for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            VM r;
            rt::Get(model::PanelFileNo, p, r);
            const std::int32_t b = r.Get(VM::PanelLink);
            if (r.Get(VM::BottomStorey) != storey || b < 1 || !mr::MasonryLine(b)) continue;
            r.Set(VM::AxialForce, 1, first ? marked : 4.0f);
            if (first) r.Set(model::masonry_fields::BasementWallMark, std::uint8_t{1});
            rt::Put(model::PanelFileNo, p, r);
            first = false;
        }
    }
    int WallsOf(int storey) {
        using VM = model::VerticalMemberRecord;
        int n = 0;
        for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            VM r;
            rt::Get(model::PanelFileNo, p, r);
            const std::int32_t b = r.Get(VM::PanelLink);
            if (r.Get(VM::BottomStorey) == storey && b >= 1 && mr::MasonryLine(b)) ++n;
        }
        return n;
    }
};

// A storey is a basement storey when its marked walls carry more than a
// fifth of its masonry dead load: with n walls, a marked wall of n - 1 t
// beside n - 1 walls of 4 t carries exactly a fifth and does not count; a
// little more does. Storey ratios 60/100, 50/100 and 10/100. Without a
// chosen storey the elastic analysis reports the storey of the largest
// ratio, the basement storey 1 too: one closing line "Critical story=1"
// with 60.0 > 50. With storey 2 chosen, the rows report storey 2 (50.0, not
// above 50), and the largest ratio, on the basement storey, gets its own
// line "under ground level".
TEST_F(RiskyStoreyCapacityTest, BasementStoreyWithTheLargestRatio) {
    common::Materials.SeismicCodeIndex = 5;
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(mr::ElasticAnalysisFlag(), 1);
    const int n = WallsOf(1);
    ASSERT_GT(n, 1);
    MarkFirstWall(1, static_cast<float>(n - 1));
    mr::CountStoreyWalls();
    EXPECT_EQ(mr::Masonry.BasementStoreyCount, 0);
    MarkFirstWall(1, static_cast<float>(n - 1) + 0.01f);
    mr::CountStoreyWalls();
    ASSERT_EQ(mr::Masonry.BasementStoreyCount, 1);
    const double sums[4][7] = {{}, {0, 50, 50, 100, 100, 60, 0}, {0, 50, 50, 100, 100, 50, 0}, {0, 50, 50, 100, 100, 10, 0}};
    for (int st = 1; st <= 3; ++st)
        for (int k = 1; k <= 6; ++k) mr::Masonry.StoreyShearSums[st][k] = sums[st][k];
    mr::Masonry.SelectedCriticalStorey = 0;
    const std::string text = PrintText([] { mr::PrintMasonryStoreyShearCapacity(0); });
    EXPECT_NE(text.find("ñ Risky story %50>%50"), std::string::npos) << text;
    EXPECT_NE(text.find("Masonry building performance: Critical story=1,  (%60.0>%50)  Risky building including   ñ"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Critical story=2"), std::string::npos) << text;
    EXPECT_EQ(text.find("under ground level"), std::string::npos) << text;
    mr::Masonry.SelectedCriticalStorey = 2;
    const std::string chosen = PrintText([] { mr::PrintMasonryStoreyShearCapacity(0); });
    EXPECT_NE(chosen.find("Masonry building performance: Critical story=2,  (%50.0<%50)  Risky building not including  ò"), std::string::npos)
        << chosen;
    EXPECT_NE(chosen.find(std::string(23, ' ') + "          Story=1,  (%60.0)  under ground level"), std::string::npos) << chosen;
    // Without the basement the storey of the largest ratio closes as any other.
    mr::Masonry.BasementStoreyCount = 0;
    mr::Masonry.SelectedCriticalStorey = 0;
    const std::string plain = PrintText([] { mr::PrintMasonryStoreyShearCapacity(0); });
    EXPECT_NE(plain.find("Masonry building performance: Critical story=1,  (%60.0>%50)  Risky building including   ñ"), std::string::npos)
        << plain;
    EXPECT_EQ(plain.find("under ground level"), std::string::npos);
}

// The risk form's storey ratios [13] (X) and [14] (Y), in per cent, come
// from the reported storey's row. Storeys 1 to 3 take X ratios 60/100,
// 50/100, 10/100 and Y ratios 20/100, 30/100, 40/100, so r = 0.6, 0.5, 0.4.
// A row whose r is above the running report ratio sets the fields when the
// storey counts (the chosen storey, or with none chosen a storey above the
// basement); a row whose r is not above it sets them only for storey 1 or
// the chosen storey.
// - basement 1, none chosen: storey 1 does not count; storey 2 (0.5 > 0)
//   sets 50.0 / 30.0; storey 3 (0.4, not above 0.5) is neither 1 nor chosen.
// - basement 1, storey 3 chosen: storeys 1 and 2 do not count; storey 3
//   (0.4 > 0) sets 10.0 / 40.0.
// - no basement, none chosen: storey 1 (0.6 > 0) sets 60.0 / 20.0; 0.5 and
//   0.4 are not above 0.6.
// - no basement, storey 2 chosen: storey 1 does not count; storey 2 sets
//   50.0 / 30.0; storey 3 is neither 1 nor chosen.
// - storey 3 chosen with no failing shear (r = 0): storeys 1 and 2 do not
//   count; storey 3's 0 is not above the report ratio 0, but it is the
//   chosen storey: 0.0 / 0.0.
TEST_F(RiskyStoreyCapacityTest, RiskFormRatiosOfTheReportedStorey) {
    common::Materials.SeismicCodeIndex = 5;
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(mr::ElasticAnalysisFlag(), 1);
    // The walls counted by storey; the basement count is then set by case.
    mr::CountStoreyWalls();
    const struct {
        int basement, chosen;
        double storey3X, storey3Y;
        const char *x, *y;
    } cases[] = {
        {1, 0, 10, 40, "50.0", "30.0"}, {1, 3, 10, 40, "10.0", "40.0"}, {0, 0, 10, 40, "60.0", "20.0"},
        {0, 2, 10, 40, "50.0", "30.0"}, {1, 3, 0, 0, "0.0", "0.0"},
    };
    for (const auto& c : cases) {
        const double sums[4][7] = {{}, {0, 50, 50, 100, 100, 60, 20}, {0, 50, 50, 100, 100, 50, 30}, {0, 50, 50, 100, 100, c.storey3X, c.storey3Y}};
        for (int st = 1; st <= 3; ++st)
            for (int k = 1; k <= 6; ++k) mr::Masonry.StoreyShearSums[st][k] = sums[st][k];
        mr::Masonry.BasementStoreyCount = c.basement;
        mr::Masonry.SelectedCriticalStorey = c.chosen;
        office_export::RiskFormFields[13] = office_export::RiskFormFields[14] = "unset";
        const std::string text = PrintText([] { mr::PrintMasonryStoreyShearCapacity(0); });
        ASSERT_NE(text.find("MASONRY WALL STORY SHEAR CAPACITY CHECK"), std::string::npos) << text;
        EXPECT_EQ(office_export::RiskFormFields[13], c.x) << "basement " << c.basement << ", chosen " << c.chosen;
        EXPECT_EQ(office_export::RiskFormFields[14], c.y) << "basement " << c.basement << ", chosen " << c.chosen;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The horizontal tie beam row of the hand-worked case: 25 x 20, 4.57 m, a
// cover of 2.5 cm.
TEST(TieBeams, HandWorkedRow) {
    const mr::TieBeamCells t = mr::HorizontalTieBeamCells(25, 20, 4.57f, 2.5, '#');
    EXPECT_EQ(t.Length, "455");
    EXPECT_EQ(t.Size, "25x20");
    EXPECT_EQ(t.Top, "3#12  l=455");
    EXPECT_EQ(t.Bottom, "3#12  l=455");
    EXPECT_EQ(t.Stirrup, "31#8/15 l=98");
    // Shorter than 0.15 m: no count.
    EXPECT_EQ(mr::HorizontalTieBeamCells(25, 20, 0.1f, 2.5, '#').Stirrup, "#8/15 l=98");
}

// Masonry wall panels with a tie beam of 20 cm get rows, of 19 cm none; a
// building without tie beams prints nothing.
TEST_F(StoreyShearCapacityTest, HorizontalTieBeamsFromTheDemo) {
    auto& t = model::Model.BeamTable;
    std::vector<std::int32_t> walls;
    for (std::int32_t w = 1; w <= model::Model.BeamCount; ++w)
        if (t[w].V15 != 0 && model::Model.MaterialTable[t[w].MaterialNumber].SteelClass == 6.0f) walls.push_back(w);
    ASSERT_GE(walls.size(), 2u);
    for (const std::int32_t w : walls) t[w].V9 = 0;
    std::string text = PrintText([] { mr::PrintMasonryTieBeams(); });
    if (text.find("YIĞMA DUVAR DÜŞEY HATILLARI") == std::string::npos) {
        EXPECT_EQ(Count(text, "YIĞMA DUVAR HATILLARI"), 0);
    }
    t[walls[0]].V9 = 20;
    t[walls[1]].V9 = 19;
    text = PrintText([] { mr::PrintMasonryTieBeams(); });
    EXPECT_EQ(Count(text, "YIĞMA DUVAR HATILLARI"), 1);
    EXPECT_EQ(Count(text, "YIĞMA DUVAR YATAY HATILLARI"), 1);
    EXPECT_EQ(Count(text, "x20"), 1);
    EXPECT_EQ(Count(text, "x19"), 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo's tie beams, read through the printing program's start-up: rows
// for the 20 cm tie beams only, each with the fixed reinforcement.
class TieBeamDemoTest : public MasonryFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MasonryFixture::Spec();
        s.masonryTieBeams = true;
        return s;
    }
};

TEST_F(TieBeamDemoTest, RowsOfTheDemoTieBeams) {
    int deep = 0, shallow = 0;
    for (std::int32_t w = 1; w <= model::Model.BeamCount; ++w) {
        if (model::Model.BeamTable[w].V9 == 20) ++deep;
        if (model::Model.BeamTable[w].V9 == 19) ++shallow;
    }
    ASSERT_GT(deep, 0);
    ASSERT_GT(shallow, 0);
    const std::string text = PrintText([] { mr::PrintMasonryTieBeams(); });
    EXPECT_EQ(Count(text, "YIĞMA DUVAR YATAY HATILLARI"), 1);
    EXPECT_EQ(Count(text, "x20"), deep);
    EXPECT_EQ(Count(text, "x19"), 0);
    EXPECT_EQ(Count(text, "3ø12  l="), 2 * deep);
    // The columns at the ends of the demo's brick walls whose records name a
    // wall: one vertical row each.
    std::vector<std::int32_t> ends;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(model::VerticalMemberRecord::PanelLink) != 0) ends.push_back(c);
    }
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(Count(text, "YIĞMA DUVAR DÜŞEY HATILLARI"), 1);
    EXPECT_EQ(Count(text, "¡S"), static_cast<int>(ends.size()));
    // The demo's first wall-end column has a second group of 2 bars of its
    // 14 mm (3 + 2 = 5 of 14), the second 2 of 12 mm ("3ø14+2ø12  l=300",
    // 16 characters, cut at the cell's 15); the others one group.
    EXPECT_EQ(Count(text, "¡5ø14  l=300    ¡"), 1);
    EXPECT_EQ(Count(text, "¡3ø14+2ø12  l=30¡"), 1);
    EXPECT_EQ(Count(text, "¡3ø14  l=300    ¡"), static_cast<int>(ends.size()) - 2);
    const std::string golden = dir.File("tie_beams.PRN");
    testing_support::WriteFile(golden, text);
    ExpectGoldenFile(golden, "masonry", "masonry_tie_beams_tr.PRN");
    // A column at which no wall panel ends is no vertical tie beam, whatever
    // its record names.
    for (const std::int32_t c : ends) model::PreparedMembers.Columns[c].PanelBeamCount = 0;
    const std::string none = PrintText([] { mr::PrintMasonryTieBeams(); });
    EXPECT_EQ(Count(none, "YIĞMA DUVAR DÜŞEY HATILLARI"), 0);
    EXPECT_EQ(Count(none, "YIĞMA DUVAR YATAY HATILLARI"), 1);
}


// The vertical row of a wall-end column by value: 3.00 m high, 25 x 30 cm,
// ties of 8 every 15 cm, a cover of 2.5 cm. Length 20 x 3.00 = 60 -> 300;
// stirrup c = 2.5 - 1.5 = 1, (25 - 2 + 30 - 2 + 8) x 2 = 118, n = Int(300 /
// 15) + 1 = 21: "21ø8/15 l=118". Bars: 4 of 14 and 2 of 12 give
// "4ø14+2ø12  l=300", 16 characters, cut at the cell's 15; 4 and 2 of 14 add
// up to "6ø14  l=300"; a second group without count or diameter is left out.
TEST_F(TieBeamDemoTest, TheVerticalRowTakesTheColumnsOwnBars) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    const auto wallEnd = [](std::int32_t k) {
        VM r;
        rt::Get(model::ColumnFileNo, k, r);
        return r.Get(VM::PanelLink) != 0 && model::PreparedMembers.Columns[k].PanelBeamCount > 0;
    };
    std::int32_t c = 1;
    while (c <= model::Model.ColumnCount && !wallEnd(c)) ++c;
    ASSERT_LE(c, model::Model.ColumnCount);
    model::Options.Value[12][1] = 2.5;
    Engine.DiameterCharCode = 248;
    const std::string mark = "\xF8";
    VM col;
    rt::Get(model::ColumnFileNo, c, col);
    col.Set(VM::Height, 3.0f);
    rt::Put(model::ColumnFileNo, c, col);
    model::ColumnEntry& e = model::Model.ColumnTable[c];
    e.SizeX = 25, e.SizeY = 30;
    std::string label = "S" + common::ElementName(e.Number, model::Model.ColumnDivisor);
    label.resize(9, ' ');
    struct Case {
        std::int16_t n1, d1, n2, d2;
        std::string cell;
    };
    const std::vector<Case> cases = {
        {4, 14, 2, 12, "4" + mark + "14+2" + mark + "12  l=30"},
        {4, 14, 2, 14, "6" + mark + "14  l=300    "},
        {4, 14, 0, 12, "4" + mark + "14  l=300    "},
        {4, 14, 2, 0, "4" + mark + "14  l=300    "},
    };
    VR r;
    rt::Get(model::VerticalRebarFileNo, c, r);
    for (const Case& k : cases) {
        const std::pair<model::I16, std::int16_t> fields[] = {
            {VR::MainBarCount, k.n1}, {VR::MainBarDiameter, k.d1}, {VR::WebBarCount, k.n2},
            {VR::WebBarCode, k.d2},   {VR::TieDiameter, 8},         {VR::TieSpacing, 15}};
        for (const auto& [field, value] : fields) r.Set(field, value);
        rt::Put(model::VerticalRebarFileNo, c, r);
        const std::string text = PrintText([] { mr::PrintMasonryTieBeams(); });
        const std::string row = "¡" + label + "¡300    ¡25x30    ¡" + k.cell + "¡21" + mark + "8/15 l=118  ¡";
        EXPECT_EQ(Count(text, row), 1) << row;
    }
}

// Titles, frame and heading lines print as they stand; only the cells are
// converted for the printer font. With font row 2 the conversion turns the
// diameter mark 248 into 237 and "Ğ" (208) into 166: the cells show 237,
// the titles keep their "Ğ" and "Ü", the headings their "Ü" and "ı".
TEST_F(TieBeamDemoTest, TitlesFramesAndHeadingsPrintAsTheyStand) {
    Engine.DiameterCharCode = 248;
    Engine.PrinterFontRow = 2;
    const std::string text = PrintText([] { mr::PrintMasonryTieBeams(); });
    Engine.PrinterFontRow = 0;
    EXPECT_EQ(Count(text, "YIĞMA DUVAR HATILLARI"), 1) << text;
    EXPECT_EQ(Count(text, "YIĞMA DUVAR YATAY HATILLARI"), 1);
    EXPECT_EQ(Count(text, "YIĞMA DUVAR DÜŞEY HATILLARI"), 1);
    EXPECT_EQ(Count(text, "¡ Panel   ¡  Boy  ¡  Ebad   ¡ Üst donatı ¡ Alt donatı ¡     Etriye    ¡"), 1);
    EXPECT_EQ(Count(text, "¡ Kolon   ¡  Boy  ¡  Ebad   ¡ Boyuna donatı ¡     Etriye    ¡"), 1);
    EXPECT_GT(Count(text, "¡3\xED" "12  l="), 0);
    EXPECT_EQ(Count(text, "3\xF8" "12"), 0);
}
// The page rules of the two tables on the graphic page file, P the page
// limit, started at P - 100 - e after a page header (no new page for the
// chapter title). Worked by hand: title +3 +3 +2, the horizontal header
// block +12, so the demo's 9 horizontal rows end at P - 53 - e and its
// bottom frame at P - 50 - e; the vertical header block ends at P - 38 - e
// and vertical row k stands at P - 38 - e + 3k. A row above P - 10 closes
// the page: e = 2 puts row 10 at P - 10 exactly (kept, the page closes after
// row 11); e = 1.9 puts it at P - 9.9 (closed after row 10). With one more
// horizontal row the vertical table starts at P - 47 - e: e = 3 leaves it at
// P - 50, on the page; e = 2.9 at P - 49.9, on a new page.
TEST_F(TieBeamDemoTest, TheTablesBreakTheirPagesAtTheLimits) {
    const std::string page = "SAYFA:", vertical = "YIĞMA DUVAR DÜŞEY HATILLARI", heading = "¡ Kolon   ¡";
    const std::string bottom = "À", row = "¡S";
    const auto print = [&](double e) {
        return PrintGraphic([e] {
            PrintPageHeader(0);
            Engine.LineY = Engine.UsablePageHeight - 100 - e;
            mr::PrintMasonryTieBeams();
        });
    };
    // The n-th (from 1) place of `part` in `text` at or after `from`.
    const auto nth = [](const std::string& text, const std::string& part, int n, std::size_t from = 0) {
        std::size_t at = text.find(part, from);
        for (int k = 1; k < n && at != std::string::npos; ++k) at = text.find(part, at + 1);
        return at;
    };
    struct Case {
        double e;
        int lastOnPage;  // the vertical row after which the page closes
    };
    for (const Case& c : {Case{2, 11}, Case{1.9, 10}}) {
        const std::string gpr = print(c.e);
        EXPECT_EQ(Count(gpr, "¡P"), 9) << c.e;
        EXPECT_EQ(Count(gpr, row), 28) << c.e;
        ASSERT_EQ(Count(gpr, page), 2) << c.e;
        const std::size_t first = nth(gpr, vertical, 1), next = nth(gpr, page, 2);
        const std::size_t last = nth(gpr, row, c.lastOnPage), after = nth(gpr, row, c.lastOnPage + 1);
        EXPECT_LT(first, last) << c.e;
        EXPECT_LT(last, next) << c.e;
        EXPECT_LT(gpr.find(bottom, last), next) << c.e;
        EXPECT_LT(next, after) << c.e;
        const std::size_t again = gpr.find(vertical, next);
        EXPECT_LT(again, after) << c.e;
        EXPECT_LT(gpr.find(heading, again), after) << c.e;
    }
    // One more horizontal tie beam: a 19 cm band deepened to 20.
    std::int32_t shallow = 0;
    for (std::int32_t w = 1; w <= model::Model.BeamCount && shallow == 0; ++w)
        if (model::Model.BeamTable[w].V9 == 19) shallow = w;
    ASSERT_GT(shallow, 0);
    model::Model.BeamTable[shallow].V9 = 20;
    for (const double e : {3.0, 2.9}) {
        const std::string gpr = print(e);
        ASSERT_EQ(Count(gpr, "¡P"), 10) << e;
        const std::size_t lastHorizontal = nth(gpr, "¡P", 10), first = nth(gpr, vertical, 1);
        const std::size_t next = gpr.find(page, lastHorizontal);
        if (e == 3.0) EXPECT_GT(next, first);
        else EXPECT_LT(next, first);
        EXPECT_LT(lastHorizontal, next);
    }
    // The text file makes no page breaks: the same rows, wherever it starts.
    const std::string plain = PrintText([] { mr::PrintMasonryTieBeams(); });
    const std::string low = PrintText([] {
        Engine.LineY = Engine.UsablePageHeight - 1;
        mr::PrintMasonryTieBeams();
    });
    EXPECT_EQ(low, plain);
    EXPECT_EQ(Count(low, vertical), 1);
}

}  // namespace
}  // namespace dralip::test
