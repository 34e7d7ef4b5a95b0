#include "engineering/design/panel_horizontal_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engineering::PanelBarOptions;
using engineering::PanelBarTable;
using engineering::PanelEndBarArea;
using engineering::PanelShearCapacity;
using engineering::PanelShearForces;
using engineering::PanelShearOptions;

PanelBarTable Bars() {
    PanelBarTable t;
    t.Count = 4;
    t.Diameter[1] = 8;
    t.Diameter[2] = 10;
    t.Diameter[3] = 12;
    t.Diameter[4] = 14;
    t.From12 = 3;
    return t;
}

TEST(PanelEndBarArea, DiameterAndSpacingChoice) {
    struct Row {
        const char* name;
        double A, dL, barFactor, minTie;
        float d;
        int s;
    };
    const Row rows[] = {
        // Nothing to carry: the thinnest allowed bar at the widest spacing.
        {"no demand", 0, 12, 15, 10, 10, 25},
        // 10 mm: 25, 20, 15 (33.0 < 33.0x); s = 10 is passed over with the
        // step 5, so 12 mm takes over: 24 and 23 give 26 and 28 bars, 21 gives 30.
        {"lap limit keeps 10", 33.0, 12, 15, 10, 12, 21},
        // dL 8 and factor 12: Int(9.7) = 9 lowers the narrowest spacing, so
        // 10 mm at 10 cm is tried: 62 bars, 48.7 cm².
        {"narrowest spacing from the lap", 33.0, 8, 12, 10, 10, 10},
        {"nothing carries it", 1e6, 12, 15, 10, 14, 10},
        {"every bar below the tie minimum", 5, 12, 15, 20, 14, 25},
    };
    for (const Row& r : rows) {
        PanelBarOptions o;
        o.WallTieSpacing = 25;
        o.ColumnMinTieSpacing = 10;
        o.TieSpacingBarFactor = r.barFactor;
        o.WallMinTieDiameter = r.minTie;
        const auto b = PanelEndBarArea(r.A, 3.0, r.dL, Bars(), o);
        EXPECT_EQ(b.Diameter, r.d) << r.name;
        EXPECT_EQ(b.Spacing, r.s) << r.name;
    }
}

TEST(PanelEndBarArea, ThreeMetresAtTwentyFiveCentimetresAreTwentySixBars) {
    // 26 bars of 8 mm carry 13.07 cm²; 42 of them (15 cm) 21.11 cm², less
    // than 21.5, and 26 of 10 mm 20.42 cm²: 10 mm at 20 cm (32 bars, 25.13).
    PanelBarOptions o;
    o.WallTieSpacing = 25;
    o.WallMinTieDiameter = 8;
    EXPECT_EQ(PanelEndBarArea(13.0, 3.0, 12, Bars(), o).Diameter, 8);
    const auto b = PanelEndBarArea(21.5, 3.0, 12, Bars(), o);
    EXPECT_EQ(b.Diameter, 10);
    EXPECT_EQ(b.Spacing, 20);
}

// A 25 x 300 cm panel along its second side: the y shears are its own.
PanelShearForces WallForces() {
    PanelShearForces f;
    f.AxialForce[1] = 50;
    f.AxialForce[2] = 20;
    f.AxialForce[11] = 30;
    f.ShearY[1] = 10;
    f.ShearY[2] = 4;
    f.ShearY[11] = 150;
    f.ShearX[9] = 1;
    return f;
}

PanelShearOptions Ultimate() {
    PanelShearOptions o;
    o.ConcreteStrength = 250;
    o.TieSteelStrength = 4200;
    o.SteelFactor = 1.15;
    o.ConcreteFactor = 1.5;
    o.TensionFactor = 1.5;
    o.WallMinWebRatio = 0.0025;
    return o;
}

TEST(PanelShearCapacity, UltimateStrengthAreasByCode) {
    // fctd = 1.106 x √250 / 1.5 = 11.66; Vc = 0.65 x fctd x 7500 = 56834 kg;
    // Vd = (10 + 4 + 150) t; Fyd = 3652; ρ = (Vd - Vc) / (0.25 x 10000 x 3 x
    // Fyd); A = 7500 ρ x 3 / 3. ACI: Vc with γ Nd / Ac, Nd = |N11| + N1 + N2
    // (100 t, or -100 t with the dead load in tension).
    struct Row {
        const char* name;
        bool aci;
        double shear11, N1;
        double area;
    };
    const Row rows[] = {
        {"concrete carries it: the minimum", false, 60, 50, 18.75},
        {"steel above the minimum", false, 150, 50, 29.3431},
        {"ACI in compression", true, 150, 50, 26.5822},
        {"ACI in tension", true, 150, -150, 26.6066},
    };
    for (const Row& r : rows) {
        PanelShearForces f = WallForces();
        f.ShearY[11] = r.shear11;
        f.AxialForce[1] = r.N1;
        PanelShearOptions o = Ultimate();
        o.Aci = r.aci;
        const auto res = PanelShearCapacity(25, 300, 3.0, 0, 0, f, o);
        EXPECT_NEAR(res.Area, r.area, 2e-3) << r.name;
        EXPECT_FLOAT_EQ(static_cast<float>(res.SectionArea), 7500.0f);
        EXPECT_NEAR(res.Fyd, 3652.17, 0.01);
    }
}

