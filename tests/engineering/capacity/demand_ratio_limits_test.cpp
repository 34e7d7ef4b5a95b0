// The damage limits of a member end's r ratio: hand-worked rows and the
// interpolations in the shear and the force ratio; the damage zone of a
// column's or a wall's case at the limits' and the drift classes' bounds.

#include <gtest/gtest.h>

#include "engineering/capacity/demand_ratio_limits.h"

namespace engineering {
namespace {

struct Case {
    const char* what;
    int kind;  // 0 column, 1 wall, 2 beam
    double confinement, ratio, shear;
    double io, ls, cp;
};

const Case Cases[] = {
    {"column at n = 0.70 whatever else", 0, 1, 0.70, 0.3, 1, 1, 1},
    {"unconfined column at n = 0.70", 0, 0, 0.70, 2.0, 1, 1, 1},
    {"column at n = 0.69 takes the high row", 0, 1, 0.69, 0.65, 2, 4, 6},
    {"confined column half-way in n", 0, 1, 0.25, 0.65, 2.5, 5, 7},
    {"confined column half-way in v", 0, 1, 0.10, 0.975, 2.75, 5.5, 7},
    {"unconfined column, low row, v = 1.3", 0, 0, 0.05, 1.3, 1.5, 2.5, 3.5},
    {"unconfined column, high row, v = 2", 0, -1, 0.5, 2.0, 1, 1.5, 2},
    {"confined wall", 1, 1, 0, 0, 3, 6, 8},
    {"wall with indicator 0", 1, 0, 0, 0, 2, 4, 6},
    {"wall with a negative indicator", 1, -1, 0, 0, 2, 4, 6},
    {"unconfined beam p = 0.5, v = 0.65", 2, 0, 0.5, 0.65, 2, 3, 5},
    {"unconfined beam p = 0.5, v = 0.975", 2, 0, 0.5, 0.975, 1.75, 2.75, 4.5},
    {"unconfined beam p = 0.5, v = 1.3", 2, 0, 0.5, 1.3, 1.5, 2.5, 4},
    {"confined beam with negative p: low row", 2, 1, -0.3, 0.2, 3, 7, 10},
    {"confined beam p = 2: high row, no cut-off", 2, 1, 2, 0.2, 3, 5, 7},
    {"confined beam p = 0.25, v = 1.3", 2, 1, 0.25, 1.3, 2.5, 4.5, 6.5},
};

TEST(DemandRatioLimits, HandWorkedRows) {
    for (const Case& c : Cases) {
        double io = -9, ls = -9, cp = -9;
        if (c.kind == 0) ColumnDemandRatioLimits(c.confinement, c.ratio, c.shear, io, ls, cp);
        else if (c.kind == 1) WallDemandRatioLimits(c.confinement, io, ls, cp);
        else BeamDemandRatioLimits(c.confinement, c.ratio, c.shear, io, ls, cp);
        EXPECT_NEAR(io, c.io, 1e-12) << c.what;
        EXPECT_NEAR(ls, c.ls, 1e-12) << c.what;
        EXPECT_NEAR(cp, c.cp, 1e-12) << c.what;
    }
}

TEST(DemandRatioLimits, HighBeamRowIsContinuousAtTheFirstShearLimit) {
    double a[3], b[3];
    BeamDemandRatioLimits(0, 0.5, 0.65, a[0], a[1], a[2]);
    BeamDemandRatioLimits(0, 0.5, 0.6500001, b[0], b[1], b[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-5);
}

// The zone rule, both programs' one: MH when 0 <= r <= IO and d <= 1, BH
// when 0 <= r <= LS and d <= 2, IH when 0 <= r <= CP and d <= 3, else GB.
// With a confined wall's limits 3 / 6 / 8 and an unconfined one's 2 / 4 / 6.
TEST(DemandRatioZone, AtTheBoundsOfTheLimitsAndTheDriftClasses) {
    const struct {
        double r, io, ls, cp;
        int drift, zone;
    } cases[] = {
        {3.0, 3, 6, 8, 1, 1},   // r at IO, drift class 1: MH
        {3.0, 3, 6, 8, 2, 2},   // the same r at drift class 2: BH
        {3.01, 3, 6, 8, 1, 2},  // just above IO
        {6.0, 3, 6, 8, 1, 2},   // r at LS
        {6.0, 3, 6, 8, 3, 3},   // at LS, drift class 3: IH
        {6.01, 3, 6, 8, 1, 3},  // above LS, within CP
        {8.0, 3, 6, 8, 3, 3},   // at CP, drift class 3
        {8.0, 3, 6, 8, 4, 4},   // at CP, drift class 4: GB
        {8.01, 3, 6, 8, 1, 4},  // beyond CP
        {0.5, 3, 6, 8, 4, 4},   // drift class 4: GB whatever r
        {0.0, 3, 6, 8, 1, 1},   // r = 0 is within every limit
        {-0.1, 3, 6, 8, 1, 4},  // a negative r is beyond every limit
        {2.0, 2, 4, 6, 1, 1},
        {2.01, 2, 4, 6, 1, 2},
        {0.5, 2, 4, 6, 3, 3},   // drift class 3 holds the zone at IH
        {6.0, 2, 4, 6, 2, 3},
        {6.01, 2, 4, 6, 1, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DemandRatioZone(c.r, c.io, c.ls, c.cp, c.drift), c.zone) << c.r << " " << c.io << "/" << c.ls << "/" << c.cp << " d=" << c.drift;
}

// A beam end's zone: by its r against its limits, GB for a negative
// capacity; a capacity of 0 is judged by r.
TEST(BeamEndZone, ByTheEndsRatioAndItsCapacity) {
    const struct {
        double capacity, r;
        int zone;
    } cases[] = {
        {10, 3.0, 1}, {10, 3.01, 2}, {10, 7.0, 2}, {10, 7.01, 3}, {10, 10.0, 3}, {10, 10.01, 4},
        {-0.5, 0.2, 4},  // a negative capacity: GB whatever r
        {0, 3.91, 2},    // no capacity of the sense: still by r (3 < 3.91 <= 7)
        {0.00001, 0, 1}, // a pinned end: r 0
    };
    for (const auto& c : cases) EXPECT_EQ(BeamEndZone({c.capacity, c.r, 3, 7, 10}), c.zone) << c.capacity << " " << c.r;
}

// A beam case's count and the end whose storey it takes, both ends with the
// limits 3 / 7 / 10 (a pinned end 1 / 1 / 1): the first rule that holds of
// collapse (a capacity not above 0, or an r beyond CP), advanced damage (an
// r beyond LS), significant damage (beyond IO), else minimum damage.
TEST(BeamCaseZoneOf, TheCountAndItsStoreyEnd) {
    const struct {
        const char* what;
        double cap1, r1, cap2, r2;
        int zone, firstWins, secondWins;  // the zone; the end under each rule
    } cases[] = {
        {"both within IO, the second larger", 10, 0.75, 7.84, 0.92, 1, 1, 1},
        {"both within IO, the first larger", 10, 2.0, 7.84, 0.92, 1, 2, 2},
        {"equal r: the first end", 10, 1.0, 8, 1.0, 1, 1, 1},
        {"the second beyond IO", 10, 0.75, 7.84, 3.5, 2, 2, 2},
        {"both beyond IO", 10, 3.5, 7.84, 3.5, 2, 1, 2},
        {"the first beyond LS", 10, 7.5, 7.84, 3.5, 3, 1, 1},
        {"both beyond LS", 10, 7.5, 7.84, 7.5, 3, 1, 2},
        {"the first at CP", 10, 10.0, 7.84, 0.5, 3, 1, 1},
        {"the second beyond CP", 10, 0.5, 7.84, 10.01, 4, 2, 2},
        {"both beyond CP", 10, 11, 7.84, 11, 4, 1, 2},
        {"the second's capacity 0 (r 3.91, LS): collapse at the line's storey", 14.96, 0.75, 0, 3.91, 4, 0, 0},
        {"the first's capacity negative", -1, 0.5, 7.84, 0.5, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BeamRatioEnd a{c.cap1, c.r1, 3, 7, 10}, b{c.cap2, c.r2, 3, 7, 10};
        const BeamCaseZone viewer = BeamCaseZoneOf(a, b, {.secondEndWins = false}), printer = BeamCaseZoneOf(a, b, {.secondEndWins = true});
        EXPECT_EQ(viewer.zone, c.zone);
        EXPECT_EQ(printer.zone, c.zone);
        EXPECT_EQ(viewer.end, c.firstWins);
        EXPECT_EQ(printer.end, c.secondWins);
    }
}

}  // namespace
}  // namespace engineering
