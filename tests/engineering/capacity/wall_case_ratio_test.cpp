// The moment side and the ratio r of a shear wall's seismic case, worked by
// hand: Md and its capacity by both ratio methods (a negative sign u turns
// the gravity moment over; the residual capacity may fall to 0 or below),
// and r at Hw/Lw exactly 2 and just below it, with a capacity of 0 and a
// shear capacity of 0.

#include <gtest/gtest.h>

#include "engineering/capacity/wall_case_ratio.h"

namespace engineering {
namespace {

struct Case {
    const char* what;
    double Mr, MG, ME, u;
    int method;
    double aspect, Ve, Vr;
    double Md, capacity, r;
};

const Case Cases[] = {
    // Md = u·MG + ME against Mr.
    {"method 0, +u", 11, 2.5, 3, +1, 0, 2.61, 0, 0, 5.5, 11, 0.5},
    {"method 0, -u takes the gravity moment off", 5, 2.5, 3, -1, 0, 2.61, 0, 0, 0.5, 5, 0.1},
    {"method 0, -u, Md below 0: r of its magnitude", 8, 10, 4, -1, 0, 3, 0, 0, -6, 8, 0.75},
    {"method 2 is not the residual method", 11, 2.5, 3, +1, 2, 2.61, 0, 0, 5.5, 11, 0.5},
    // Md = ME against Mr − u·MG.
    {"method 1, -u adds the gravity moment", 5, 2.5, 3, -1, 1, 2.61, 0, 0, 3, 7.5, 0.4},
    {"method 1, +u, negative MG", 12, -25, 65, +1, 1, 2.61, 0, 0, 65, 37, 65.0 / 37},
    {"method 1, residual below 0: r below 0", 8, 20, 4, +1, 1, 2.61, 0, 0, 4, -12, -1.0 / 3},
    // A capacity of 0 gives r = 0.
    {"method 0, Mr 0", 0, 1, 2, +1, 0, 2.61, 0, 0, 3, 0, 0},
    {"method 1, residual 0", 5, 5, 3, +1, 1, 2.61, 0, 0, 3, 0, 0},
    // Hw/Lw decides the kind of r: 2 the moment ratio, below 2 Ve / Vr.
    {"Hw/Lw exactly 2", 8, 1, 3, +1, 0, 2, 10, 40, 4, 8, 0.5},
    {"Hw/Lw just below 2", 8, 1, 3, +1, 0, 1.99, 10, 40, 4, 8, 0.25},
    {"Hw/Lw 1.999999", 8, 1, 3, -1, 1, 1.999999, 10, 40, 3, 9, 0.25},
    {"Hw/Lw below 2, Vr 0", 8, 1, 3, +1, 0, 1.5, 10, 0, 4, 8, 0},
    {"Hw/Lw below 2 with a capacity of 0", 0, 1, 3, +1, 0, 1.5, 12, 48, 4, 0, 0.25},
};

TEST(WallCaseRatio, HandWorkedCases) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        const WallCaseMoments m = WallCaseMomentDemand(c.Mr, c.MG, c.ME, c.u, c.method);
        EXPECT_DOUBLE_EQ(m.Md, c.Md);
        EXPECT_DOUBLE_EQ(m.Capacity, c.capacity);
        EXPECT_NEAR(WallCaseRatio(m, c.aspect, c.Ve, c.Vr), c.r, 1e-12);
    }
}

// The end check of a case takes the moment ratio whatever Hw/Lw.
TEST(WallCaseRatio, TheMomentRatioAlone) {
    EXPECT_DOUBLE_EQ(WallMomentRatio({-6, 8}), 0.75);
    EXPECT_DOUBLE_EQ(WallMomentRatio({3, 0}), 0.0);
    EXPECT_DOUBLE_EQ(WallMomentRatio({4, -12}), -1.0 / 3);
}

}  // namespace
}  // namespace engineering
