// The moment side and the ratio r of a shear wall's seismic case, worked by
// hand: Md and its capacity by both ratio methods (a negative sign u turns
// the gravity moment over; the residual capacity may fall to 0 or below),
// and r at Hw/Lw exactly 2 and just below it, with a capacity of 0 and a
// shear capacity of 0; the shear class of a case by its two ends' moment
// ratios, under the viewer's rule (each end against its method's capacity)
// and the printed table's (against the residual capacity Mr − u·MG).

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

struct EndCase {
    const char* what;
    int zone;
    double Mr, u;
    int method;
    WallCaseEnd ends[2];
    double limitIO;
    int shearClass;
};

// Mr 10 and the unconfined wall's first limit 2 unless said. Method 0 sets
// each end's u·MG + ME against Mr, method 1 its ME against Mr − u·MG.
const EndCase EndCases[] = {
    // 16/10 = 1.6 and 12/10 = 1.2, both within 2.
    {"method 0, zone 3", 3, 10, +1, 0, {{4, 12}, {4, 8}}, 2, 1},
    // 22/10 = 2.2 beyond 2, even in zone 1.
    {"method 0, an end beyond the limit", 1, 10, +1, 0, {{4, 18}, {4, 8}}, 2, 2},
    // -u: −4 + 12 = 8 and −4 + 8 = 4 against 10: 0.8 and 0.4.
    {"method 0, -u", 4, 10, -1, 0, {{4, 12}, {4, 8}}, 2, 1},
    // -u: −4 + 28 = 24 against 10 is 2.4, beyond 2; the gravity moment is
    // not credited a second time in the capacity (24/14 would be 1.71).
    {"method 0, -u, the gravity moment counted once", 3, 10, -1, 0, {{4, 28}, {4, 8}}, 2, 2},
    // An end's gravity moment above Mr leaves Mr the capacity: 15/10 and
    // 12/10 within 2, whatever the zone.
    {"method 0, MG above Mr, zone 3", 3, 10, +1, 0, {{12, 3}, {4, 8}}, 2, 1},
    {"method 0, MG above Mr, zone 1", 1, 10, +1, 0, {{12, 3}, {4, 8}}, 2, 1},
    // Method 1: 12/6 = 2 exactly and 8/6 within 2.
    {"method 1, an end at the limit", 4, 10, +1, 1, {{4, 12}, {4, 8}}, 2, 1},
    // Method 1, -u: 12/14 and 8/14.
    {"method 1, -u", 4, 10, -1, 1, {{4, 12}, {4, 8}}, 2, 1},
    // Method 1, the second end's residual 10 − 10 = 0: the zone decides.
    {"method 1, a residual of 0, zone 1", 1, 10, +1, 1, {{4, 12}, {10, 8}}, 2, 1},
    {"method 1, a residual of 0, zone 2", 2, 10, +1, 1, {{4, 12}, {10, 8}}, 2, 2},
    // Method 0 with Mr 0: no end is judged; the zone decides.
    {"method 0, Mr 0, zone 2", 2, 0, +1, 0, {{0, 1}, {0, 1}}, 2, 2},
    // A wall the viewer cannot judge has zone 0: below 2, so class 1.
    {"method 0, Mr 0, zone 0", 0, 0, +1, 0, {{0, 1}, {0, 1}}, 2, 1},
    // The confined wall's first limit 3: 22/10 = 2.2 within it.
    {"method 0, confined", 3, 10, +1, 0, {{4, 18}, {4, 8}}, 3, 1},
};

TEST(WallCaseRatio, TheShearClassOfACaseByItsEnds) {
    for (const EndCase& c : EndCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WallCaseEndClass(c.zone, c.Mr, c.u, c.method, c.ends, c.limitIO), c.shearClass);
    }
}

// The governing ME grown by the magnitude of the sum of the end columns'
// couples, offset · axial force · seismic factor.
struct CoupleCase {
    const char* what;
    double ME;
    WallEndCouple ends[2];
    double factor, expected;
};

const CoupleCase CoupleCases[] = {
    // 0.5 · 10 · 0.5 + 0.3 · 20 · 0.5 = 2.5 + 3 = 5.5: 3 + 5.5.
    {"both on one side", 3, {{0.5, 10}, {0.3, 20}}, 0.5, 8.5},
    // −1 · 80 · 0.5 + 0.5 · 40 · 0.5 = −40 + 10 = −30: 25 + 30.
    {"opposite sides, the sum's magnitude", 25, {{-1, 80}, {0.5, 40}}, 0.5, 55},
    // The slender demo wall's Y: one end column 1 m off, 80 t: 25 + 40.
    {"one end column", 25, {{-1, 80}, {}}, 0.5, 65},
    // 1 · 10 − 1 · 10 = 0: ME alone.
    {"couples that cancel", 7, {{1, 10}, {-1, 10}}, 1, 7},
    {"no end columns", 7, {{}, {}}, 0.5, 7},
};

TEST(WallCaseRatio, TheSeismicMomentWithTheEndColumnsCouples) {
    for (const CoupleCase& c : CoupleCases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(WallMomentWithCouples(c.ME, c.ends, c.factor), c.expected);
    }
}

}  // namespace
}  // namespace engineering
