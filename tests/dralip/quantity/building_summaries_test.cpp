// The building summaries of the quantity take-off on tables of their own:
// the wall kinds and their order, and the rebar summary's split over two
// tables when the diameters do not fit one.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/quantity/building_summaries.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/wall_quantity_table.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class BuildingSummariesTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        Quantity = quantity::QuantityChapterState{};
        model::Model.OptionBit1 = 1;  // the wall table collects nothing: the kinds are the test's
    }
};

TEST_F(BuildingSummariesTest, WallKindsShareSlotsAndPrintThinnestFirst) {
    EXPECT_EQ(quantity::WallKindSlot(20), 1);
    EXPECT_EQ(quantity::WallKindSlot(10), 2);
    EXPECT_EQ(quantity::WallKindSlot(20), 1) << "an equal thickness shares its slot";
    EXPECT_EQ(quantity::WallKindSlot(2), 3);
    EXPECT_EQ(quantity::WallKindSlot(4), 4);
    // A 20 cm wall, 5 m long and 280 cm high, less a 1.0 × 2.1 m door.
    Quantity.StoreyWallQuantity[1][2] = static_cast<float>(5 * 2.8 - 2.1);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { quantity::PrintBuildingWallQuantity(); });
    EXPECT_NE(text.find("\xA1Story no       \xA1Plate glass\xA1 Light pane\xA1    10 cm  \xA1    20 cm  \xA1Mortar Area\xA1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\xA1 2> 2          \xA1     0.00  \xA1     0.00  \xA1     0.00  \xA1    11.90  \xA1"), std::string::npos)
        << text;
    EXPECT_NE(text.find("ROOF"), std::string::npos);
    // With every slot used a new thickness joins the nearest kind.
    for (int t = 30; Quantity.StoreyWallQuantity[10][0] == 0; t += 5) quantity::WallKindSlot(t);
    EXPECT_EQ(quantity::WallKindSlot(11), 2);
}

// A wall on a beam whose height value has the flag digit and whose beam
// record links a beam (".BEA" LinkedBeam, a beam index: here the beam of the
// same line one storey up) loses t x L / 100 m² off its kind and off the
// plaster of the row above; no link, or the digit alone, takes nothing off.
class WallOnLinkedBeamTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = true;
        return s;
    }
    // The first beam of the beam list that carries a wall thicker than 8 cm.
    static std::int32_t WallBeam() {
        const auto& m = model::Model;
        for (std::int32_t k = 1; k <= m.BeamCount; ++k)
            if (m.BeamTable[k].V17 % 1000 >= 9 && m.BeamTable[k].V18 % 10000 >= 1) return k;
        return 0;
    }
};

TEST_F(WallOnLinkedBeamTest, ALinkedBeamTakesTheWallsTopBandOff) {
    auto& m = model::Model;
    const std::int32_t r = WallBeam();
    ASSERT_GT(r, 0);
    const model::BeamEntry& e = m.BeamTable[r];
    const std::int32_t storey = e.Number / m.BeamDivisor;
    std::int32_t above = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && above == 0; ++k) {
        const model::BeamEntry& u = m.BeamTable[k];
        if (u.Number / m.BeamDivisor == storey + 1 && u.LineAxis == e.LineAxis && u.StartAxis == e.StartAxis &&
            u.EndAxis == e.EndAxis)
            above = k;
    }
    ASSERT_GT(above, 1);
    const double t = e.V17 % 1000, L = 4.5;
    const int slot = quantity::WallKindSlot(t);
    ASSERT_GT(slot, 0);
    const auto booked = [&](bool digit, std::int16_t link) {
        m.BeamTable[r].V18 = static_cast<std::int16_t>(m.BeamTable[r].V18 % 10000 + (digit ? 10000 : 0));
        model::BeamRecord rec;
        rt::Get(model::BeamFileNo, r, rec);
        rec.Set(model::BeamRecord::LinkedBeam, link);
        Quantity.StoreyWallQuantity = decltype(Quantity.StoreyWallQuantity){};
        quantity::ResetWallOpenings();
        quantity::BookWallOnBeam(r, rec, L);
        return std::make_pair(Quantity.StoreyWallQuantity[slot][storey + 1], Quantity.StoreyWallQuantity[11][storey + 1]);
    };
    const auto plain = booked(false, 0);
    const auto linked = static_cast<std::int16_t>(above);
    EXPECT_FLOAT_EQ(booked(true, 0).first, plain.first);
    EXPECT_FLOAT_EQ(booked(false, linked).first, plain.first);
    const auto both = booked(true, linked);
    EXPECT_NEAR(plain.first - both.first, t * L / 100, 1e-4);
    EXPECT_NEAR(plain.second - both.second, t * L / 100, 1e-4);
}

