// The bar recorders and the lap length of the quantity take-off: the bar
// rules on tables of cases, the text cell and the growth of the item list.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials_state.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class RebarItemsTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        Quantity = quantity::QuantityChapterState{};
        Quantity.RebarItemList.assign(50001, {});
        Quantity.RebarItemKind = 2;
        Quantity.RebarItemMember = 7;
    }
    // The project's second steel class made plain (2200) or deformed (4200).
    static void SecondSteel(float strength) {
        if (model::Model.FloorSteelClass == 0) model::Model.FloorSteelClass = 3;
        common::Materials.SteelClassStrength[model::Model.FloorSteelClass] = strength;
    }
};

TEST_F(RebarItemsTest, StoreyItemsFollowTheBarRules) {
    struct Case {
        float steel;
        double d, length, code;
        double weight;   // kg
        int slot;        // -1: nothing recorded
    };
    const int slot10 = quantity::QuantityBarSlot(10), slot20 = quantity::QuantityBarSlot(20);
    ASSERT_EQ(model::Options.BarDiameterIndex[4], 0) << "the demo's bar table lists no 4 mm bar";
    const Case cases[] = {
        {2200, 10, 3.00, 0, 3.20 * 100 / 162.2, slot10},            // two hooks of 0.10 m
        {2200, 20, 3.00, 0, 3.32 * 400 / 162.2, slot20},            // two hooks of 0.16 m
        {4200, 10, 3.00, 0, 3.00 * 100 / 162.2, slot10},            // deformed: no hooks
        {2200, 5.5, 3.00, 1050, 3.00 * 30.25 / 162.2, 0},           // welded mesh: no hooks, slot 0
        {4200, 4, 1.00, 0, 16 / 162.2, 0},                           // unlisted: Int(5 / 2) - 2 = 0
        {4200, 3.9, 1.00, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SecondSteel(c.steel);
        Quantity.StoreyRebarWeight = {};
        const int items = Quantity.RebarItemCount;
        quantity::AddRebarItem(2, 1, c.d, c.length, 2, c.code, "Montage  ¡", 4);
        if (c.slot < 0) {
            EXPECT_EQ(Quantity.RebarItemCount, items) << c.d;
            continue;
        }
        EXPECT_NEAR(Quantity.StoreyRebarWeight[2][2][c.slot], c.weight, 1e-4) << c.d;
        ASSERT_EQ(Quantity.RebarItemCount, items + 1);
        const quantity::RebarItem& r = Quantity.RebarItemList[static_cast<std::size_t>(Quantity.RebarItemCount)];
        EXPECT_EQ(r.Length, 300 * c.length / 3.0) << "printed length without hooks";
        EXPECT_EQ(r.Kind, 2);
        EXPECT_EQ(r.Member, 7);
        EXPECT_EQ(r.BarType, 4);
    }
}

TEST_F(RebarItemsTest, CellTextAndDiameterSlots) {
    SecondSteel(4200);
    quantity::AddRebarItem(1, 3, 14, 6.29, 2, 0, "Span     ¡", 1);
    quantity::AddRebarItem(1, 12, 5.5, 2.0, 1, 1050, "X span   ¡", 1);
    EXPECT_EQ(Quantity.RebarCellList[1], "Span     ¡   3¡ 14 ¡  629¡");
    EXPECT_EQ(Quantity.RebarCellList[2], "X span   ¡  12¡5.5 ¡  200¡");
    EXPECT_EQ(Quantity.RebarCellList[1].size(), 26u);
    // An unlisted diameter takes the default slot rule: 13 mm falls into
    // Int(14 / 2) - 2, the default slot of 14 mm.
    if (model::Options.BarDiameterIndex[13] == 0) {
        EXPECT_EQ(quantity::QuantityBarSlot(13), 5);
    }
}

// Diameters the demo's bar table does not list, by Int((d + 1) / 2) - 2
// with the unrounded d: 4 and 4.9 mm give 0 (the mesh column of the
// building summary), 5 mm Int(3) - 2 = 1, 13 mm Int(7) - 2 = 5; 41 mm would
// give 19 and stays in the last slot, 15.
TEST_F(RebarItemsTest, UnlistedDiametersTakeTheDefaultSlot) {
    const struct {
        double d;
        int slot;
    } cases[] = {{4, 0}, {4.9, 0}, {5, 1}, {13, 5}, {41, 15}};
    for (const auto& c : cases) {
        ASSERT_EQ(model::Options.BarDiameterIndex[std::lrint(c.d)], 0) << c.d << " mm is listed";
        EXPECT_EQ(quantity::QuantityBarSlot(c.d), c.slot) << c.d;
    }
}

TEST_F(RebarItemsTest, FoundationLinesSkipThinBarsAndKeepTheirMember) {
    SecondSteel(4200);
    Quantity.CurrentFoundationMember = 2003;
    quantity::AddFoundationBarLine(4, 5, 2.0, "Alt      ¡");
    EXPECT_TRUE(Quantity.FoundationRebarRows.empty());
    quantity::AddFoundationBarLine(4, 12, 2.0, "Alt      ¡");
    ASSERT_EQ(Quantity.FoundationRebarRows.size(), 1u);
    EXPECT_EQ(Quantity.FoundationRebarRows[0].Member, 2003);
    EXPECT_NEAR(Quantity.FoundationRebarWeight[quantity::QuantityBarSlot(12)], 8 * 144 / 162.2, 1e-9);
    // The mat lines add no weight of their own.
    quantity::AddMatBarLine(4, 12, 2.0, "Mat      ¡");
    EXPECT_EQ(Quantity.FoundationRebarRows.size(), 2u);
    EXPECT_NEAR(Quantity.FoundationRebarWeight[quantity::QuantityBarSlot(12)], 8 * 144 / 162.2, 1e-9);
}

TEST_F(RebarItemsTest, ZeroWeightGivesNothingAndTheListGrowsInSteps) {
    SecondSteel(4200);
    quantity::AddRebarItem(1, 0, 12, 3.0, 2, 0, "Span     ¡", 1);
    EXPECT_EQ(Quantity.RebarItemCount, 0);
    EXPECT_EQ(Quantity.RebarCellCount, 0);
    Quantity.RebarItemCount = 49901;
    quantity::AddRebarItem(1, 1, 12, 3.0, 2, 0, "Span     ¡", 1);
    EXPECT_EQ(Quantity.RebarItemCount, 49902);
    EXPECT_EQ(Quantity.RebarItemList.size(), 54902u + 1);
}

TEST_F(RebarItemsTest, LapLengthNeverBelowTheLeastMultiple) {
    // A 2 cm deformed bar with factor 1: at least 20 × d and "MinKolFilBoy" (40) × d.
    const std::int32_t lb = quantity::LapSpliceLength(2, 0, 0, 0);
    EXPECT_GE(lb, 80);
    EXPECT_GE(quantity::LapSpliceLength(2, 0, 1, 0), lb) << "the seismic factor never shortens it";
}

}  // namespace
}  // namespace dralip::test
