// The connection shear of a retrofit wall panel in one load case.

#include <gtest/gtest.h>

#include "engineering/walls/panel_connection_shear.h"

namespace engineering {
namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

TEST(PanelConnectionShear, EndForcesOfAFourNodeWallElseTheMomentsOverTheColumnCentres) {
    BR beam;
    beam.Set(BR::LeftTorsion, 9, -45.0f);
    beam.Set(BR::RightTorsion, 9, 30.0f);
    beam.Set(BR::LeftShear, 9, 80.0f);
    beam.Set(BR::LeftMoment, 9, 12.0f);
    beam.Set(BR::RightMoment, 9, -33.0f);
    VM wall;
    const struct {
        float firstJoint;
        double centres, expected;
        bool unworked;
    } cases[] = {
        {3, 5.3, 45, false},  // max(|-45|, |30|); the shears (80) are not the connection's
        {3, 0, 45, false},    // the column centres do not enter
        {0, 5.25, 4, false},  // |12 - 33| / 5.25 = 21 / 5.25
        {0, 0, 0, true},      // no length between the columns: not worked out
    };
    for (const auto& c : cases) {
        wall.Set(VM::WallFirstJoint, c.firstJoint);
        bool unworked = false;
        EXPECT_DOUBLE_EQ(PanelConnectionShear(wall, beam, 9, c.centres, &unworked), c.expected) << c.firstJoint << ' ' << c.centres;
        EXPECT_EQ(unworked, c.unworked) << c.firstJoint << ' ' << c.centres;
    }
    wall.Set(VM::WallFirstJoint, 3.0f);
    EXPECT_DOUBLE_EQ(PanelConnectionShear(wall, beam, 10, 5), 0);
}

}  // namespace
}  // namespace engineering