TEST(PanelShearCapacity, AllowableStressSumsTheShearOverTheLength) {
    // Vc = 0.25 x 1.106 x √100 x 7500 = 20737.5 kg; (164000 - Vc) x 3 /
    // (1600 x 3) = 89.54 cm², the same as the ultimate rule with that steel.
    PanelShearForces f = WallForces();
    PanelShearOptions o;
    o.Ultimate = false;
    o.ConcreteStrength = 100;
    o.TieSteelStrength = 1600;
    EXPECT_NEAR(PanelShearCapacity(25, 300, 3.0, 0, 0, f, o).Area, 89.5391, 1e-3);
    // The concrete carries it: the minimum 0.0025 x 7500 / 3 = 6.25 cm² per
    // metre over 3 m, 18.75 cm², as the ultimate rule's 7500 x 0.0025 x 3 / 3.
    f.ShearY[11] = 5;
    EXPECT_NEAR(PanelShearCapacity(25, 300, 3.0, 0, 0, f, o).Area, 18.75, 1e-5);
    // No tie steel strength: only the minimum.
    f.ShearY[11] = 150;
    o.TieSteelStrength = 0;
    EXPECT_NEAR(PanelShearCapacity(25, 300, 3.0, 0, 0, f, o).Area, 18.75, 1e-5);
}

TEST(PanelShearCapacity, GoverningShearOfTheEnvelopeAndTheSeismicDesign) {
    struct Row {
        const char* name;
        double factorOption, f1, f2, wallShear;
        std::int32_t bits;
        double slope;
        std::int32_t mask;
        double Vd;  // t
    };
    // Own direction: |10 + 4| + |-70| = 84 from case 12; R / 2 = 4.
    const Row rows[] = {
        {"envelope only", 0, 2, 1.5, 0, 0, 0, 0, 84},
        {"no seismic design ran", 1, 0, 0, 0, 0, 0, 0, 84},
        // Va = 3 x 84 = 252 below Vb = 14 + 4 x 70 = 294.
        {"amplified", 1, 2, 1.5, 0, 0, 0, 0, 252},
        // Va = 10 x 84 = 840 lowered to Vb = 294.
        {"capped by the behaviour factor", 1, 5, 2, 0, 0, 0, 0, 294},
        // Q / 2 = 350 raises Vb with the option bit only.
        {"wall shear raises the cap", 1, 5, 2, 700, 2, 0, 0, 350},
        {"wall shear without the bit", 1, 5, 2, 700, 0, 0, 0, 294},
        // 30 % of the other direction's |20| on a 10° axis: Va = 84 + 6,
        // Vb = 294 + 4 x 6.
        {"orthogonal share on a skew axis", 1, 1, 1, 0, 0, std::tan(10 * std::numbers::pi / 180), 2, 90},
        {"straight axis: no share", 1, 1, 1, 0, 0, 0, 2, 84},
        {"share forced by the mask", 1, 1, 1, 0, 0, 0, 128, 90},
    };
    for (const Row& r : rows) {
        PanelShearForces f = WallForces();
        f.ShearY[11] = 60;
        f.ShearY[12] = -70;
        f.ShearY[17] = 500;  // outside the envelope's cases
        f.ShearX[9] = 1;
        f.ShearX[10] = -20;
        f.BehaviourX = f.BehaviourY = 8;
        f.AxisSlope = r.slope;
        f.WallShear = r.wallShear;
        PanelShearOptions o = Ultimate();
        o.WallShearFactorOption = r.factorOption;
        o.WallShearOptionBits = r.bits;
        o.OrthogonalEffectMask = r.mask;
        const auto res = PanelShearCapacity(25, 300, 3.0, r.f1, r.f2, f, o);
        EXPECT_NEAR(res.Vd, r.Vd * 1000, 1e-6) << r.name;
    }
}

TEST(PanelShearCapacity, SquarePanelTakesTheLargerDirectionTheSecondOnATie) {
    PanelShearForces f;
    f.ShearX[9] = 30;
    f.ShearY[11] = 20;
    f.AxialForce[9] = 7;
    f.AxialForce[11] = 3;
    PanelShearOptions o = Ultimate();
    auto r = PanelShearCapacity(100, 100, 3, 0, 0, f, o);
    EXPECT_DOUBLE_EQ(r.Vd, 30000);
    EXPECT_DOUBLE_EQ(r.Nd, 7);
    f.ShearY[11] = 30;
    r = PanelShearCapacity(100, 100, 3, 0, 0, f, o);
    EXPECT_DOUBLE_EQ(r.Nd, 3);
}

TEST(PanelShearCapacity, DegenerateSectionsGiveNoDivisionByZero) {
    PanelShearForces f = WallForces();
    PanelShearOptions o = Ultimate();
    EXPECT_EQ(PanelShearCapacity(0, 0, 3, 0, 0, f, o).Area, 0);
    o.TieSteelStrength = 0;
    // Without steel strength the minimum ratio stands.
    EXPECT_NEAR(PanelShearCapacity(25, 300, 3, 0, 0, f, o).Area, 18.75, 1e-4);
    EXPECT_TRUE(std::isfinite(PanelShearCapacity(25, 300, 3, 0, 0, f, o).Area));
}

}  // namespace
