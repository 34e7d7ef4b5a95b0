// The contour levels of a stair group, worked by hand from the rules.

#include "engineering/geometry/stair_band_levels.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering {
namespace {

TEST(StairBandLevels, AllZeroAndAllEqualValues) {
    // All 0: the range -1.1 .. 0.9, step 0.2; |-1.1| >= 0.2 puts L1 at -0.9,
    // L10 = 0.9 + 0.1; no pass (L0 stays 0) and no zero level.
    StairBandLevelSet s = StairBandLevels({0, 0, 0}, {});
    EXPECT_TRUE(s.NoValues);
    EXPECT_NEAR(s.L[1], -0.9f, 1e-6);
    EXPECT_NEAR(s.L[5], -0.1f, 1e-6);
    EXPECT_NEAR(s.L[6], 0.1f, 1e-6);
    EXPECT_NEAR(s.L[10], 1.0f, 1e-6);
    EXPECT_EQ(s.L[0], 0);
    // All 3: the range 0 .. 6, step 0.6, L1 = 0.6 .. L10 = 5.4 + 0.3. Every
    // value sits on level 5, nothing is counted: the count is taken as 1 and
    // the pass runs on shares of 0. best stays 0, top 0, lo = hi = 1, so
    // L10 = L1 + 0.3 = 0.9, L1 = 0.6, step 0.3 / 9, L0 = 0.6 - 0.05 / 3,
    // L11 = 0.9 + 0.05 / 3; top 0 ends the passes, under either rule.
    for (const int passes : {40, 1}) {
        s = StairBandLevels({3, 3, 3}, {passes});
        EXPECT_FALSE(s.NoValues);
        EXPECT_NEAR(s.L[1], 0.6f, 1e-5) << passes;
        EXPECT_NEAR(s.L[2], 0.6f + 0.3f / 9, 1e-5) << passes;
        EXPECT_NEAR(s.L[10], 0.9f, 1e-5) << passes;
        EXPECT_NEAR(s.L[0], 0.6f - 0.05f / 3, 1e-5) << passes;
        EXPECT_NEAR(s.L[11], 0.9f + 0.05f / 3, 1e-5) << passes;
    }
}

TEST(StairBandLevels, OnePassZoomsIntoTheRichestBandAndTheNeighboursItNeeds) {
    // 0, 10 and eight values 5.3: step 1, levels 1, 2, .. 9, 10.5. Counted:
    // 5.3 eight times in band 5 (5 < 5.3 < 6), 10 in band 9; 0 lies below
    // level 1. Shares 8/9 and 1/9; the limit is 0.95 (above (1 + 8/9) / 2).
    // Bands 4 and 6 are empty; at k = 4 band 9 is taken: lo 4, hi 9. New
    // levels: L10 = L9 + 0.5 = 9.5, L1 = L4 - 0.5 = 3.5, step 6 / 9.
    std::vector<float> values = {0, 10};
    values.insert(values.end(), 8, 5.3f);
    const StairBandLevelSet one = StairBandLevels(values, {1});
    const float step = 6.0f / 9;
    EXPECT_NEAR(one.L[1], 3.5f, 1e-5);
    EXPECT_NEAR(one.L[2], 3.5f + step, 1e-5);
    EXPECT_NEAR(one.L[10], 9.5f, 1e-5);
    EXPECT_NEAR(one.L[0], 3.5f - step / 2, 1e-5);
    EXPECT_NEAR(one.L[11], 9.5f + step / 2, 1e-5);
    // 8 of 9 in one band is above 80 %: further passes close in on 5.3, down
    // to steps the size of a float's last digit (the passes run on when the
    // values fall on a level, so the levels end a few units of the last digit
    // beside 5.3, not around it).
    const StairBandLevelSet many = StairBandLevels(values, {});
    EXPECT_NEAR(many.L[1], 5.3f, 1e-5);
    EXPECT_NEAR(many.L[10], 5.3f, 1e-5);
    EXPECT_LT(many.L[10] - many.L[1], 0.01f);
    // Two more values in band 9 (9.3, 9.4): 8 of 11 is 73 %, the first pass
    // is the last, with the same levels as above.
    values.push_back(9.3f);
    values.push_back(9.4f);
    const StairBandLevelSet two = StairBandLevels(values, {});
    EXPECT_NEAR(two.L[1], 3.5f, 1e-5);
    EXPECT_NEAR(two.L[10], 9.5f, 1e-5);
}

TEST(StairBandLevels, ALevelStraddlingZeroIsMovedOntoIt) {
    // -4.5, -3.5, .. 4.5: step 0.9, L1 = -4.5 + 0.9 = -3.6, levels -3.6 ..
    // 3.6 and L10 = 4.5 + 0.45. One value in each of bands 1 to 9 (-4.5 lies
    // below L1): 1/9 each, band 1 the richest; bands 2 to 9 are taken one by
    // one until the share passes 0.95: lo 1, hi 9. New levels: L10 = L9 +
    // 0.45 = 4.05, L1 = -3.6, step 7.65 / 9 = 0.85; no band above 80 %, one
    // pass. L5 = -3.6 + 4 x 0.85 = -0.2 and L6 = 0.65 straddle zero (d = 6):
    // L6 becomes 0.
    std::vector<float> values;
    for (int k = 0; k < 10; ++k) values.push_back(-4.5f + static_cast<float>(k));
    const StairBandLevelSet s = StairBandLevels(values, {});
    EXPECT_NEAR(s.L[1], -3.6f, 1e-5);
    EXPECT_NEAR(s.L[5], -0.2f, 1e-5);
    EXPECT_EQ(s.L[6], 0.0f);
    EXPECT_NEAR(s.L[7], -3.6f + 6 * 0.85f, 1e-5);
    EXPECT_NEAR(s.L[10], 4.05f, 1e-5);
}

}  // namespace
}  // namespace engineering
