// The neutral axis search of a panel section, worked by hand on a plain
// and a reinforced 30 × 60 rectangle.

#include <gtest/gtest.h>

#include <vector>

#include "engineering/walls/panel_moment_search.h"

namespace engineering {
namespace {

// A 30 cm thick section 60 cm deep along x (−30 … 30), compressed at x = 30,
// the reference at 0: the zone beyond the line x = l has 30·(30 − l) cm² with
// its centroid at (30 + l)/2.
void Cut(double line, double& Ac, double& yc) {
    Ac = line < 30 ? 30 * (30 - line) : 0;
    yc = (30 + line) / 2;
}

PanelMomentSearchInputs Rectangle() {
    PanelMomentSearchInputs in;
    in.Edge = 30, in.Sign = 1, in.Reference = 0, in.Depth = 60;
    in.Fcd = 166.67, in.Fyd = 3652.17, in.Ultimate = true;
    return in;
}

// Plain concrete under N = 100000 kgf: the block a = N/(0.85·fcd·30) =
// 100000/4250.085 = 23.529 cm, M = N·(30 − a/2) = 100000·18.235 =
// 1823530 kgf·cm; the search stops within 5 kgf of N (a within 0.0012 cm).
// Without force the zone vanishes: 0.1.
TEST(PanelMomentSearch, APlainRectangleWorkedByHand) {
    const std::vector<PanelBarTerm> none;
    const auto noStress = [](std::size_t, double) {};
    EXPECT_NEAR(PanelMomentSearch(Rectangle(), 100000, none, Cut, noStress), 1823530, 120);
    EXPECT_EQ(PanelMomentSearch(Rectangle(), 0, none, Cut, noStress), PanelNoZoneMoment);
}

// Two bars of 10 cm² at ±25 cm under N = 0. The bar in tension at −25 cm
// has the strain stress 6000·(1 + (−25 − 30)/c), below −fyd for every depth
// c up to 1.2·60 = 72 cm (6000·(1 − 55/72) = 1417 only above c = 85): it
// stays at −fyd = −3652.17. The bar in compression can never pass +fyd, and
// the couple of the two bars and the zone turns the section one way: M > 0.
TEST(PanelMomentSearch, BarStressesReachTheCaller) {
    const std::vector<PanelBarTerm> bars = {{10, 25}, {10, -25}};
    std::vector<double> stress(2, 0);
    const double M = PanelMomentSearch(Rectangle(), 0, bars, Cut, [&](std::size_t i, double s) { stress[i] = s; });
    EXPECT_DOUBLE_EQ(stress[1], -3652.17);
    EXPECT_LE(stress[0], 3652.17);
    EXPECT_GT(stress[0], 0);
    EXPECT_GT(M, 0);
}

}  // namespace
}  // namespace engineering