// A wall on a beam, 5 m long and 280 cm high, its beam 25 x 50 cm, with a
// 1.0 x 2.1 m door of the window list (kind 1, keyed by the beam record):
// 20 cm: 5 x 0.01 x 280 - 2.1 = 11.9 m² of wall and 28 - 2.1 = 25.9 m² of
// plaster in the storey above the beam. An end value above 0 takes the
// wall's end 2.8 x 0.2 = 0.56 m² off both, and the beam's exposed end 0.25 x
// 0.5 = 0.125 m² off the plaster of the beam's own storey; an 8 cm wall
// loses no ends; a wall of no height books nothing, its door neither.
TEST_F(WallOnLinkedBeamTest, AWallOnABeamLosesItsOpeningsAndEnds) {
    auto& m = model::Model;
    const std::int32_t r = WallBeam();
    ASSERT_GT(r, 0);
    long free = 1;
    while (m.OpeningTable[free].V1 != 0) ++free;
    m.OpeningTable[free] = {static_cast<std::int16_t>(r), 1, 50, 100, 0, 210, 0};
    struct Case {
        const char* what;
        std::int16_t t, h;
        std::int32_t first, second;
        double wall, plaster, below;
    };
    const Case cases[] = {
        {"a door", 20, 280, 0, 0, 11.9, 25.9, 0},
        {"the first end", 20, 280, 1, 0, 11.34, 25.34, -0.125},
        {"both ends", 20, 280, 1, 7, 10.78, 24.78, -0.25},
        {"an 8 cm wall loses no ends", 8, 280, 1, 1, 11.9, 25.9, -0.25},
        {"no height", 20, 0, 0, 0, 0, 0, 0},
    };
    const std::int32_t storey = m.BeamTable[r].Number / m.BeamDivisor;
    for (const Case& c : cases) {
        model::BeamEntry& e = m.BeamTable[r];
        e.V17 = c.t, e.V18 = c.h, e.V33 = c.first, e.V34 = c.second, e.Width = 25, e.Depth = 50;
        model::BeamRecord rec;
        rt::Get(model::BeamFileNo, r, rec);
        rec.Set(model::BeamRecord::LinkedBeam, std::int16_t{0});
        Quantity.StoreyWallQuantity = decltype(Quantity.StoreyWallQuantity){};
        quantity::ResetWallOpenings();
        quantity::BookWallOnBeam(r, rec, 5.0);
        const auto& q = Quantity.StoreyWallQuantity;
        EXPECT_FLOAT_EQ(q[1][0], c.t) << c.what;
        EXPECT_NEAR(q[1][storey + 1], c.wall, 1e-5) << c.what;
        EXPECT_NEAR(q[11][storey + 1], c.plaster, 1e-5) << c.what;
        EXPECT_NEAR(q[11][storey], c.below, 1e-5) << c.what;
    }
}

// A wall of the wall list on the first storey, 10 cm thick and 250 cm high,
// along a beam's axis (L m), with a 0.9 x 2.0 m window of kind 0 keyed by
// its place in the list: its kind gains 2.5 L - 1.8 m² and the plaster 5 L
// - 1.8 m² in row 2, through the whole table's collection.
TEST_F(WallOnLinkedBeamTest, AWallOfTheWallListGoesToTheRowAbove) {
    auto& m = model::Model;
    m.OptionBit1 = 0;
    const model::BeamEntry& b = m.BeamTable[1];
    const double L = std::hypot(common::AxisCrossX(b.LineAxis, b.EndAxis) - common::AxisCrossX(b.LineAxis, b.StartAxis),
                                common::AxisCrossY(b.LineAxis, b.EndAxis) - common::AxisCrossY(b.LineAxis, b.StartAxis));
    ASSERT_GT(L, 1);
    const auto collected = [&] {
        Quantity = quantity::QuantityChapterState{};
        quantity::ResetWallOpenings();
        PrintText([] { quantity::PrintBuildingWallQuantity(); });
        const auto& q = Quantity.StoreyWallQuantity;
        int k = 1;
        while (k <= 10 && q[k][0] != 10 && q[k][0] != 0) ++k;
        return std::make_pair(k <= 10 && q[k][0] == 10 ? q[k][2] : 0.0f, q[11][2]);
    };
    const auto before = collected();
    long w = 1;
    while (m.WallTable[w].V6 != 0) ++w;
    model::WallEntry& e = m.WallTable[w];
    e.V1 = 1, e.V4 = 10, e.V5 = 250, e.V6 = b.LineAxis, e.V7 = b.StartAxis, e.V8 = b.EndAxis;
    long free = 1;
    while (m.OpeningTable[free].V1 != 0) ++free;
    m.OpeningTable[free] = {static_cast<std::int16_t>(w), 0, 50, 90, 90, 200, 0};
    const auto after = collected();
    EXPECT_NEAR(after.first - before.first, 2.5 * L - 1.8, 1e-3);
    EXPECT_NEAR(after.second - before.second, 5 * L - 1.8, 1e-3);
}

