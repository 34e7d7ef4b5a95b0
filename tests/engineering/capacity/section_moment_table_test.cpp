// The forty-step moment capacity table of a section under both programs'
// rules, worked by hand on a 40 × 40 square with four 20 mm corner bars.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engineering/capacity/section_moment_table.h"

namespace engineering {
namespace {

// The square about the origin, bars at (±16, ±16); the zone beyond a cut
// line of direction 1 (x ≥ cut) or 3 (y ≥ cut).
struct Square {
    const double bx[5] = {0, -16, 16, 16, -16}, by[5] = {0, -16, -16, 16, 16};
    double stress[5] = {0, 0, 0, 0, 0};
    int direction = 1;
    MomentTableSection Section() {
        MomentTableSection s;
        s.Direction = direction;
        s.MaxX = s.MaxY = 20;
        s.MinX = s.MinY = -20;
        s.Area = 1600;
        s.InertiaX = s.InertiaY = 40.0 * 40 * 40 * 40 / 12 / 10000;
        s.BarCount = 4;
        s.BarDiameter = [](std::int32_t) { return 20.0; };
        s.Zone = [](double cut, double& area, double& centroid) {
            const double from = std::max(cut, -20.0);
            area = from < 20 ? 40 * (20 - from) : 0;
            centroid = area > 0 ? (20 + from) / 2 : 0;
        };
        s.BarCoordinate = [this](std::int32_t j) { return direction <= 2 ? bx[j] : by[j]; };
        s.KeepStress = [this](std::int32_t j, double sigma) { stress[j] = sigma; };
        return s;
    }
};

MomentTableMaterial Concrete(bool ultimate) {
    MomentTableMaterial m;
    m.fcd = 250, m.fyd = 4200, m.Ultimate = ultimate;
    return m;
}

// Ultimate method: As = 4 × 20²/127.38 = 12.5608 cm²; N1 = 0.85 × 250 × 1600
// + 4200 × As = 392755.5 kg. Step 20: c = 48 − 20 × 1.2 + 0.5 = 24.5, cut at
// 20 − 0.85 × 24.5 = −0.825, Ac = 40 × 20.825 = 833, g = 9.5875,
// Cc = 0.85 × 250 × 833 = 177012.5; bars at +16: 6000 × (−4/24.5 + 1) =
// 5020.4 capped to 4200; at −16: 6000 × (−36/24.5 + 1) = −2816.3.
// N21 = Cc + 2a(4200 − 2816.3), M21 = Cc × 9.5875 + 2a × 16 × (4200 + 2816.3),
// a = 3.14021: 185702 kg and 2402155 kg·cm (24.02 t·m). Point 41: −As × 4200.
TEST(SectionMomentTable, TheTableOfBothProgramsWorkedByHand) {
    const double a = 400 / 127.38, As = 4 * a;
    const double Cc = 0.85 * 250 * 833, low = 6000 * (-36 / 24.5 + 1);
    const double N21 = Cc + 2 * a * (4200 + low), M21 = Cc * 9.5875 + 2 * a * 16 * (4200 - low);
    EXPECT_NEAR(N21, 185702, 1);
    EXPECT_NEAR(M21, 2402155, 1);
    for (const bool single : {false, true}) {
        Square sq;
        MomentTableRules rules;
        rules.SinglePrecision = single;
        const MomentTable t = SectionMomentTable(sq.Section(), Concrete(true), rules);
        EXPECT_NEAR(t.As, As, 1e-9);
        EXPECT_NEAR(t.N[1], 0.85 * 250 * 1600 + 4200 * As, single ? 0.02 : 1e-6);
        EXPECT_NEAR(t.N[21], N21, single ? 0.02 : 1e-6);
        EXPECT_NEAR(t.M[21], M21, single ? 0.2 : 1e-5);
        EXPECT_NEAR(t.N[41], -As * 4200, 1e-3);
        EXPECT_EQ(t.M[41], 0);
        // The printer keeps the doubles, the viewer their 4-byte floats.
        if (single) {
            EXPECT_EQ(t.N[21], static_cast<float>(t.N[21]));
        } else {
            EXPECT_NE(t.N[21], static_cast<float>(t.N[21]));
        }
        // The last step's stress stays: c = 0.5, bars at +16 6000 × (−4/0.5 + 1).
        EXPECT_NEAR(sq.stress[2], 6000 * (-4 / 0.5 + 1), 1e-9);
        EXPECT_NEAR(SectionMomentCapacity(t, t.N[21], 4200), t.M[21] / 100000, 1e-12);
        EXPECT_NEAR(SectionMomentCapacity(t, N21, 4200), 24.02155, single ? 1e-4 : 1e-5);
    }
}

// Working stresses: no 0.85 on the squash point or the block depth, the
// modular ratio 15. Step 20: c = 24.5, cut at −4.5, Ac = 40 × 24.5 = 980,
// g = 7.75, Cc = 0.85 × 250 × 980 = 208250; bars at +16: (16 + 24.5 − 20) ×
// 15 × 250 / 24.5 = 3137.8, at −16: −11.5 × 15 × 250 / 24.5 = −1760.2.
TEST(SectionMomentTable, WorkingStressesTakeTheModularRatio) {
    Square sq;
    const MomentTable t = SectionMomentTable(sq.Section(), Concrete(false), MomentTableRules{});
    const double a = 400 / 127.38;
    const double hi = 20.5 * 15 * 250 / 24.5, low = (-16 + 24.5 - 20) * 15 * 250 / 24.5;
    EXPECT_NEAR(t.N[1], 250 * 1600 + 4200 * 4 * a, 1e-6);
    EXPECT_NEAR(t.N[21], 208250 + 2 * a * (hi + low), 1e-6);
    EXPECT_NEAR(t.M[21], 208250 * 7.75 + 2 * a * 16 * (hi - low), 1e-5);
}

// The range: just above the squash point and past pure tension the
// capacity is 0; at the squash point it is its moment 0.
TEST(SectionMomentTable, ForcesOutsideTheTableGiveNone) {
    Square sq;
    const MomentTable t = SectionMomentTable(sq.Section(), Concrete(true), MomentTableRules{});
    EXPECT_EQ(SectionMomentCapacity(t, t.N[1] + 1, 4200), 0);
    EXPECT_EQ(SectionMomentCapacity(t, t.N[1], 4200), 0);
    EXPECT_EQ(SectionMomentCapacity(t, t.N[41] - 1, 4200), 0);
    EXPECT_GT(SectionMomentCapacity(t, 0, 4200), 0);
    // Both faces of a symmetric section give the same capacity.
    sq.direction = 3;
    const MomentTable ty = SectionMomentTable(sq.Section(), Concrete(true), MomentTableRules{});
    EXPECT_NEAR(SectionMomentCapacity(ty, 100000, 4200), SectionMomentCapacity(t, 100000, 4200), 1e-9);
}

// A structural-steel section: W = (40⁴/12)/20 = 10666.7 cm³, Nmax = 1600 ×
// 2400; at Nmax/2 (point 11) M = (Nmax/2)/1600 × W = 1200 × W = 128 t·m; any
// tension gives 0.
TEST(SectionMomentTable, AStructuralSteelSectionTakesTheElasticLine) {
    Square sq;
    MomentTableMaterial m;
    m.fcd = 2400, m.fyd = 2400, m.Reinforced = false;
    const MomentTable t = SectionMomentTable(sq.Section(), m, MomentTableRules{});
    EXPECT_EQ(t.As, 0);
    EXPECT_NEAR(t.N[11], 1600 * 2400 / 2.0, 1e-6);
    EXPECT_NEAR(SectionMomentCapacity(t, 1600 * 2400 / 2.0, 2400), 128, 1e-9);
    EXPECT_EQ(SectionMomentCapacity(t, -1, 2400), 0);
}

// An existing member's bars: 20 % missing and 10 % corroded keep 0.72.
TEST(SectionMomentTable, AnExistingMembersBarShare) {
    EXPECT_DOUBLE_EQ(ExistingBarShare(20, 0), 0.8);
    EXPECT_DOUBLE_EQ(ExistingBarShare(20, 10), 0.8 * 0.9);
    EXPECT_EQ(ExistingBarShare(0, 0), 1);
    Square sq;
    MomentTableMaterial m = Concrete(true);
    m.BarFactor = 0.8;
    const MomentTable t = SectionMomentTable(sq.Section(), m, MomentTableRules{});
    EXPECT_NEAR(t.As, 0.8 * 1600 / 127.38, 1e-9);
}

}  // namespace
}  // namespace engineering
