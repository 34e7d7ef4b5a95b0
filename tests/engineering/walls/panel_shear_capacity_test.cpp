// The shear capacity of a panel's web under ACI 318 and the other codes,
// with and without the section limit of the codes with Sds, worked by hand.

#include "engineering/walls/panel_shear_capacity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

// A 25 × 300 cm web (Ach = 7500 cm²) with ø8 horizontal bars every 20 cm on
// both faces over 2 × 300 = 600 cm: Ash = 0.5024 cm², fyd = 3650,
// Vs = 0.5024 × 600 / 20 × 3650 / 1000 = 55.0128 t.
PanelShearInputs Web() {
    PanelShearInputs in;
    in.Area = 7500;
    in.Length = 300;
    in.BarDiameter = 8;
    in.Spacing = 20;
    in.Fyd = 3650;
    in.Ft = 10;
    in.Fcd = 170;
    in.Fck = 250;
    return in;
}

TEST(PanelShearCapacity, EachCodesTermsWorkedByHand) {
    struct Case {
        const char* name;
        bool aci, sqrtLimit;
        double length;
        double vc, vs, vr, vmax;
    };
    const double root = std::sqrt(250.0);
    const Case cases[] = {
        // 0.65 × 10 × 7500 / 1000 = 48.75; limit 0.22 × 170 × 7500 / 1000 = 280.5.
        {"other codes", false, false, 300, 48.75, 55.0128, 103.7628, 280.5},
        // The codes with Sds: 0.85 × 10.197 × √(250 / 10) × 7.5 = 325.0294.
        {"codes with Sds", false, true, 300, 48.75, 55.0128, 103.7628, 325.029375},
        // 2 × 300.25 = 600.5 cm of face rounds to the even 600.
        {"half centimetre of face", false, false, 300.25, 48.75, 55.0128, 103.7628, 280.5},
        // ACI 318, ft = √250 = 15.8114, Nu = 70 t, φ = 0.75:
        // Vc = 0.5376 × 15.8114 × 7.5 × (1 + 70 / 7500 / 0.14) = 68.0016,
        // Vr = 0.75 × (68.0016 + 55.0128) = 92.2608, Vmax = 2.2 × 15.8114 × 7.5 = 260.8879.
        {"ACI 318", true, false, 300, 68.00161880426083, 55.0128, 92.26081410319563, 260.88790696389134},
    };
    for (const Case& c : cases) {
        PanelShearInputs in = Web();
        in.Aci = c.aci;
        in.SqrtLimit = c.sqrtLimit;
        in.Length = c.length;
        if (c.aci) {
            in.Ft = root;
            in.GravityAxial = 70;
            in.Phi = 0.75;
        }
        const PanelShearCapacity v = PanelShearCapacityOf(in);
        EXPECT_NEAR(v.Vc, c.vc, 1e-9) << c.name;
        EXPECT_NEAR(v.Vs, c.vs, 1e-9) << c.name;
        EXPECT_NEAR(v.Vr, c.vr, 1e-9) << c.name;
        EXPECT_NEAR(v.Vmax, c.vmax, 1e-9) << c.name;
    }
}

TEST(PanelShearCapacity, TheDesignShearOfEitherSignWithinCapacityAndLimit) {
    const PanelShearCapacity v = PanelShearCapacityOf(Web());  // Vr 103.7628, Vmax 280.5
    EXPECT_TRUE(PanelShearPasses(v, 103.7628));
    EXPECT_TRUE(PanelShearPasses(v, -103.7));
    EXPECT_FALSE(PanelShearPasses(v, -104));
    PanelShearCapacity limited = v;
    limited.Vmax = 90;
    EXPECT_FALSE(PanelShearPasses(limited, 95));
}

}  // namespace
}  // namespace engineering
