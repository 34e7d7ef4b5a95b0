// The weight per area of a beam's infill wall: the light and heavy kinds,
// the library kinds, the masonry kinds built up from units, joints and
// plaster, as a table of cases on a library of the program's defaults; the
// joint and plaster thicknesses a call settles stay for the later calls.

#include <gtest/gtest.h>

#include "dralip/chapters/member_checks/wall_weight_per_area.h"

namespace dralip::test {
namespace {

using member_checks::WallLibrary;
using member_checks::WallLoadLibrary;
using member_checks::WallWeightPerArea;

// The defaults: no joint or plaster thickness given, heavy 2.5 and light
// 1.0 t/m³, 20 x 20 cm units, clay 0.35 and gas concrete 0.6 t/m³.
WallLoadLibrary DefaultLibrary() {
    WallLoadLibrary l;
    l.Kind0UnitWeight = 0.35f;
    l.Kind1UnitWeight = 0.6f;
    l.HeavyWallUnitWeight = 2.5f;
    l.LightWallUnitWeight = 1.0f;
    l.UnitLength = {20, 20, 20};
    l.UnitHeight = {20, 20, 20};
    return l;
}

class WallWeightPerAreaTest : public testing::Test {
protected:
    void SetUp() override {
        kept = WallLibrary;
        WallLibrary = DefaultLibrary();
    }
    void TearDown() override { WallLibrary = kept; }
    WallLoadLibrary kept;
};

TEST_F(WallWeightPerAreaTest, TableOfCases) {
    const struct {
        const char* name;
        double thickness;
        int kind;
        double weight, plasterTotal;
    } cases[] = {
        {"kind 0 under 9 cm: the light rule", 8, 0, 0.08, 0},
        {"kind 1 under 9 cm: the light rule", 8, 1, 0.08, 0},
        {"a wall under 3 cm of a light kind is heavy", 2, 3, 0.05, 0},
        {"kind 2 is heavy", 20, 2, 0.5, 0},
        {"kind 3 is light", 12, 3, 0.12, 0},
        // 20 x 20 units, joint 2, plaster 2: f j = 0.2; 0.8 x 0.2 x 0.55 +
        // 2.2 x 2 x 2 / 100 + 0.2 x 0.2 x 2.2 = 0.088 x 3.
        {"kind 6, 20 cm", 20, 6, 0.264, 4},
        {"kind 6 under 11 cm", 10, 6, 0.8 * 0.1 * 0.611 + 0.088 + 0.2 * 0.1 * 2.2, 4},
        {"kind 6 above 21 cm", 25, 6, 0.8 * 0.25 * 0.5 + 0.088 + 0.2 * 0.25 * 2.2, 4},
        // Clay 0.35: 0.8 x 0.2 x 0.35 + 0.088 + 0.088.
        {"kind 0, 20 cm", 20, 0, 0.056 + 0.176, 4},
        {"kind 1, 20 cm", 20, 1, 0.096 + 0.176, 4},
        // 40 cm: one joint along the wall, 0.02 x 1 x 2.2.
        {"kind 0, 40 cm", 40, 0, 0.8 * 0.4 * 0.35 + 0.088 + 0.2 * 0.4 * 2.2 + 0.044, 4},
        // 60 cm: two of them.
        {"kind 0, 60 cm", 60, 0, 0.8 * 0.6 * 0.35 + 0.088 + 0.2 * 0.6 * 2.2 + 0.088, 4},
        {"a library kind without a unit weight", 20, 4, 0, 0},
    };
    for (const auto& c : cases) {
        WallLibrary = DefaultLibrary();
        EXPECT_NEAR(WallWeightPerArea(c.thickness, c.kind), c.weight, 1e-6) << c.name;
        EXPECT_FLOAT_EQ(WallLibrary.PlasterTotal, static_cast<float>(c.plasterTotal)) << c.name;
    }
}

TEST_F(WallWeightPerAreaTest, LibraryKindsTakeTheirTableWeightElseTheirUnitWeight) {
    WallLibrary.KindUnitWeight[4] = 1.2f;
    WallLibrary.WeightTable[1][0] = 10;
    WallLibrary.WeightTable[1][5] = 0.13f;
    EXPECT_NEAR(WallWeightPerArea(10, 4), 0.13, 1e-6);
    EXPECT_NEAR(WallWeightPerArea(15, 4), 0.18, 1e-6);
    // Kind 5 has nothing at 10 cm in the table and no unit weight.
    EXPECT_NEAR(WallWeightPerArea(10, 5), 0, 1e-9);
}

TEST_F(WallWeightPerAreaTest, UnitSizesOfTheSizedWallsAndOfTheCatalogue) {
    // A 19 cm wall of 40 x 20 units: f j = (2.5 + 5) x 0.02 = 0.15.
    WallLibrary.UnitLength[2] = 40;
    EXPECT_NEAR(WallWeightPerArea(19, 0), 0.85 * 0.19 * 0.35 + 0.088 + 0.15 * 0.19 * 2.2, 1e-6);
    // A unit without a height gives nothing to divide by: 0.
    WallLibrary.UnitHeight[0] = 0;
    EXPECT_NEAR(WallWeightPerArea(9, 0), 0, 1e-9);
    // A catalogue entry with no unit height is passed over.
    WallLibrary.Catalogue[1] = {0, 20, 50, 0, 3, 1};
    EXPECT_NEAR(WallWeightPerArea(20, 0), 0.232, 1e-6);
}

TEST_F(WallWeightPerAreaTest, ACatalogueEntrySettlesPlasterAndJointForLaterCalls) {
    // Gas concrete 25 cm of 60 x 25 units, plaster 3, joint 1: the mortar
    // of kind 1 weighs 1.8. f = 100/60 + 4, f j = 0.056667.
    WallLibrary.Catalogue[2] = {1, 25, 60, 25, 3, 1};
    const double f = 100.0 / 60 + 4;
    const double first = (1 - f * 0.01) * 0.25 * 0.6 + 1.8 * 2 * 3 / 100 + f * 0.01 * 0.25 * 1.8;
    EXPECT_NEAR(WallWeightPerArea(25, 1), first, 1e-6);
    EXPECT_FLOAT_EQ(WallLibrary.PlasterTotal, 6);
    EXPECT_FLOAT_EQ(WallLibrary.PlasterThickness, 3);
    EXPECT_FLOAT_EQ(WallLibrary.JointThickness, 1);
    // A later kind 6 wall keeps them: f j = 0.1, plaster 2.2 x 2 x 3 / 100.
    EXPECT_NEAR(WallWeightPerArea(20, 6), 0.9 * 0.2 * 0.55 + 0.132 + 0.1 * 0.2 * 2.2, 1e-6);
    // Joint and plaster given as 0 read 2 and keep it.
    WallLibrary = DefaultLibrary();
    WallWeightPerArea(20, 0);
    EXPECT_FLOAT_EQ(WallLibrary.JointThickness, 2);
    EXPECT_FLOAT_EQ(WallLibrary.PlasterThickness, 2);
}

}  // namespace
}  // namespace dralip::test
