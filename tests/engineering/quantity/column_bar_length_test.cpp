// The length of a column's longitudinal bars and the return of a wall's bars
// in the quantity take-off, under the viewer's rules and the printed
// take-off's, worked by hand: a column 3 m high under a 50 cm beam, cover
// 3 cm, 16 mm bars, a lap of 0.0378 m per mm of bar.

#include <gtest/gtest.h>

#include "engineering/quantity/column_bar_length.h"

namespace {

using engineering::ColumnBarInput;
using engineering::ColumnBarRules;

TEST(ColumnBarLength, BothTakeOffsRuleSets) {
    const ColumnBarRules& viewer = engineering::ViewerColumnBarRules();
    const ColumnBarRules& printed = engineering::PrintedColumnBarRules();
    const struct {
        const char* name;
        int code;
        bool markersClear, above;
        double upperClear, topAnchorage, secondLeast;
        bool confined, wall;
        double onScreen, inPrint;
    } cases[] = {
        // The top of a stack: (64 - 3) / 100 - 0.5 = 0.11 is less than the
        // 12-diameter bend (19.2 - 3) / 100 = 0.162; in print in whole cm: 0.16.
        {"short anchorage: the bend", 0, false, false, 0, 64, 40, false, false, 3.162, 3.16},
        {"long anchorage", 0, false, false, 0, 100, 40, false, false, 3 + 0.47, 3 + 0.47},
        // Code 6, markers clear, top of a stack: in print two thirds of the
        // clear height and the beam, 2/3 x 2.5 + 0.5 = 2.16667, then 0.47.
        {"top of a stack under code 6", 6, true, false, 0, 100, 40, false, false, 3.47, 2.166667 + 0.47},
        // A column above (clear 2.2 m) under code 1: the lap 16 x 0.0378 x 1.5
        // = 0.9072 (more than 40 x 16 / 1000 = 0.64); on screen spliced a third
        // up, 2/3 x 2.5 + 0.5 + 2.2 / 3 = 2.9, in print over the height 3.
        {"column above, code 1", 1, false, true, 2.2, 0, 40, false, false, 2.9 + 0.9072, 3 + 0.9072},
        // Code 6, markers clear: the plain lap 0.6048 is raised to 0.64.
        {"plain lap under code 6", 6, true, true, 2.2, 0, 40, false, false, 2.9 + 0.64, 2.9 + 0.64},
        // Code 9: plain only in print.
        {"code 9", 9, true, true, 2.2, 0, 40, false, false, 2.9 + 0.9072, 2.9 + 0.64},
        // The second least lap, 60 x 16 / 1000 = 0.96: of a confined column on
        // screen, of a wall in print.
        {"confined column", 6, true, true, 2.2, 0, 60, true, false, 2.9 + 0.96, 2.9 + 0.64},
        {"wall", 6, true, true, 2.2, 0, 60, false, true, 2.9 + 0.64, 2.9 + 0.96},
    };
    for (const auto& c : cases) {
        ColumnBarInput in;
        in.H = 3, in.hb = 0.5, in.cover = 3, in.unitLap = 0.0378;
        in.seismicCode = c.code, in.lapMarkersClear = c.markersClear, in.columnAbove = c.above;
        in.upperClear = c.upperClear, in.topAnchorage = c.topAnchorage;
        in.leastLap = 40, in.secondLeastLap = c.secondLeast, in.confined = c.confined, in.wall = c.wall;
        EXPECT_NEAR(engineering::ColumnBarLength(in, 16, viewer), c.onScreen, 1e-5) << c.name;
        EXPECT_NEAR(engineering::ColumnBarLength(in, 16, printed), c.inPrint, 1e-5) << c.name;
    }
}

// A wall 30 cm thick with a 3 cm cover returns 0.30 - 3 x 0.03 = 0.21 m on
// screen, 0.30 - 3 x 0.015 = 0.255 m in print.
TEST(ColumnBarLength, WallReturnLeg) {
    EXPECT_NEAR(engineering::WallReturnLeg(30, 3, engineering::ViewerColumnBarRules()), 0.21, 1e-9);
    EXPECT_NEAR(engineering::WallReturnLeg(30, 3, engineering::PrintedColumnBarRules()), 0.255, 1e-9);
}

// C25 (250 kg/cm²) and S420 (4200): fctd = 1.1 x 15.8114 / 1.5 = 11.5950,
// fyd = 4200 / 1.15 = 3652.17, 0.12 x 3652.17 / 11.5950 / 1000 = 0.0377973;
// S220 (2200) takes 0.24: 0.24 x 1913.04 / 11.5950 / 1000 = 0.0395972.
TEST(ColumnBarLength, UnitLapLength) {
    EXPECT_NEAR(engineering::UnitLapLength(250, 4200, 1.5, 1.15), 0.0377973, 1e-7);
    EXPECT_NEAR(engineering::UnitLapLength(250, 2200, 1.5, 1.15), 0.0395972, 1e-7);
    EXPECT_EQ(engineering::UnitLapLength(0, 4200, 1.5, 1.15), 0);
}

}  // namespace
