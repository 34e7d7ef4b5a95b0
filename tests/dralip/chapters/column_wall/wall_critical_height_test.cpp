// The design moments of a column acting as a wall at its two ends: the share
// of the base moment by height, the texts and their shift.

#include "dralip/chapters/column_wall/wall_critical_height.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"

namespace dralip::column_wall {
namespace {

using model::WallCriticalHeightRecord;

WallCriticalHeightRecord Hcr(float h0, float hcr, float mx, float my) {
    WallCriticalHeightRecord r;
    r.Set(WallCriticalHeightRecord::ZeroMomentHeight, h0);
    r.Set(WallCriticalHeightRecord::CriticalHeight, hcr);
    r.Set(WallCriticalHeightRecord::BaseMomentX, mx);
    r.Set(WallCriticalHeightRecord::BaseMomentY, my);
    return r;
}

TEST(WallMomentShareTest, ByHeight) {
    struct Case {
        double z, h0, hcr;
        bool top;
        double share;
    } cases[] = {
        {6, 12, 6, true, 1},      // the top end exactly at Hcr: the full moment
        {6, 12, 6, false, 1},     // the bottom end at Hcr: the fall starts at 1
        {9, 12, 6, true, 0.5},    // halfway between Hcr and H0
        {9, 12, 6, false, 0.5},
        {12, 12, 6, true, 0},     // at H0 and above: none
        {15, 12, 6, false, 0},
        {3, 12, 6, false, 1},     // within the critical height
        {7, 5, 6, true, 0},       // H0 not above Hcr: above Hcr none
        {5.5, 5, 6, false, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(WallMomentShare(c.z, c.h0, c.hcr, c.top), c.share) << c.z << " " << c.top;
}

// Both ends of a storey segment: 3 m to 6 m above the base of a wall with
// Hcr = 4.5 m and H0 = 10.5 m: the bottom takes the whole moment, the top
// (10.5 - 6) / (10.5 - 4.5) = 0.75 of it.
TEST(WallMomentTextsTest, BothEndsOfAStoreySegment) {
    common::Language = common::LanguageState{};
    common::NumberText = common::NumberTextState{};
    const auto t = WallMomentTexts(Hcr(10.5f, 4.5f, 200, -80), 6, 3);
    EXPECT_EQ(t[0], "M perde");
    EXPECT_EQ(t[1], "Mxu:  150.0");
    EXPECT_EQ(t[2], "Mxa:  200.0 ");
    EXPECT_EQ(t[3], "Myu:  -60.0");
    EXPECT_EQ(t[4], "Mya:  -80.0");
}

TEST(WallMomentTextsTest, MyMovesUpWithoutMxAndKilonewtons) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    common::NumberText = common::NumberTextState{};
    common::NumberText.MomentUnitFactor = 10;
    const auto t = WallMomentTexts(Hcr(12, 6, 0, 30), 13, 12);
    EXPECT_EQ(t[0], "M SWall");
    EXPECT_EQ(t[1], "Myu:    0.0");  // above H0: 0, still printed
    EXPECT_EQ(t[2], "Mya:    0.0");
    EXPECT_EQ(t[3], "");
    EXPECT_EQ(t[4], "");
    const auto u = WallMomentTexts(Hcr(12, 6, 0, 30), 6, 3);
    EXPECT_EQ(u[1], "Myu:  300.0");
    const auto none = WallMomentTexts(Hcr(12, 6, 0, 0), 6, 3);
    EXPECT_EQ(none[0], "M SWall");
    for (int k = 1; k < 5; ++k) EXPECT_EQ(none[static_cast<std::size_t>(k)], "");
    const auto noHeight = WallMomentTexts(Hcr(0, 6, 10, 10), 6, 3);
    for (const std::string& s : noHeight) EXPECT_EQ(s, "");
    common::NumberText = common::NumberTextState{};
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace dralip::column_wall
