// The column shear check's pieces worked out by hand: the capacity shear
// from the joint capacities and shares, the limit shear, the shear
// resistance of the codes, the tie legs of the record, the governing
// spacing and the search for stronger ties.

#include <gtest/gtest.h>

#include <vector>

#include "model/libraries/libraries.h"
#include "virmon/checks/capacity_shear.h"
#include "virmon/checks/column_shear_check.h"

namespace virmon {
namespace {

void Set4(double (&a)[4], double p, double q, double r, double s) {
    a[0] = p;
    a[1] = q;
    a[2] = r;
    a[3] = s;
}

TEST(CapacityShearTest, EndMomentsAndShearsBySense) {
    struct Case {
        const char* name;
        CapacityShearInput in;
        double top[4], bottom[4], ve[4];
    };
    std::vector<Case> cases;
    {
        // Top storey on the ground: no shares, no joint below: |C| / f at both ends.
        Case c{"top and ground storey", {}, {20, 18, 15, 12}, {20, 18, 15, 12}, {40 / 3.0, 12, 10, 8}};
        Set4(c.in.Own, 20, -18, 15, -12);
        Set4(c.in.Beams, 30, -25, 10, -8);
        c.in.LnX = c.in.LnY = 3;
        cases.push_back(c);
    }
    {
        // Columns stronger than 1.2 x the beams: the beams' share at each end.
        // The negative senses compare the signed sum of the column capacities,
        // which is below 0: they keep the own capacity.
        Case c{"shares", {}, {6, 18, 4, 12}, {15, 18, 4.8, 12}, {8.4, 14.4, 4.4, 12}};
        Set4(c.in.Own, 20, -18, 15, -12);
        Set4(c.in.Above, 22, -20, 16, -13);
        Set4(c.in.Beams, 10, -9, 8, -7);
        Set4(c.in.Below, 25, -24, 20, -19);
        Set4(c.in.OwnAtBottom, 19, -17, 14, -11);
        Set4(c.in.BeamsBelow, 30, -28, 12, -11);
        c.in.ShareTopX = 0.6;
        c.in.ShareTopY = 0.5;
        c.in.ShareBottomX = 0.5;
        c.in.ShareBottomY = 0.4;
        c.in.LnX = 2.5;
        c.in.LnY = 2.0;
        cases.push_back(c);
    }
    {
        // A wall-like column: the own capacity over 1.4.
        Case c{"wall-like", {}, {20, 20, 10, 10}, {20, 20, 10, 10}, {20, 20, 10, 10}};
        Set4(c.in.Own, 28, -28, 14, -14);
        c.in.Wall = 1;
        c.in.LnX = c.in.LnY = 2;
        cases.push_back(c);
    }
    {
        // Short in X: the + sense takes the signed own capacity at both ends.
        Case c{"short column", {}, {20, 18, 15, 12}, {20, 18, 15, 12}, {40, 36, 30, 24}};
        Set4(c.in.Own, 20, -18, 15, -12);
        c.in.LnX = c.in.LnY = 1;
        c.in.ShortX = 1;
        cases.push_back(c);
    }
    {
        // The limit lowers every Ve above it.
        Case c{"limit", {}, {20, 18, 15, 12}, {20, 18, 15, 12}, {18, 18, 25, 24}};
        Set4(c.in.Own, 20, -18, 15, -12);
        c.in.LnX = c.in.LnY = 1;
        c.in.LimitOn = true;
        c.in.LimitX = 18;
        c.in.LimitY = 25;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        const CapacityShear r = CapacityShearOf(c.in);
        for (int s = 0; s < 4; ++s) {
            EXPECT_NEAR(r.Top[s], c.top[s], 1e-9) << c.name << " " << s;
            EXPECT_NEAR(r.Bottom[s], c.bottom[s], 1e-9) << c.name << " " << s;
            EXPECT_NEAR(r.Ve[s], c.ve[s], 1e-9) << c.name << " " << s;
        }
    }
}

TEST(CapacityShearTest, ShareIsTheLargerOfTheTwoEarthquakeCases) {
    const double top[2] = {6, -7}, beyond[2] = {4, 3};  // 60 % and 70 %
    EXPECT_NEAR(JointMomentShare(top, beyond), 0.7, 1e-12);
    const double none[2] = {0, 0};
    EXPECT_EQ(JointMomentShare(none, none), 0.0);
}

TEST(CapacityShearTest, LimitShearOfGravityAndScaledEarthquake) {
    LimitShearInput l;
    l.ShearX[1] = 2;       // VgX = 2
    l.ShearX[9] = 3;
    l.ShearX[10] = -4;
    l.ScaleX = l.ScaleY = 4;  // R = 8
    double x = 0, y = 0;
    LimitShears(l, x, y);
    EXPECT_NEAR(x, 18, 1e-12);
    EXPECT_EQ(y, 0.0);  // no Y shears and nothing of X across
    // With 30 % of the other direction and the factored gravity shear.
    l.Orthogonal = 0.3;
    l.ShearY[11] = 10;
    l.GravityFactorG = 15;  // 30 > every other term
    LimitShears(l, x, y);
    EXPECT_NEAR(x, 30, 1e-12);
    EXPECT_NEAR(y, 10 * 4 + 0.3 * 4 * 4, 1e-12);
}

TEST(ColumnShearTest, ShearResistanceByCode) {
    ShearResistanceInput in;
    in.fck = 300;
    in.fywk = 4200;
    in.ConcreteFactor = in.TensionFactor = 1.5;
    in.SteelFactor = 1.15;
    in.Area = 2400;
    in.AxialForce = 100;
    in.LegsX = 4;
    in.LegsY = 3;
    in.Diameter = 10;
    in.Spacing = 10;
    in.DepthX = 40;
    in.DepthY = 60;
    ShearResistance r = ShearResistanceOf(in);
    EXPECT_NEAR(r.fctd, 12.770988, 1e-5);
    EXPECT_NEAR(r.Vc, 19.922741, 1e-5);
    EXPECT_NEAR(r.Vmax, 105.6, 1e-9);
    EXPECT_NEAR(r.VwX, 45.871304, 1e-5);
    EXPECT_NEAR(r.VwY, 51.605217, 1e-5);
    EXPECT_NEAR(r.VrX, 61.809497, 1e-5);
    EXPECT_NEAR(r.VrY, 67.543410, 1e-5);
    EXPECT_EQ(r.k, 0.8);
    // A panel end or wall-like section takes the full concrete share.
    in.FullConcreteShare = true;
    EXPECT_NEAR(ShearResistanceOf(in).VrX, 19.922741 + 45.871304, 1e-5);
    in.FullConcreteShare = false;
    // The earthquake rule: a small axial force and a governing earthquake shear.
    in.SeismicGoverns = true;
    EXPECT_NEAR(ShearResistanceOf(in).Vc, 19.922741, 1e-5);  // 100 t is above 0.05 x Ac x fck
    in.AxialForce = 30;  // 0.05 x 2400 x 300 = 36000 kg > 30 t
    r = ShearResistanceOf(in);
    EXPECT_EQ(r.Vc, 0.0);
    EXPECT_NEAR(r.VcBefore, 19.922741, 1e-5);
    EXPECT_NEAR(r.VrX, 45.871304, 1e-5);
    in.SeismicGoverns = false;
    in.AxialForce = 100;
    // The rhombic inner tie of four legs each way; with three legs one way
    // neither direction is lowered.
    in.Diamond = true;
    in.LegsY = 4;
    EXPECT_NEAR(ShearResistanceOf(in).AswX, 2.67999, 1e-5);
    EXPECT_NEAR(ShearResistanceOf(in).AswY, 2.67999, 1e-5);
    in.LegsY = 3;
    EXPECT_NEAR(ShearResistanceOf(in).AswX, 3.14, 1e-9);
    EXPECT_NEAR(ShearResistanceOf(in).AswY, 2.355, 1e-9);
    in.Diamond = false;
    // The 2018 code family's upper limit: 0.85 x sqrt(fck) with fck in MPa,
    // 0.85 x 10.197 x sqrt(300 / 10) x 2400 / 1000 = 113.937 t.
    in.Code2018 = true;
    EXPECT_NEAR(ShearResistanceOf(in).Vmax, 113.936589, 1e-5);
    // ACI: no factors, the axial term over 140, k = 1.
    in.Aci = true;
    r = ShearResistanceOf(in);
    EXPECT_NEAR(r.Vc, 28.998687, 1e-5);
    EXPECT_NEAR(r.Vmax, 91.452283, 1e-5);
    EXPECT_NEAR(r.VrX, 28.998687 + 52.752, 1e-5);
    EXPECT_EQ(r.k, 1.0);
}

TEST(ColumnShearTest, GoverningSpacingAndRecordLegs) {
    EXPECT_EQ(GoverningTieSpacing(10, 0), 10);
    EXPECT_EQ(GoverningTieSpacing(10, 8), 8);
    EXPECT_EQ(GoverningTieSpacing(10, 12), 10);
    EXPECT_EQ(GoverningTieSpacing(0, 0), 25);
    struct Case {
        std::int32_t code, pattern, layout;
        double b, h;
        std::int32_t extraX, extraY, legsX, legsY;
    };
    const Case cases[] = {
        {43, 0, 0, 30, 50, 0, 0, 8, 10},  // exchanged: b < h
        {43, 0, 0, 50, 30, 1, 2, 11, 10},
        {43, 0, 2, 50, 30, 0, 0, 8, 10},  // layout 2 exchanges
        {2, 3, 0, 40, 40, 0, 0, 6, 6},    // rhombic: the whole code both ways
    };
    for (const Case& c : cases) {
        std::int32_t x = 0, y = 0;
        RecordTieLegs(c.code, c.pattern, c.layout, c.b, c.h, c.extraX, c.extraY, x, y);
        EXPECT_EQ(x, c.legsX) << c.code << " " << c.b << "x" << c.h;
        EXPECT_EQ(y, c.legsY) << c.code << " " << c.b << "x" << c.h;
    }
}

TEST(ColumnShearTest, StrongerTiesFromTheAllowedList) {
    model::BarLibraries = model::BarLibraryState{};
    const float list[] = {8, 10, 12, 14};
    for (int k = 1; k <= 4; ++k) model::BarLibraries.BarTable[3][k] = list[k - 1];
    model::BarLibraries.BarGroupCount[3] = 4;
    const double fywd = 4200 / 1.15;
    struct Case {
        double required, current;
        bool found;
        double diameter, spacing;
    };
    const Case cases[] = {
        {50, 8, true, 12, 10},   // 8 and 10 mm fall short at every spacing up to 15
        {70, 8, true, 12, 9},    // 12 mm needs 9 cm
        {50, 14, true, 14, 10},  // never below the record's diameter
        {200, 8, false, 0, 0},
    };
    for (const Case& c : cases) {
        double d = 0, s = 0;
        EXPECT_EQ(FindStrongerTies(c.required, 4, 40, fywd, c.current, 10, d, s), c.found) << c.required;
        EXPECT_EQ(d, c.diameter) << c.required;
        EXPECT_EQ(s, c.spacing) << c.required;
    }
    model::BarLibraries = model::BarLibraryState{};
}

}  // namespace
}  // namespace virmon
