#include "engineering/masonry/wall_pier_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering::masonry {
namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;

// Worked by hand: a wall on the x axis 2001 (slope 0) from (4, 0) to
// (10, 0): length 6, laid along +x; given from (10, 0) to (4, 0) it is laid
// along −x with the same angle 0. On a y axis 1001 (slope 0) the angle is
// π/2, cos π/2 counts as 0. The start has no continuing line (reach = its
// outer value 0.2), the end one (reach (0.3 − 0.1) / 2 = 0.1). Slope 1 on
// axis 2001 turns the shears by 45°: X = 3·cos 45° − 4·sin 45° = −0.70711,
// Y = 5·cos 45° + 2·sin 45° = 4.94975.
TEST(WallPierFrame, WorkedByHand) {
    BR line;
    line.Set(BR::StartSupportOuter, 0.2f);
    line.Set(BR::StartSupportInner, 0.05f);
    line.Set(BR::EndSupportOuter, 0.3f);
    line.Set(BR::EndSupportInner, 0.1f);
    line.Set(BR::NextSpan, std::int16_t{5});
    line.Set(BR::EndCrossBeam2, std::int16_t{7});
    VM wall;
    wall.Set(VM::ShearX, 9, 3.0f);
    wall.Set(VM::ShearY, 9, 4.0f);
    wall.Set(VM::ShearY, 11, 5.0f);
    wall.Set(VM::ShearX, 11, 2.0f);

    WallPierFrame f = WallPierFrameOf(2001, 0, 4, 0, 10, 0, line, wall);
    EXPECT_DOUBLE_EQ(f.Length, 6);
    EXPECT_FLOAT_EQ(f.StartReach, 0.2f);
    EXPECT_NEAR(f.EndReach, 0.1, 1e-7);
    EXPECT_EQ(f.Direction, 1);
    EXPECT_EQ(f.Angle, 0);
    EXPECT_EQ(f.Ux, 1);
    EXPECT_EQ(f.Uy, 0);
    EXPECT_FALSE(f.StartJoined);
    EXPECT_TRUE(f.EndJoined);
    EXPECT_DOUBLE_EQ(f.ShearX, 3);
    EXPECT_DOUBLE_EQ(f.ShearY, 5);

    f = WallPierFrameOf(2001, 0, 10, 0, 4, 0, line, wall);
    EXPECT_EQ(f.Angle, 0);
    EXPECT_EQ(f.Ux, -1);

    f = WallPierFrameOf(1001, 0, 0, 2, 0, 8, line, wall);
    EXPECT_EQ(f.Direction, 2);
    EXPECT_DOUBLE_EQ(f.Angle, std::acos(-1.0) / 2);
    EXPECT_EQ(f.Ux, 0);
    EXPECT_EQ(f.Uy, 1);

    f = WallPierFrameOf(2001, 1, 0, 0, 1, 1, line, wall);
    EXPECT_NEAR(f.ShearX, -0.70711, 1e-5);
    EXPECT_NEAR(f.ShearY, 4.94975, 1e-5);
}

}  // namespace
}  // namespace engineering::masonry
