// The column formwork and concrete table of the printed quantity take-off on
// the quantity demo (read back through the project and result readers): the
// panel rows, the round column, the drop rows, the wall-like column and the
// material filter.

#include <string>
#include <utility>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/number_fields.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "engineering/quantity/column_section_measure.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class ColumnQuantityTablesTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        s.quantityMembers = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); }
    // The column-table entry of the column at `position` of storey s.
    static std::int32_t ColumnOf(std::int32_t s, std::int32_t position) {
        const auto& m = model::Model;
        for (std::int32_t c = 1; c <= m.ColumnCount; ++c)
            if (m.ColumnTable[c].Number == s * m.ColumnDivisor + position) return c;
        return 0;
    }
    static std::string Label(char letter, std::int32_t number, std::int32_t divisor) {
        return std::string("\xA1") + letter + (column_wall::MemberLabel(number, divisor) + "      ").substr(0, 5);
    }
};

TEST(ColumnSectionMeasure, RectangleAndCircle) {
    struct Case {
        bool round;
        double b, h, area, perimeter;
    };
    const Case cases[] = {
        {false, 40, 60, 2400, 200},
        {false, 30, 30, 900, 120},
        {true, 50, 0, 1962.5, 157},  // the whole centimetres of 157.0
        {true, 30, 0, 706.5, 94},    // 94.2 gives 94
    };
    for (const Case& c : cases) {
        const auto m = c.round ? engineering::CircularColumnMeasure(c.b) : engineering::RectangularColumnMeasure(c.b, c.h);
        EXPECT_DOUBLE_EQ(m.Area, c.area) << c.b;
        EXPECT_DOUBLE_EQ(m.Perimeter, c.perimeter) << c.b;
    }
}

// The rows of the demo's special columns, worked by hand: the round column
// D 30 (Uk 94, 0.07065 × 3.00 m³), its drop panel 90 cm, 20 cm thick
// (0.2 × 0.9 × 0.9 = 0.16 m³, 0.2 × π × 0.9 = 0.57 m²) and the drop panel
// of a 30 × 30 column (e = 30: 90 × 90, Uk 360, 0.2 × 3.6 = 0.72 m²).
TEST_F(ColumnQuantityTablesTest, RoundColumnAndDropRows) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    const auto& m = model::Model;
    const std::int32_t d = m.ColumnDivisor;
    const std::string round = Label('C', m.ColumnTable[ColumnOf(2, 2)].Number, d);
    const std::string square = Label('C', m.ColumnTable[ColumnOf(3, 6)].Number, d);
    EXPECT_NE(text.find(round + "\xA1   Circular \xA1   30\xA1     \xA1   94\xA1  3.00\xA1"), std::string::npos) << round;
    EXPECT_NE(text.find(round + "\xA1 Drop       \xA1   90\xA1   90\xA1  283\xA1  0.20\xA1     0.57\xA1     0.16\xA1"),
              std::string::npos);
    EXPECT_NE(text.find(square + "\xA1 Drop       \xA1   90\xA1   90\xA1  360\xA1  0.20\xA1     0.72\xA1     0.16\xA1"),
              std::string::npos);
}

// A panel P101: faces 2 × (3.00 − 0.16) = 5.68 m over Ln 4.70 m gives
// 26.70 m², concrete 4.70 × 0.30 × 3.00 = 4.23 m³; the column at its end
// loses 0.30 × 3.00 m² of formwork per panel (C101: 3.60 − 2 × 0.90).
TEST_F(ColumnQuantityTablesTest, PanelRowsAndTheirJointsAtTheColumns) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    EXPECT_NE(text.find("\xA1P101  \xA1 Rectangular\xA1   30\xA1  470\xA1  568\xA1  3.00\xA1    26.70\xA1     4.23\xA1"),
              std::string::npos);
    EXPECT_NE(text.find("\xA1""C101  \xA1 Rectangular\xA1   30\xA1   30\xA1  120\xA1  3.00\xA1     1.80\xA1     0.27\xA1"),
              std::string::npos);
}

// The panel's height: the demo's wall records hold none, so P101 stands over
// its storey's level less the level of the storey below it (its record's
// bottom storey 0), 3.00 - 0.00 = 3.00 m; a record that holds 2.50 m gives
// faces 2 x (2.50 - 0.16) = 4.68 m and 4.68 x 4.70 = 22.00 m² of formwork.
TEST_F(ColumnQuantityTablesTest, APanelWithoutAWallHeightStandsOverItsStorey) {
    using VM = model::VerticalMemberRecord;
    common::Language.EnglishFlag = 1;
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(walls, 0);
    VM w;
    for (std::int32_t k = 1; k <= walls; ++k) {
        rt::Get(model::PanelFileNo, k, w);
        ASSERT_EQ(w.Get(VM::Height), 0.0f) << k;
    }
    ASSERT_FLOAT_EQ(model::Model.StoreyTable[1].Level - model::Model.StoreyTable[0].Level, 3.0f);
    struct Case {
        float height;
        const char* row;
    };
    const Case cases[] = {
        {0, "\xA1P101  \xA1 Rectangular\xA1   30\xA1  470\xA1  568\xA1  3.00\xA1    26.70\xA1"},
        {2.5f, "\xA1P101  \xA1 Rectangular\xA1   30\xA1  470\xA1  468\xA1  2.50\xA1    22.00\xA1"},
    };
    for (const Case& c : cases) {
        for (std::int32_t k = 1; k <= walls; ++k) {
            rt::Get(model::PanelFileNo, k, w);
            w.Set(VM::Height, c.height);
            rt::Put(model::PanelFileNo, k, w);
        }
        const std::string text = PrintText(Chapter);
        EXPECT_NE(text.find(c.row), std::string::npos) << c.height;
    }
}

