// The shear strength of a beam line's ends in the capacity-design shear
// check, under the viewer's and the printer's rules, worked by hand.

#include <gtest/gtest.h>

#include "engineering/design/beam_shear_strength.h"

namespace {

using engineering::BeamShearStrength;
using engineering::BeamShearStrengthInputs;
using engineering::BeamShearStrengthRules;

// C30 (300 kgf/cm2), S420 stirrups, factors 1.5 / 1.5 / 1.15, d = 56 cm at
// both ends, the beam 30 cm wide, its first span 25 and its last 35 cm; one
// pair of legs of 10 mm at 10 cm (the dense spacing below the span's 20).
BeamShearStrengthInputs Inputs() {
    BeamShearStrengthInputs in;
    in.fck = 300, in.ClassStrength = 300;
    in.ConcreteFactor = 1.5, in.TensileFactor = 1.5;
    in.StirrupStrength = 4200, in.SteelFactor = 1.15;
    in.ShareFactor = 1;
    in.dL = in.dR = 56;
    in.bw = 30, in.bwFirst = 25, in.bwLast = 35;
    in.StirrupSets = 1, in.StirrupDia = 10;
    in.Spacing = 20, in.DenseSpacing = 10;
    in.VgqL = in.VgqR = 10, in.VEL = in.VER = 3;
    return in;
}

constexpr BeamShearStrengthRules Viewer{true, false, 0}, Printer{false, true, 30};

// fctd = 1.106 · √300 / 1.5 = 12.77099, fcd = 200, fyd = 4200 / 1.15 = 3652.174;
// Asw = 2 · 0.00785 · 10² = 1.57 cm², Vw = 56 · 1.57 · 3652.174 / 10 / 1000 = 32.1099 t.
TEST(BeamShearStrength, EndWidthsOrTheBeamsOwnWidth) {
    const struct {
        const char* name;
        BeamShearStrengthRules rules;
        double VcL, VcR, VrmaxL, VrmaxR, VrL, VrR;
    } cases[] = {
        // 0.65 · 12.77099 · 25 · 56 / 1000 = 11.6216, with 35: 16.2702;
        // 0.22 · 200 · 25 · 56 / 1000 = 61.6, with 35: 86.24.
        {"viewer", Viewer, 11.6216, 16.2702, 61.6, 86.24, 11.6216 + 32.1099, 16.2702 + 32.1099},
        // 30 cm at both ends: Vc = 13.9459, Vrmax = 73.92.
        {"printer", Printer, 13.9459, 13.9459, 73.92, 73.92, 13.9459 + 32.1099, 13.9459 + 32.1099},
    };
    for (const auto& c : cases) {
        const BeamShearStrength v = engineering::BeamShearStrengthOf(Inputs(), c.rules);
        ASSERT_TRUE(v.Known) << c.name;
        EXPECT_NEAR(v.s, 10, 1e-12) << c.name;
        EXPECT_NEAR(v.fcd, 200, 1e-9) << c.name;
        EXPECT_NEAR(v.VwL, 32.1099, 1e-3) << c.name;
        EXPECT_NEAR(v.VcL, c.VcL, 1e-3) << c.name;
        EXPECT_NEAR(v.VcR, c.VcR, 1e-3) << c.name;
        EXPECT_NEAR(v.VrmaxL, c.VrmaxL, 1e-3) << c.name;
        EXPECT_NEAR(v.VrmaxR, c.VrmaxR, 1e-3) << c.name;
        EXPECT_NEAR(v.VrL, c.VrL, 1e-3) << c.name;
        EXPECT_NEAR(v.VrR, c.VrR, 1e-3) << c.name;
    }
}

TEST(BeamShearStrength, StrengthBasedLimitZeroSpacingAciAndTheConcreteShare) {
    // The strength-based codes: 0.85 · 10.197 · √(f / 10) · b · d / 1000; the
    // viewer on fck = 300 with 25 cm: 8.66745 · 5.477226 · 1400 / 1000 =
    // 66.4625; the printer on the class value 250 with 30 cm: 8.66745 · 5 ·
    // 1680 / 1000 = 72.8066.
    BeamShearStrengthInputs in = Inputs();
    in.StrengthBasedCode = true;
    in.ClassStrength = 250;
    EXPECT_NEAR(engineering::BeamShearStrengthOf(in, Viewer).VrmaxL, 66.4625, 1e-3);
    EXPECT_NEAR(engineering::BeamShearStrengthOf(in, Printer).VrmaxL, 72.8066, 1e-3);
    // No spacing: the viewer works nothing out, the printer takes 30 cm:
    // Vw = 56 · 1.57 · 3652.174 / 30 / 1000 = 10.7033.
    in = Inputs();
    in.Spacing = in.DenseSpacing = 0;
    EXPECT_FALSE(engineering::BeamShearStrengthOf(in, Viewer).Known);
    EXPECT_FALSE(engineering::BeamShearCheckPasses(engineering::BeamShearStrengthOf(in, Viewer), 0, 0));
    EXPECT_NEAR(engineering::BeamShearStrengthOf(in, Printer).VwL, 10.7033, 1e-3);
    // A dense spacing not below the span's: the span's 20 cm.
    in = Inputs();
    in.DenseSpacing = 20;
    EXPECT_DOUBLE_EQ(engineering::BeamShearStrengthOf(in, Viewer).s, 20);
    // ACI 318, the same under both rules: fyd = 4200 unfactored, Vc =
    // 0.5376 · √300 · 25 · 56 / 1000 = 13.0361, Vw = 87.92 · 4200 / 10 / 1000
    // = 36.9264, Vrmax = 2.2 · √300 · 25 · 56 / 1000 = 53.3472; the end: Vc =
    // 18.2505.
    in = Inputs();
    in.Aci = true;
    for (const BeamShearStrengthRules& r : {Viewer, Printer}) {
        const BeamShearStrength v = engineering::BeamShearStrengthOf(in, r);
        EXPECT_NEAR(v.fcd, 300, 1e-9);
        EXPECT_NEAR(v.VcL, 13.0361, 1e-3);
        EXPECT_NEAR(v.VcR, 18.2505, 1e-3);
        EXPECT_NEAR(v.VrmaxL, 53.3472, 1e-3);
        EXPECT_NEAR(v.VrL, 13.0361 + 36.9264, 1e-3);
    }
    // The earthquake shear at the end above half of the total (12 > 0.5 ·
    // 22) drops the concrete share at both ends.
    in = Inputs();
    in.VER = 12;
    const BeamShearStrength d = engineering::BeamShearStrengthOf(in, Viewer);
    EXPECT_EQ(d.VcL, 0);
    EXPECT_EQ(d.VcR, 0);
    EXPECT_NEAR(d.VrL, 32.1099, 1e-3);
    // Exactly half still keeps it: 10 = 0.5 · (10 + 10).
    in.VER = 10;
    EXPECT_GT(engineering::BeamShearStrengthOf(in, Viewer).VcR, 0);
}

TEST(BeamShearStrength, VerdictIsStrictAndTheLimitGoverns) {
    const BeamShearStrength v = engineering::BeamShearStrengthOf(Inputs(), Viewer);
    EXPECT_TRUE(engineering::BeamShearCheckPasses(v, v.VrL - 0.01, v.VrR - 0.01));
    EXPECT_FALSE(engineering::BeamShearCheckPasses(v, v.VrL, v.VrR - 0.01));  // Vr = Ve fails
    // A design shear above the section's limit 61.6 at the start.
    EXPECT_TRUE(engineering::BeamShearSectionTooSmall(v, 61.7, 0));
    EXPECT_FALSE(engineering::BeamShearSectionTooSmall(v, 61.6, 86.24));
}

}  // namespace