// Eight wall kinds print two blocks: the first with the seven thinnest and
// no plaster column, the second with the eighth and the plaster.
TEST_F(BuildingSummariesTest, EightWallKindsPrintTwoBlocks) {
    for (const int t : {40, 35, 30, 25, 20, 15, 12, 10}) quantity::WallKindSlot(t);
    Quantity.StoreyWallQuantity[8][1] = 3.5f;  // 10 cm, the thinnest
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { quantity::PrintBuildingWallQuantity(); });
    const std::string first = "\xA1Story no       \xA1    10 cm  \xA1    12 cm  \xA1    15 cm  \xA1    20 cm  \xA1"
                              "    25 cm  \xA1    30 cm  \xA1    35 cm  \xA1\r\n";
    const std::string second = "\xA1Story no       \xA1    40 cm  \xA1Mortar Area\xA1";
    const std::size_t a = text.find(first), b = text.find(second);
    ASSERT_NE(a, std::string::npos) << text;
    ASSERT_NE(b, std::string::npos) << text;
    EXPECT_LT(a, b);
    EXPECT_NE(text.find("\xA1 1> 1          \xA1     3.50  \xA1"), std::string::npos) << text;
}

TEST_F(BuildingSummariesTest, NoWallKindsNoTable) {
    Quantity.StoreyWallQuantity[11][1] = 50;
    EXPECT_EQ(PrintText([] { quantity::PrintBuildingWallQuantity(); }), "");
}

TEST_F(BuildingSummariesTest, NineDiametersAndMeshSplitOverTwoTables) {
    Quantity.StoreyRebarWeight[1][1][0] = 10;  // mesh
    for (int s = 1; s <= 9; ++s) Quantity.StoreyRebarWeight[2][1][s] = s;
    int columns[16];
    quantity::RebarSummaryColumns(columns);
    int first = 0, second = 0;
    for (const int c : columns) {
        first += c == 1;
        second += c == 2;
    }
    EXPECT_EQ(first, 8) << "mesh and the first 7 diameters";
    EXPECT_EQ(second, 2);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { quantity::PrintRebarSummary(); });
    // The first table has no total column; the second ends each row with the
    // row's total over both: 10 + 45 = 55 kg for the storey.
    EXPECT_NE(text.find(" Grid bar\xA1"), std::string::npos);
    const std::size_t second_head = text.find("\xA1 Story               \xA1", text.find("\xA1 Story               \xA1") + 1);
    ASSERT_NE(second_head, std::string::npos);
    EXPECT_EQ(text.substr(0, second_head).find("TOTAL  \xA1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\xA1      TOTAL          \xA1      8.0\xA1      9.0\xA1     55.0\xA1"), std::string::npos) << text;
}

// The concrete summary of a building whose ribbed slabs mostly hold gas
// concrete blocks: the filler head reads "Gas conc." and keeps the cell's
// tenth character blank; the slab concrete recorded under storey 0 (1.25 m3)
// joins the foundation line, which therefore prints, and the building total
// 1.25 + 3.5 = 4.75 m3.
TEST_F(BuildingSummariesTest, ConcreteSummaryNamesTheFillerAndCountsStoreyZeroAsFoundation) {
    Quantity.DominantSlabFillKind = 2;
    Quantity.StoreyConcreteVolume[1][0] = 1.25;
    Quantity.StoreyConcreteVolume[2][1] = 3.5;
    Quantity.StoreyFormworkArea[2][1] = 20;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        quantity::FoundationTotals foundation;
        quantity::PrintConcreteSummary(foundation);
    });
    EXPECT_NE(text.find("\xA1Sto. > Story name     \xA1 Concrete\xA1R.C.Form \xA1Gas conc. \xA1"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\xA1    FOUNDATION        \xA1     1.25\xA1     0.00\xA1          \xA1"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\xA1 TOTAL                \xA1     4.75\xA1    20.00\xA1      0.00\xA1"), std::string::npos)
        << text;
}

// The area ratio of two diaphragms, the second without a floor area: it
// prints no line but its 1 m2 of columns joins the totals. 10 m2 of columns
// on 80 m2 are 12.5 %, printed 12.50 in the five-character field; 2 m2 of
// walls 2.500 %; the totals 11 / 80 = 13.75 %.
TEST_F(BuildingSummariesTest, AreaRatioLinesAndTotalsOfTheDiaphragms) {
    auto& s = model::SeismicResults;
    const auto saved = std::make_tuple(s.DiaphragmCount, s.StoreyArea, s.DiaphragmStorey);
    s.DiaphragmCount = 2;
    s.StoreyArea[1] = 80, s.StoreyArea[2] = 0;
    s.DiaphragmStorey[1] = 1, s.DiaphragmStorey[2] = 2;
    Quantity.DiaphragmColumnArea[1] = 10, Quantity.DiaphragmColumnArea[2] = 1;
    Quantity.DiaphragmWallArea[1] = 2;
    common::Language.EnglishFlag = 0;
    const std::string text = PrintText([] { quantity::PrintAreaRatioTable(); });
    std::tie(s.DiaphragmCount, s.StoreyArea, s.DiaphragmStorey) = saved;
    EXPECT_NE(text.find("\xA1   1     (1)     \xA1   80.00       \xA1   10.00      %12.50 \xA1    2.00      %2.500   \xA1"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("(2)"), std::string::npos) << text;
    EXPECT_NE(text.find("\xA1   Toplam        \xA1   80.00       \xA1   11.00      %13.75 \xA1    2.00      %2.500   \xA1"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace dralip::test
