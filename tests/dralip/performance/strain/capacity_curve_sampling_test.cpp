// The ten points of a 41-point section curve that the impact/capacity ratio
// control keeps for a polygon column: the hand-worked curve, a curve with
// its peak near the compression end, one without a positive moment and one
// whose axial forces do not fall (the slot of the peak moves once at most).

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "dralip/performance/linear/curve_point_selection.h"

namespace dralip::test {
namespace {

using linear::SectionCurve;
using linear::SelectCurvePoints;

using Points = std::array<std::int32_t, 10>;

TEST(CapacityCurveSampling, HandWorkedCurves) {
    struct Case {
        const char* name;
        SectionCurve N, M;
        Points expected;
    };
    Case cases[4];
    // N(t) = 400 - 10(t - 1), M(t) = 100 - |t - 21|: d1/dN = 200/40 = 5 ... 4.5
    // of the nine steps, so s = 4 (halves to even) and the peak 21 sits in slot 4.
    cases[0].name = "peak at 21";
    for (int t = 1; t <= 41; ++t) {
        cases[0].N[t] = 400 - 10 * (t - 1);
        cases[0].M[t] = 100 - std::abs(t - 21);
    }
    cases[0].expected = {1, 5, 10, 15, 21, 26, 30, 34, 38, 41};
    // The same forces, the peak at 18: d1/dN = 170/44.4 = 3.825 → s = 4.
    cases[1].name = "peak at 18";
    for (int t = 1; t <= 41; ++t) {
        cases[1].N[t] = cases[0].N[t];
        cases[1].M[t] = 100 - std::abs(t - 18);
    }
    cases[1].expected = {1, 5, 9, 13, 18, 23, 28, 32, 37, 41};
    // No moment above 0: the peak is point 1 in slot 3 (s raised to 3); the
    // tension side then takes the next points one by one (c ≥ t each time).
    cases[2].name = "no positive moment";
    for (int t = 1; t <= 41; ++t) {
        cases[2].N[t] = cases[0].N[t];
        cases[2].M[t] = -1;
    }
    cases[2].expected = {1, 5, 9, 1, 2, 3, 4, 5, 6, 41};
    // Equal end forces: the default choice.
    cases[3].name = "no force range";
    for (int t = 1; t <= 41; ++t) {
        cases[3].N[t] = 100;
        cases[3].M[t] = t;
    }
    cases[3].expected = {1, 5, 9, 13, 17, 21, 25, 29, 33, 41};
    for (const Case& c : cases) EXPECT_EQ(SelectCurvePoints(c.N, c.M), c.expected) << c.name;
}

TEST(CapacityCurveSampling, RisingForcesEndAfterOneAlternation) {
    SectionCurve N{}, M{};
    for (int t = 1; t <= 41; ++t) {
        N[t] = t == 1 ? 400 : t == 41 ? 0 : 1000 + t;  // no point lies between the ends
        M[t] = 100 - std::abs(t - 21);
    }
    const Points p = SelectCurvePoints(N, M);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[9], 41);
}

}  // namespace
}  // namespace dralip::test
