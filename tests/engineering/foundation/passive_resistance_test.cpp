// The passive earth pressure coefficient, the overlap of crossing continuous
// foundations and the plan extent that the viewer's foundation totals and
// the printed passive soil pressure table share, worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engineering/foundation/passive_resistance.h"

namespace {

using engineering::CrossingFootingsOverlap;
using engineering::FootingSpanAtJoint;
using engineering::PassiveEarthCoefficient;

// φ = 30° taken with 57.297 (not 180/π): sin φ = 0.499992, so K = 1 + sin φ =
// 1.49999 before seismic code 6 and (1 + sin φ) / (1 − sin φ) = 2.99992 from
// it on.
TEST(PassiveEarthCoefficient, BeforeAndFromSeismicCodeSix) {
    struct Case {
        int code;
        double k;
    };
    const Case cases[] = {{5, 1.49999}, {0, 1.49999}, {6, 2.99992}, {9, 2.99992}};
    for (const Case& c : cases) EXPECT_NEAR(PassiveEarthCoefficient(30, c.code), c.k, 1e-5) << c.code;
    EXPECT_NEAR(PassiveEarthCoefficient(30, 5), 1 + std::sin(30 / 57.297), 1e-12);
    const double s = std::sin(30 / 57.297);
    EXPECT_NEAR(PassiveEarthCoefficient(30, 6), (1 + s) / (1 - s), 1e-12);
}

TEST(CrossingFootingsOverlap, OncePerJointAndOnlyAcrossTheFamilies) {
    struct Case {
        const char* what;
        std::vector<FootingSpanAtJoint> ends;
        double overlap;
    };
    const Case cases[] = {
        // Widths 0.6 (first family) and 0.8 (second) crossing at joint 7, 5 m
        // on both sides of it: 0.6 × 0.8 once.
        {"a crossing", {{7, false, 5, 0.6}, {7, false, 5, 0.6}, {7, true, 5, 0.8}, {7, true, 5, 0.8}}, 0.48},
        // A footing ending on a crossing one whose other family has a short
        // span there: the width is cut to that span (0.5 m).
        {"a short span across", {{3, false, 0.5, 0.6}, {3, true, 4, 0.8}}, 0.5 * 0.6},
        // The larger width of a family counts: 0.7 × 0.8.
        {"two widths of one family", {{5, false, 5, 0.6}, {5, false, 5, 0.7}, {5, true, 5, 0.8}}, 0.56},
        {"one family only", {{4, false, 5, 0.6}, {4, false, 5, 0.7}}, 0},
        {"joint 0", {{0, false, 5, 0.6}, {0, true, 5, 0.7}}, 0},
        {"two joints", {{1, false, 5, 0.5}, {2, false, 5, 0.5}, {1, true, 5, 0.4}, {2, true, 5, 0.6}}, 0.2 + 0.3},
    };
    for (const Case& c : cases) EXPECT_NEAR(CrossingFootingsOverlap(c.ends), c.overlap, 1e-12) << c.what;
    // Every entry counts: 3000 crossings, far more than a fixed list holds.
    std::vector<FootingSpanAtJoint> many;
    for (int j = 1; j <= 3000; ++j) {
        many.push_back({j, false, 4, 0.5});
        many.push_back({j, true, 4, 0.5});
    }
    EXPECT_NEAR(CrossingFootingsOverlap(many), 3000 * 0.25, 1e-9);
}

TEST(PlanExtent, EmptyAndTaken) {
    engineering::PlanExtent e;
    EXPECT_EQ(e.Lx(), 0);
    EXPECT_EQ(e.Ly(), 0);
    e.Take(2, -1);
    e.Take(-3, 4);
    EXPECT_DOUBLE_EQ(e.Lx(), 5);
    EXPECT_DOUBLE_EQ(e.Ly(), 5);
}

}  // namespace
