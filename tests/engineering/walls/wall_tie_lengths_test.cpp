#include "engineering/walls/wall_tie_lengths.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Cover 3 cm, end zones 60 cm long.
TEST(WallTieLengthsTest, TheWebTiesFollowTheBarsAlongTheLength) {
    struct Case {
        double b, h, bars, zone;
        WallTieLengths expected;
    };
    const Case cases[] = {
        // Along Y, 7 bars along 150: 3 ties of 40 - 3 = 37 in X; the end
        // hoops 4 x 37 across, 4 x 60 along (none with a zone coefficient).
        {40, 150, 7, 0.4, {148, 0, 111, 300}},
        {40, 150, 7, 0, {148, 240, 111, 300}},
        // Along X the same with the sides exchanged.
        {150, 40, 7, 0.4, {0, 148, 300, 111}},
        // Four bars or fewer along the length: no web ties.
        {40, 150, 4, 0.4, {148, 0, 0, 300}},
        {40, 150, 3, 0.4, {148, 0, 0, 300}},
        // A square section counts as a wall along Y.
        {50, 50, 6, 0, {188, 240, 94, 100}},
    };
    for (const Case& c : cases) {
        RectangleWallTieInputs in;
        in.SideB = c.b;
        in.SideH = c.h;
        in.LengthBars = c.bars;
        in.Cover = 3;
        in.EndZone = 60;
        in.ZoneCoefficient = c.zone;
        const WallTieLengths l = RectangleWallTieLengths(in);
        EXPECT_DOUBLE_EQ(l.EndX, c.expected.EndX) << c.b << "x" << c.h << " " << c.bars;
        EXPECT_DOUBLE_EQ(l.EndY, c.expected.EndY) << c.b << "x" << c.h << " " << c.bars;
        EXPECT_DOUBLE_EQ(l.WebX, c.expected.WebX) << c.b << "x" << c.h << " " << c.bars;
        EXPECT_DOUBLE_EQ(l.WebY, c.expected.WebY) << c.b << "x" << c.h << " " << c.bars;
    }
}

// The count along the length: along h for h at least b, else along b.
TEST(WallTieLengthsTest, TheCountAlongTheLength) {
    EXPECT_EQ(WallLengthBars(40, 150, 7, 4), 7);
    EXPECT_EQ(WallLengthBars(150, 40, 4, 7), 7);
    EXPECT_EQ(WallLengthBars(50, 50, 6, 5), 6);
}

}  // namespace
}  // namespace engineering
