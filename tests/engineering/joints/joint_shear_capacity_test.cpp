// The joint shear demand and limit of one rule for the viewer's joint check
// and the printed joint shear chapter, worked by hand from the codes'
// formulas, under both rule sets.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engineering/joints/joint_shear_capacity.h"

namespace engineering {
namespace {

// A 50 x 40 column (hc 50 in X, 40 in Y), joint widths 45 and 35, fck 250,
// fcd 170, fyk 4200, fyd 3652; bar sums 20 (X) and 10 (Y) cm², column shears
// 5 and 3 t; the older codes' factors 0.6 and 0.45.
JointShearInput Joint(int code, int nx, int ny, bool confined) {
    JointShearInput in;
    in.Code = code;
    in.Confined = confined;
    in.BeamsX = nx;
    in.BeamsY = ny;
    in.Beams = nx + ny;
    in.FactorConfined = 0.6;
    in.FactorUnconfined = 0.45;
    in.hcX = 50;
    in.hcY = 40;
    in.bjX = in.bjEX = 45;
    in.bjY = in.bjEY = 35;
    in.fck = 250;
    in.fcd = 170;
    in.fyk = 4200;
    in.fyd = 3652;
    in.Area = 2000;
    in.AsX = 20;
    in.AsY = 10;
    in.VcolX = 5;
    in.VcolY = 3;
    return in;
}

TEST(JointShearOf, TheFactorAndLimitOfEachCode) {
    const double root = std::sqrt(250.0), root10 = 5;
    const struct {
        int code, nx, ny;
        bool confined;
        double gx, gy, vx, vy;
    } cases[] = {
        // TBDY 2018, confined: 1.7 x 45 x 50 x 5 / 100 = 191.25 t.
        {6, 2, 2, true, 1.7, 1.7, 191.25, 1.7 * 35 * 40 * root10 / 100},
        {6, 1, 1, false, 1.0, 1.0, 45 * 50 * root10 / 100, 35 * 40 * root10 / 100},
        // IBC 2015 unconfined: three beams take 1.2 both ways; one and one keep 1.0.
        {8, 2, 1, false, 1.2, 1.2, 1.2 * 45 * 50 * root10 / 100, 1.2 * 35 * 40 * root10 / 100},
        {9, 1, 1, false, 1.0, 1.0, 45 * 50 * root10 / 100, 35 * 40 * root10 / 100},
        // UBC 97: 5.3 confined, 3.2 in a direction of fewer than two beams.
        {3, 2, 1, true, 5.3, 3.2, 5.3 * 45 * 50 * root / 1000, 3.2 * 35 * 40 * root / 1000},
        // IRAN 2018: a single beam takes 0.72.
        {7, 1, 0, true, 0.72, 0.72, 0.72 * 45 * 50 * 10.197 * root10 / 1000, 0.72 * 35 * 40 * 10.197 * root10 / 1000},
        {7, 2, 2, true, 1.2, 1.2, 1.2 * 45 * 50 * 10.197 * root10 / 1000, 1.2 * 35 * 40 * 10.197 * root10 / 1000},
        // TDY 2007 and 1997: 0.6 x 45 x 50 x 170 / 1000 = 229.5 t confined.
        {5, 2, 2, true, 0.6, 0.6, 229.5, 0.6 * 35 * 40 * 170 / 1000.0},
        {1, 2, 1, false, 0.45, 0.45, 0.45 * 45 * 50 * 170 / 1000.0, 0.45 * 35 * 40 * 170 / 1000.0},
    };
    for (const auto& c : cases) {
        for (const JointShearRules& rules : {JointShearRules{}, PrintedJointShearRules}) {
            const JointShearResult r = JointShearOf(Joint(c.code, c.nx, c.ny, c.confined), rules);
            const std::string at = "code " + std::to_string(c.code) + " nx " + std::to_string(c.nx);
            EXPECT_NEAR(r.X.Gamma, c.gx, 1e-12) << at;
            EXPECT_NEAR(r.Y.Gamma, c.gy, 1e-12) << at;
            EXPECT_NEAR(r.X.Vmax, c.vx, 1e-6) << at;
            EXPECT_NEAR(r.Y.Vmax, c.vy, 1e-6) << at;
            // 0.00125 x 4200 x 20 - 5 = 100, 0.00125 x 4200 x 10 - 3 = 49.5.
            EXPECT_NEAR(r.X.Ve, 100, 1e-9) << at;
            EXPECT_NEAR(r.Y.Ve, 49.5, 1e-9) << at;
        }
    }
}

// TDY 1975 and SNIP: the printed chapter takes the fcd rule, the viewer has
// no capacity for them.
TEST(JointShearOf, TheCodesWithoutARuleOfTheirOwn) {
    for (const int code : {0, 4}) {
        const JointShearResult printed = JointShearOf(Joint(code, 2, 2, true), PrintedJointShearRules);
        EXPECT_NEAR(printed.X.Vmax, 229.5, 1e-9) << code;
        EXPECT_NEAR(printed.Y.Vmax, 0.6 * 35 * 40 * 170 / 1000.0, 1e-9) << code;
        const JointShearResult viewer = JointShearOf(Joint(code, 2, 2, false));
        EXPECT_EQ(viewer.X.Vmax, 0) << code;
        EXPECT_EQ(viewer.Y.Vmax, 0) << code;
        EXPECT_NEAR(viewer.X.Gamma, 0.45, 1e-12) << code;
    }
}

TEST(JointShearOf, BarForcesAndTheEurocodeRules) {
    // The bar force sums: 0.00125 x 90000 - 5 = 107.5.
    JointShearInput in = Joint(6, 2, 2, true);
    in.ForceSums = true;
    in.ForceX = in.ForceY = 90000;
    EXPECT_NEAR(JointShearOf(in).X.Ve, 107.5, 1e-9);
    EXPECT_NEAR(JointShearOf(in).Y.Ve, 109.5, 1e-9);
    // Eurocode, fck 300: eta = 0.6 x 0.88 = 0.528; a ratio above 0.999 eta is
    // cut to 0.527472; the demand 0.0012 x 3652 x 20 - 5 = 82.648 even with
    // the force sums; an interior joint 1.0, another 0.8.
    in = Joint(2, 2, 2, true);
    in.fck = 300;
    in.ForceSums = true;
    in.NX = 1000;  // 1000000 / (2000 x 170) = 2.94
    in.NY = 68;    // 0.2
    in.Interior = true;
    for (const JointShearRules& rules : {JointShearRules{}, PrintedJointShearRules}) {
        const JointShearResult r = JointShearOf(in, rules);
        EXPECT_NEAR(r.X.Eta, 0.528, 1e-12);
        EXPECT_NEAR(r.X.Nu, 0.527472, 1e-12);
        EXPECT_NEAR(r.Y.Nu, 0.2, 1e-6);
        EXPECT_NEAR(r.X.Ve, 82.648, 1e-9);
        EXPECT_NEAR(r.X.Vmax, 0.528 * 170 * std::sqrt(0.001) * 45 * 50 / 1000, 1e-9);
        EXPECT_NEAR(r.Y.Vmax, 0.528 * 170 * std::sqrt(1 - 0.2 / 0.528) * 35 * 40 / 1000, 1e-4);
    }
    in.Interior = false;
    EXPECT_NEAR(JointShearOf(in).X.Gamma, 0.8, 1e-12);
}

// A joint without a width (1000): the Eurocode rules take the column's
// dimension across the direction under both rule sets, the general rules
// only in print.
TEST(JointShearOf, AMissingJointWidth) {
    JointShearInput in = Joint(6, 2, 2, true);
    in.bjX = 1000;
    EXPECT_DOUBLE_EQ(JointShearOf(in).X.Bj, 1000);
    EXPECT_DOUBLE_EQ(JointShearOf(in, PrintedJointShearRules).X.Bj, 40);
    EXPECT_NEAR(JointShearOf(in, PrintedJointShearRules).X.Vmax, 1.7 * 40 * 50 * 5 / 100, 1e-9);
    in = Joint(2, 2, 2, true);
    in.bjEY = 1000;
    EXPECT_DOUBLE_EQ(JointShearOf(in).Y.Bj, 50);
    EXPECT_DOUBLE_EQ(JointShearOf(in, PrintedJointShearRules).Y.Bj, 50);
}

}  // namespace
}  // namespace engineering
