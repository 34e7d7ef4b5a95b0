#include "common/helpers/rebar_rules.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"

namespace common {
namespace {

class RebarRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RebarRules = RebarRuleState{};
        Materials = MaterialState{};
        Language = LanguageState{};
        Materials.SteelClassStrength[1] = 2200;
        Materials.SteelClassStrength[3] = 4200;
        Materials.ConcreteMaterialFactor = 1.5f;
        Materials.SteelMaterialFactor = 1.15f;
        Materials.CurrentConcreteFactor = 1.5f;
        Materials.CurrentSteelFactor = 1.15f;
        // Material 0 holds the project's default classes: C25 with steel class 3.
        Materials.MaterialTable[0] = {250, 3, 0, 0, 0, 3};
        // Material 1: C25 with plain steel (class 1).
        Materials.MaterialTable[1] = {250, 1, 0, 0, 0, 1};
        const float beamBars[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
        for (int k = 1; k <= 11; ++k) RebarRules.BarTable[2][k] = beamBars[k - 1];
        RebarRules.BarGroupCount[2] = 11;
        RebarRules.BarGroupFrom12[2] = 3;
    }
    void TearDown() override {
        RebarRules = RebarRuleState{};
        Materials = MaterialState{};
        Language = LanguageState{};
    }
};

TEST_F(RebarRulesTest, BarCodes) {
    std::int32_t count = 0;
    RebarRules.LastBarGroup = 7;
    EXPECT_EQ(DecodeBarCode(16, count), 16.0f);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(RebarRules.LastBarGroup, 7);   // a plain diameter leaves the group
    EXPECT_EQ(DecodeBarCodeSigned(16, count), 16.0f);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(DecodeBarCode(32140, count), 14.0f);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(RebarRules.LastBarGroup, 3);
    EXPECT_EQ(DecodeBarCode(-21160, count), 16.0f);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(RebarRules.LastBarGroup, 2);
    EXPECT_EQ(DecodeBarCodeSigned(21165, count), 16.5f);
    EXPECT_EQ(count, 1);

    EXPECT_EQ(EncodeBarCode(2, 14, 3), 32140);
    EXPECT_EQ(EncodeBarCode(-1, 14, 3), 14);
    EXPECT_EQ(EncodeBarCode(2, 0, 3), 0);
    EXPECT_EQ(DecodeBarCode(EncodeBarCode(1, 16.5, 2), count), 16.5f);
}

TEST_F(RebarRulesTest, MinWidthForBarRow) {
    EXPECT_FLOAT_EQ(MinWidthForBarRow(4, 16, 2.5), 16.2f);
    RebarRules.MinClearSpacing = 25;
    EXPECT_FLOAT_EQ(MinWidthForBarRow(4, 16, 2.5), 16.2f);   // cover not above 3: gap = d
    EXPECT_FLOAT_EQ(MinWidthForBarRow(4, 16, 4), 21.9f);     // gap 25: (64 + 100 - 25) / 10 + 8
    EXPECT_FLOAT_EQ(MinWidthForBarRow(4, 28, 4), 27.6f);     // bars wider than the gap: gap = d
}

TEST_F(RebarRulesTest, AnchorageLength) {
    // d = 1.6 cm in C25 / S420: 0.12 f d fyd / fctd = 60.5 (f 1) or 90.7 (f 1.5);
    // the least length of 40 diameters is 64.
    EXPECT_EQ(AnchorageLength(1.6, 0, 1, 0), 64);    // no seismic code: never 1.5
    Materials.SeismicCodeIndex = 6;
    EXPECT_EQ(AnchorageLength(1.6, 0, 1, 0), 91);    // the lap factor 1.5
    EXPECT_EQ(AnchorageLength(1.6, 0, 1, 1), 64);
    EXPECT_EQ(AnchorageLength(1.6, 0, 0, 0), 64);
    // Plain bars (S220): 0.24 f d fyd / fctd = 63.4 or 95.0.
    EXPECT_EQ(AnchorageLength(1.6, 1, 1, 0), 95);
    RebarRules.MinKolFilBoy = 20;
    EXPECT_EQ(AnchorageLength(1.6, 1, 0, 0), 63);
    EXPECT_EQ(AnchorageLength(1.6, 0, 0, 0), 60);
}

TEST_F(RebarRulesTest, MaxAnchoredBar) {
    RebarRules.Option10_1 = 5;
    RebarRules.Option24_8 = 0;   // the anchorage rule is off: every beam bar
    MaxAnchoredBar(0, 0.4);
    EXPECT_EQ(RebarRules.AnchoredBarIndex, 11);
    RebarRules.Option24_8 = 1232;   // last two digits 32
    // S420 in C25: k = 0.4 x 37.8 = 15.12; limit 40 - 5 = 35 cm; 22 mm needs 33, 25 mm 38.
    MaxAnchoredBar(0, 0.4);
    EXPECT_EQ(RebarRules.AnchoredBarIndex, 8);
    // Plain steel: k = 0.4 x 2 x 20 = 16; 20 mm needs 32, 22 mm 35.
    MaxAnchoredBar(1, 0.4);
    EXPECT_EQ(RebarRules.AnchoredBarIndex, 7);
    // No bar fits: the first position of 12 mm or more.
    MaxAnchoredBar(0, 0.1);
    EXPECT_EQ(RebarRules.AnchoredBarIndex, 3);
    // A group without a first 12 mm position starts at position 1.
    RebarRules.BarGroupFrom12[2] = 0;
    MaxAnchoredBar(0, 0.1);
    EXPECT_EQ(RebarRules.AnchoredBarIndex, 0);
    MaxAnchoredBar(0, 0.2);   // limit 15: 8 mm needs 12, 10 mm 15
    EXPECT_EQ(RebarRules.AnchoredBarIndex, 1);
}

TEST_F(RebarRulesTest, FindMesh) {
    auto& lib = RebarRules.MeshLibrary;
    lib[1] = {"Q131", 0, 0, 150, 150, 1, 5, 1, 5, 0, 0, 50, 1};
    lib[2] = {"Q188", 0, 0, 150, 150, 1, 6, 1, 6, 0, 0, 30, 1};
    lib[3] = {"Q188B", 0, 0, 150, 150, 1, 6, 1, 6, 0, 0, 20, 0};   // not offered
    lib[4] = {"R257", 0, 0, 150, 250, 1, 7, 1, 5, 0, 0, 40, 1};
    lib[5] = {"TR335", 0, 0, 150, 200, 2, 8, 1, 6, 0, 0, 60, 1};
    lib[6] = {"XX", 0, 0, 150, 150, 1, 10, 1, 10, 0, 0, 1000, 1};
    lib[7] = {"Q188C", 0, 0, 150, 150, 1, 6, 1, 6, 0, 0, 25, 1};
    RebarRules.MeshCount = 7;
    std::int32_t result = -1;

    FindMesh(1, 6, 15, 0, 0, 0, result);
    EXPECT_EQ(result, 7);   // the smallest value among the usable matches
    FindMesh(1, 10, 15, 0, 0, 0, result);
    EXPECT_EQ(result, 0);   // a value of 1000 is never taken
    FindMesh(1, 6, 20, 0, 0, 0, result);
    EXPECT_EQ(result, 0);
    RebarRules.LastBarGroup = 1;   // "TR" meshes also match by their second direction
    FindMesh(1, 6, 20, 0, 0, 0, result);
    EXPECT_EQ(result, 5);

    FindMesh(1, 7, 15, 1, 5, 25, result);
    EXPECT_EQ(result, 4);
    FindMesh(1, 5, 25, 1, 7, 15, result);   // crosswise
    EXPECT_EQ(result, 4);
    FindMesh(1, 7, 15, 1, 5, 20, result);
    EXPECT_EQ(result, 0);
    FindMesh(1, 6, 15, 1, 6, 15, result);   // the first match, not the smallest value
    EXPECT_EQ(result, 2);
}

}  // namespace
}  // namespace common