// The storey totals of kind 3 are the rows' sums and print under the table.
TEST_F(ColumnQuantityTablesTest, TotalsRowHoldsTheStoreySums) {
    const std::string text = PrintText(Chapter);
    for (std::int32_t s = 1; s <= model::Model.StoreyCount; ++s) {
        const std::string totals = std::string(45, ' ') + FieldNum(Quantity.StoreyFormworkArea[3][s], 10, 2) +
                                   FieldNum(Quantity.StoreyConcreteVolume[3][s], 10, 3);
        EXPECT_NE(text.find(totals), std::string::npos) << s;
    }
    // Storey 1: ten panels, ten square columns, the 25 × 150 wall along h
    // (0.25 × 1.50 × 3.00 = 1.125) and the round one.
    EXPECT_NEAR(Quantity.StoreyConcreteVolume[3][1], 6 * 4.23 + 4 * 3.33 + 10 * 0.27 + 1.125 + 0.07065 * 3, 0.01);
}

// The wall-like column's section goes to the shear-wall area of its
// diaphragm; unmarked, to the column area. Either marker makes it wall-like:
// the column table's wall code or the wall-panel ends the start-up counted
// at it (this column ends a panel too).
TEST_F(ColumnQuantityTablesTest, WallLikeColumnCountsAsWallArea) {
    const auto sums = [this] {
        PrintText(Chapter);
        // Entry 0 holds the building sums the area ratio table leaves there.
        double walls = 0, columns = 0;
        for (int g = 1; g <= 1111; ++g) walls += Quantity.DiaphragmWallArea[g], columns += Quantity.DiaphragmColumnArea[g];
        return std::pair<double, double>{walls, columns};
    };
    const std::int32_t c = ColumnOf(1, 1);
    model::ColumnEntry& first = model::Model.ColumnTable[c];
    ASSERT_EQ(first.V14, 1);
    ASSERT_GT(model::PanelEndCountOf(c), 0);
    const auto [walls, columns] = sums();
    first.V14 = 0;
    const auto [wallsEnds, columnsEnds] = sums();
    EXPECT_NEAR(wallsEnds, walls, 1e-9);
    EXPECT_NEAR(columnsEnds, columns, 1e-9);
    model::PreparedMembers.Columns[c].PanelBeamCount = 0;
    const auto [walls0, columns0] = sums();
    EXPECT_NEAR(walls - walls0, 0.09, 1e-4);
    EXPECT_NEAR(columns0 - columns, 0.09, 1e-4);
}

// With the material filter on, a column of a material of its own neither
// prints nor adds.
TEST_F(ColumnQuantityTablesTest, MaterialFilterLeavesOutItsColumn) {
    model::ColumnEntry& e = model::Model.ColumnTable[ColumnOf(2, 5)];
    e.MaterialNumber = 2;
    const std::string label = Label('S', e.Number, model::Model.ColumnDivisor) + "\xA1";
    model::Model.OptionBit1 = 0;
    EXPECT_NE(PrintText(Chapter).find(label), std::string::npos) << label;
    const double with = Quantity.StoreyConcreteVolume[3][2];
    model::Model.OptionBit1 = 1;
    EXPECT_EQ(PrintText(Chapter).find(label), std::string::npos) << label;
    EXPECT_NEAR(with - Quantity.StoreyConcreteVolume[3][2], 0.27, 1e-3);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A panel whose wall record the wall file does not hold prints no row and
// adds nothing; the columns still print.
TEST_F(ColumnQuantityTablesTest, PanelBeyondTheWallFileHasNoRow) {
    const std::int32_t held = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(held, 0);
    model::ResultFiles.PanelRecordCount = 0;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    model::ResultFiles.PanelRecordCount = held;
    EXPECT_EQ(text.find("\xA1P101  \xA1"), std::string::npos);
    EXPECT_NE(text.find("\xA1""C101  \xA1"), std::string::npos);
    EXPECT_NEAR(Quantity.StoreyConcreteVolume[3][1], 10 * 0.27 + 1.125 + 0.07065 * 3, 0.01);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

class PolygonColumnQuantityTest : public ColumnQuantityTablesTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ColumnQuantityTablesTest::Spec();
        s.polygonColumns = true;
        return s;
    }
};

