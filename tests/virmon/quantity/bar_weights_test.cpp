// Steel weights of bar sets: the hook rule of plain bars, the smallest
// diameter each routine counts, welded mesh in slot 0, the diameter slots
// (an unlisted one kept inside the table) and the amount text of the cost
// table.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/quantity_tables.h"

namespace {

using virmon::Quantities;

class BarWeightsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quantities = virmon::QuantityState{};
        common::Materials = common::MaterialState{};
        model::Options = model::OptionsState{};
        model::ResetProjectModel();
        // The default diameter list 6, 8, ..., 34 mm.
        for (int i = 1; i <= 15; ++i) {
            model::Options.BarDiameters[i] = float(2 * i + 4);
            model::Options.BarDiameterIndex[2 * i + 4] = static_cast<int16_t>(i);
        }
        // Class 1 plain (2200), class 2 ribbed (4200).
        common::Materials.SteelClassStrength[1] = 2200;
        common::Materials.SteelClassStrength[2] = 4200;
    }
    static double Slot(int kind, int storey, int slot) { return Quantities.BarWeightTable[kind][storey][slot]; }
};

TEST_F(BarWeightsTest, MemberBarsOfPlainAndRibbedSteel) {
    const struct {
        int steelClass, index;
        double count, d, length, kind, kg;
    } cases[] = {
        {2, 2, 10, 12, 5, 2, 10 * 5 * 144 / 162.2},          // ribbed: no hooks, 44.39 kg
        {1, 1, 10, 12, 5, 2, 10 * 5.2 * 144 / 162.2},        // plain: two hooks of 0.10 m, 46.17 kg
        {1, 1, 1, 16, 1, 3, 1 * (1 + 2 * 0.128) * 256 / 162.2},  // a 16 mm hook is 0.128 m
        {1, 1, 10, 12, 5, -3, 10 * 5 * 144 / 162.2},         // a negative kind: no hooks, row 3
        {1, 6, 10, 12, 5, 2, 10 * 5 * 144 / 162.2},          // class index 6: never hooks
    };
    for (const auto& c : cases) {
        Quantities = virmon::QuantityState{};
        common::Materials.CurrentSteelClass = c.index;
        common::Materials.SteelClassStrength[c.index] = c.steelClass == 1 ? 2200 : 4200;
        virmon::AddMemberBarWeight(4, c.count, c.d, c.length, static_cast<int>(c.kind), 0);
        const int row = c.kind < 0 ? -static_cast<int>(c.kind) : static_cast<int>(c.kind);
        const int slot = static_cast<int>(c.d / 2 - 2);
        EXPECT_NEAR(Slot(row, 4, slot), c.kg, 1e-3) << c.d << " " << c.kind << " " << c.index;
        EXPECT_NEAR(Quantities.LastBarWeight, c.kg, 1e-3);
    }
    EXPECT_NEAR(10 * 5 * 144 / 162.2, 44.39, 0.005);
    EXPECT_NEAR(10 * 5.2 * 144 / 162.2, 46.17, 0.005);
}

TEST_F(BarWeightsTest, SmallestDiameterOfEachRoutine) {
    common::Materials.CurrentSteelClass = 2;
    common::Materials.CurrentFoundationSteelClass = 2;
    virmon::AddMemberBarWeight(1, 10, 4, 1, 2, 0);
    virmon::AddSlabBarWeight(1, 10, 4, 1, 1, 0);
    virmon::AddFoundationBarWeight(10, 4, 1);
    virmon::AddFoundationBarWeight(10, 5, 1);
    // 4 mm counted by the member routine: unlisted, its slot is
    // Int((4 + 1) / 2) - 2 = 0, 10 x 1 x 16 / 162.2 = 0.9864 kg.
    EXPECT_NEAR(Slot(2, 1, 0), 10 * 16 / 162.2, 1e-4);
    EXPECT_EQ(Slot(2, 1, 1), 0);
    double slab = 0, foundation = 0;
    for (int s = 0; s <= 15; ++s) {
        slab += Slot(1, 1, s);
        foundation += Quantities.FoundationBarWeights[s];
    }
    EXPECT_EQ(slab, 0);
    EXPECT_EQ(foundation, 0);
    virmon::AddFoundationBarWeight(10, 6, 1);
    EXPECT_NEAR(Quantities.FoundationBarWeights[1], 10 * 36 / 162.2, 1e-4);
}

TEST_F(BarWeightsTest, SlabBarsTakeTheHookRuleOfTheSlabSteel) {
    // The slab steel is plain, the member in work ribbed: slab bars get hooks.
    model::Model.FloorSteelClass = 1;
    common::Materials.CurrentSteelClass = 2;
    virmon::AddSlabBarWeight(2, 10, 10, 5, 1, 0);
    EXPECT_NEAR(Slot(1, 2, 3), 10 * 5.2 * 100 / 162.2, 1e-3);
    // Welded mesh: slot 0 and no hooks, whatever the wire.
    virmon::AddSlabBarWeight(2, 10, 10, 5, 1, 101);
    EXPECT_NEAR(Slot(1, 2, 0), 10 * 5 * 100 / 162.2, 1e-3);
    virmon::AddMemberBarWeight(2, 1, 12, 1, 3, 101);
    EXPECT_NEAR(Slot(3, 2, 0), 144 / 162.2, 1e-4);
}

TEST_F(BarWeightsTest, DiameterSlots) {
    // Listed diameters their place; an unlisted one the default list's slot;
    // one past the list stays in the table's last slot.
    EXPECT_EQ(virmon::QuantityDiameterSlot(12), 4);
    EXPECT_EQ(virmon::QuantityDiameterSlot(7), 2);
    EXPECT_EQ(virmon::QuantityDiameterSlot(4), 0);  // Int(5 / 2) - 2
    EXPECT_EQ(virmon::QuantityDiameterSlot(5), 1);  // Int(6 / 2) - 2
    EXPECT_EQ(virmon::QuantityDiameterSlot(36), 15);
    EXPECT_EQ(virmon::QuantityDiameterSlot(50), 15);
    // A project list of its own.
    model::Options.BarDiameterIndex.Erase();
    model::Options.BarDiameterIndex[14] = 9;
    EXPECT_EQ(virmon::QuantityDiameterSlot(14), 9);
    common::Materials.CurrentSteelClass = 2;
    virmon::AddMemberBarWeight(100, 1, 36, 1, 2, 0);  // storey 100 exists too
    EXPECT_NEAR(Slot(2, 100, 15), 36.0 * 36 / 162.2, 1e-3);
}

TEST(AmountText, PointsSeparateThousandsAndDecimals) {
    const struct {
        double value;
        int width;
        const char* text;
    } cases[] = {
        {1234.5, 8, "1.234.50"}, {1234.5, 13, "     1.234.50"}, {0.5, 5, "  .50"},
        {0, 3, ".00"},           {1234567.25, 6, "567.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(virmon::AmountText(c.value, c.width), c.text) << c.value;
}

}  // namespace
