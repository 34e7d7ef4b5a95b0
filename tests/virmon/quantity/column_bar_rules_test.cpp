// A column's ties in the quantity take-off, worked by hand: the tie count
// of the confined ends, the joint, the middle and the lap zone (the bars'
// length: tests/engineering/quantity/column_bar_length_test.cpp).

#include <gtest/gtest.h>

#include "virmon/quantity/column_bar_rules.h"

namespace {

TEST(ColumnBars, TieCountsOfTheEndsTheJointTheMiddleAndTheLapZone) {
    const struct {
        const char* name;
        double H, longSide;
        bool tbdy;
        double lapZone, s1, s2;
        double total;
    } cases[] = {
        // One spacing: (300 - 50) / 10 + 50 / 10 = 30.
        {"one spacing", 3, 40, false, 0, 10, 10, 30},
        // z = max(40, 50, 250 / 6) = 50; E = 100 / 10 + 5 + 1 = 16; M = (300 - 160) / 20 = 7.
        {"ends and middle", 3, 40, false, 0, 10, 20, 23},
        // TBDY 2018: z = 1.5 x 60 = 90; E = 18 + 5 + 1 = 24; M = (300 - 240) / 20 = 3.
        {"longer confined ends", 3, 60, true, 0, 10, 20, 27},
        // A lap zone of 80 cm at 10 cm (a third of 30): 8 more.
        {"lap zone", 3, 40, false, 80, 10, 20, 31},
        // 2.2 m: the middle 220 - 50 - 100 - 80 is short, the lap zone becomes
        // 220 - 100 - 50 = 70: 7 ties; M = (220 - 160) / 20 = 3.
        {"lap zone cut to the middle", 2.2, 40, false, 80, 10, 20, 16 + 3 + 7},
        // 1.9 m: 190 - 100 - 50 = 40, below 50: no lap ties; M = 30 / 20 = 1.
        {"lap zone too short", 1.9, 40, false, 80, 10, 20, 17},
    };
    for (const auto& c : cases) {
        virmon::ColumnTieInput in;
        in.H = c.H, in.hb = 0.5, in.longSide = c.longSide, in.shortSide = 30;
        in.seismic2018 = c.tbdy, in.lapZone = c.lapZone, in.s1 = c.s1, in.s2 = c.s2;
        const virmon::ColumnTieCount t = virmon::ColumnTieCountOf(in);
        EXPECT_EQ(t.Total, c.total) << c.name;
        EXPECT_EQ(t.JointTies, 5) << c.name;
    }
}

}  // namespace