// The demo's L-shaped polygon column (60 × 30 and 30 × 30 cm legs): area
// 2,700 cm², perimeter 60 + 30 + 30 + 30 + 30 + 60 = 240 cm, concrete
// 0.27 × 3.00 = 0.81 m³, the size cells blank and no drop row.
TEST_F(PolygonColumnQuantityTest, PolygonRowFromItsOutline) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    const std::size_t at = text.find("\xA1 Polygonal  \xA1     \xA1     \xA1  240\xA1  3.00\xA1");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at + 49, 10), "     0.81\xA1");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A panel of a material set of kind 6 (its first row P101: axis 5.00 m,
// clear 4.70 m, 30 cm thick, 300 cm high): a 30 cm band gives
// 2 × 0.30 × 4.70 = 2.82 m² and 0.30 × 0.30 × 5.00 = 0.45 m³ of slab-kind
// quantities and the row shows them; with the filter bit on the band gives
// nothing and jacket layers of 10 + 5 cm over the entry's H of 50 cm give
// 5.00 × 0.15 × 0.50 = 0.375 m³.
TEST_F(ColumnQuantityTablesTest, MasonryKindPanelBandAndJacket) {
    common::Language.EnglishFlag = 1;
    std::int32_t p101 = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamTotal && p101 == 0; ++k)
        if (model::Model.BeamTable[k].V15 != 0 && Label('P', model::Model.BeamTable[k].Number, model::Model.BeamDivisor) ==
                                                   "\xA1P101  ")
            p101 = k;
    ASSERT_GT(p101, 0);
    model::BeamEntry& e = model::Model.BeamTable[p101];
    e.MaterialNumber = 3;
    e.V16 = 30;
    common::Materials.MaterialTable[3].SteelClass = 6;
    const std::string row = "\xA1P101  \xA1 Rectangular\xA1   30\xA1  470\xA1  568\xA1  3.00\xA1";
    std::string text = PrintText(Chapter);
    ASSERT_NE(text.find(row), std::string::npos);
    EXPECT_EQ(text.substr(text.find(row) + row.size(), 20), "     2.82\xA1     0.45\xA1");
    e.V20 = 1005;
    model::Model.OptionBit1 = 1;
    text = PrintText(Chapter);
    ASSERT_NE(text.find(row), std::string::npos);
    EXPECT_EQ(text.substr(text.find(row) + row.size(), 20), "     0.00\xA1     0.38\xA1");
    EXPECT_EQ(e.Depth, 50);
    // The jacket's web bars (the panel's 10 mm web bars on both layers,
    // 0.35 m of lap under the wall above + 0.50 m) are the panel's items:
    // the spreadsheet names them by the beam table.
    int web = 0;
    for (std::int32_t k = 1; k <= Quantity.RebarItemCount; ++k) {
        const quantity::RebarItem& item = Quantity.RebarItemList[static_cast<std::size_t>(k)];
        if (item.Member != p101 || item.Diameter != 10 || item.Length != 85) continue;
        ++web;
        EXPECT_EQ(item.Kind, quantity::KindPanel);
    }
    EXPECT_EQ(web, 1);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A 20 cm wall 250 cm high standing on the first panel of storey 1 (P101:
// 4.70 m between the end columns) goes into the 20 cm kind of row 2 once:
// booked by the wall table, which walks every beam record, when the
// material filter is off, and by the panel row itself when it is on (the
// wall table then books nothing): 4.70 × 0.01 × 250 = 11.75 m² either way.
TEST_F(ColumnQuantityTablesTest, WallOnAPanelIsBookedOnce) {
    auto& m = model::Model;
    const std::int32_t divisor = m.BeamDivisor;
    std::int32_t panel = 0;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b)
        if (m.BeamTable[b].V15 != 0 && m.BeamTable[b].Number / divisor == 1 &&
            (panel == 0 || m.BeamTable[b].Number < m.BeamTable[panel].Number))
            panel = b;
    ASSERT_GT(panel, 0);
    ASSERT_EQ(m.BeamTable[panel].MaterialNumber, 0);
    const auto wallOf20 = [] {
        const auto& q = Quantity.StoreyWallQuantity;
        for (int k = 1; k <= 10; ++k)
            if (q[k][0] == 20) return static_cast<double>(q[k][2]);
        return 0.0;
    };
    m.OptionBit1 = 0;
    PrintText(Chapter);
    const double without = wallOf20();
    m.BeamTable[panel].V17 = 1020;
    m.BeamTable[panel].V18 = 250;
    m.BeamTable[panel].V33 = m.BeamTable[panel].V34 = 0;
    PrintText(Chapter);
    EXPECT_NEAR(wallOf20() - without, 11.75, 1e-3);
    m.OptionBit1 = 1;
    PrintText(Chapter);
    EXPECT_NEAR(wallOf20(), 11.75, 1e-3);
}

}  // namespace
}  // namespace dralip::test
