#include "engineering/design/rect_interaction_curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engineering::CurveMaterials;
using engineering::RectangularInteractionCurve;

// 30 x 50, four 20 mm bars 20 cm either side of the centre.
const std::vector<engineering::CurveBar> FourBars = {{20, 20}, {20, 20}, {-20, 20}, {-20, 20}};

CurveMaterials Ultimate() {
    CurveMaterials m;
    m.Fcd = 200;
    m.Fyd = 3650;
    return m;
}

TEST(RectangularInteractionCurve, HandWorkedPoints) {
    const auto c = RectangularInteractionCurve(50, 30, FourBars, Ultimate());
    const double bar = 400 / 127.38;
    EXPECT_NEAR(c.N[1], 0.85 * 200 * 1500 + 3650 * 4 * bar, 1e-6);
    EXPECT_NEAR(c.N[1], 300847, 0.5);
    EXPECT_NEAR(c.N[41], -45847, 0.5);
    EXPECT_EQ(c.M[41], 0);
    // Step 20: c = 95 - 20 x 2.375 + 0.5 = 48, block 40.8 cm at 0.85 fcd;
    // the top bars yield, the bottom ones carry 6000 x (1 - 45 / 48) = 375.
    const double Fc = 0.85 * 200 * 40.8 * 30;
    EXPECT_NEAR(c.N[21], Fc + 2 * bar * 3650 + 2 * bar * 375, 1e-6);
    EXPECT_NEAR(c.M[21], Fc * (25 - 20.4) + 2 * bar * 3650 * 20 - 2 * bar * 375 * 20, 1e-4);
}

TEST(RectangularInteractionCurve, CapacitiesOnTheCurve) {
    const auto c = RectangularInteractionCurve(50, 30, FourBars, Ultimate());
    EXPECT_NEAR(engineering::CurveMomentAt(c, c.N[21]), c.M[21], 1e-6);
    const double mid = (c.N[21] + c.N[22]) / 2;
    EXPECT_NEAR(engineering::CurveMomentAt(c, mid), (c.M[21] + c.M[22]) / 2, 1e-6);
    EXPECT_EQ(engineering::CurveMomentAt(c, c.N[1] + 1), 0);
    EXPECT_EQ(engineering::CurveMomentAt(c, c.N[41] - 1), 0);
}

TEST(RectangularInteractionCurve, UnreinforcedSection) {
    CurveMaterials m = Ultimate();
    m.Unreinforced = true;
    const auto c = RectangularInteractionCurve(50, 30, FourBars, m);
    EXPECT_NEAR(c.N[1], 300000, 1e-9);
    EXPECT_NEAR(c.N[2], 285000, 1e-9);
    EXPECT_NEAR(c.N[21], 0, 1e-9);
    EXPECT_NEAR(c.M[21], 2500000, 1e-6);
    EXPECT_NEAR(c.N[41], -300000, 1e-9);
    EXPECT_EQ(c.M[41], 0);
}

TEST(RectangularInteractionCurve, AllowableStressBlockAndExistingBars) {
    CurveMaterials m = Ultimate();
    m.Ultimate = false;
    const auto c = RectangularInteractionCurve(50, 30, {}, m);
    // c = 93.125 > h: trapezoid from 200 to 200 x 43.125 / 93.125.
    const double s2 = 200 * 43.125 / 93.125;
    EXPECT_NEAR(c.N[2], (200 + s2) * 50 * 30 / 2, 1e-6);
    EXPECT_NEAR(c.N[1], 200 * 1500, 1e-9);
    // Corrosion 10 % and 20 % missing: 0.72 of every bar.
    CurveMaterials e = Ultimate();
    e.AreaFactor = 0.72;
    const auto r = RectangularInteractionCurve(50, 30, FourBars, e);
    EXPECT_NEAR(r.N[41], -0.72 * 4 * 400 / 127.38 * 3650, 1e-6);
}

}  // namespace

namespace {

using engineering::CurveMaterialValues;
using engineering::RectangularCurveMaterials;

// Concrete of 250 with a factor 1.5, steel of 4200 with 1.15, ultimate design.
CurveMaterialValues Project() {
    CurveMaterialValues v;
    v.ConcreteStrength = 250;
    v.SteelStrength = 4200;
    v.ConcreteFactor = 1.5;
    v.SteelFactor = 1.15;
    v.SteelClass = 2;
    v.ExistingRebarMode = 1;
    v.MaterialIndex = 1;
    v.ProjectConcreteStrength = 300;
    return v;
}

TEST(RectangularCurveMaterials, DesignStrengthsSteelModulusAndUnreinforcedClasses) {
    CurveMaterialValues v = Project();
    auto m = RectangularCurveMaterials(v);
    EXPECT_NEAR(m.Fcd, 250 / 1.5, 1e-9);
    EXPECT_NEAR(m.Fyd, 4200 / 1.15, 1e-9);
    EXPECT_TRUE(m.Ultimate);
    EXPECT_FALSE(m.Unreinforced);
    EXPECT_EQ(m.Es, 2000000);
    EXPECT_EQ(m.AreaFactor, 1);
    // Allowable stress design: the steel keeps its stress, the concrete its factor.
    v.DesignMethod = 0;
    m = RectangularCurveMaterials(v);
    EXPECT_EQ(m.Fyd, 4200);
    EXPECT_NEAR(m.Fcd, 250 / 1.5, 1e-9);
    EXPECT_FALSE(m.Ultimate);
    // The special steel of class 5 brings its modulus when both its values are given.
    v = Project();
    v.SteelClass = 5;
    v.SpecialSteelStrength = 5000;
    v.SpecialSteelModulus = 550000;
    EXPECT_EQ(RectangularCurveMaterials(v).Es, 550000);
    v.SpecialSteelStrength = 0;
    EXPECT_EQ(RectangularCurveMaterials(v).Es, 2000000);
    v.SpecialSteelStrength = 5000;
    v.SteelClass = 4;
    EXPECT_EQ(RectangularCurveMaterials(v).Es, 2000000);
    for (int steel : {6, 8, 10}) {
        v.SteelClass = steel;
        EXPECT_TRUE(RectangularCurveMaterials(v).Unreinforced) << steel;
    }
    v.SteelClass = 11;
    EXPECT_FALSE(RectangularCurveMaterials(v).Unreinforced);
}

TEST(RectangularCurveMaterials, ExistingMemberRules) {
    struct Case {
        const char* what;
        double corrosion, columnMissing, wallMissing;
        int wall, mode, material, linked, linkedMaterial, bit2;
        double factor, fcd;
    };
    const Case cases[] = {
        {"actual strengths, nothing lost", 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 250},
        {"corrosion and missing column bars", 10, 20, 50, 0, 1, 1, 0, 0, 0, 0.72, 250},
        {"a wall-like member takes the wall's share", 10, 20, 50, 1, 1, 1, 0, 0, 0, 0.45, 250},
        {"corrosion alone", 10, 0, 0, 0, 1, 1, 0, 0, 0, 0.9, 250},
        {"the existing-bar mode off", 10, 20, 0, 0, 0, 1, 0, 0, 0, 1, 250},
        {"a member of the project's material", 10, 20, 0, 0, 1, 0, 0, 0, 0, 1, 250},
        {"linked to a new member: 0.9 of its concrete", 0, 0, 0, 0, 1, 1, 7, 0, 0, 1, 270},
        {"linked to an existing member", 0, 0, 0, 0, 1, 1, 7, 1, 0, 1, 250},
        {"linked, in a risky-building assessment", 0, 0, 0, 0, 1, 1, 7, 0, 1, 1, 250},
        {"linked, the existing-bar mode off", 0, 0, 0, 0, 0, 1, 7, 0, 0, 1, 250},
    };
    for (const Case& c : cases) {
        CurveMaterialValues v = Project();
        v.Existing = true;
        v.CorrosionPercent = c.corrosion;
        v.ColumnMissingPercent = c.columnMissing;
        v.WallMissingPercent = c.wallMissing;
        v.WallSection = c.wall;
        v.ExistingRebarMode = c.mode;
        v.MaterialIndex = c.material;
        v.LinkedMember = c.linked;
        v.LinkedMaterialIndex = c.linkedMaterial;
        v.AssessmentBit2 = c.bit2;
        const auto m = RectangularCurveMaterials(v);
        EXPECT_NEAR(m.AreaFactor, c.factor, 1e-12) << c.what;
        EXPECT_NEAR(m.Fcd, c.fcd, 1e-9) << c.what;
        EXPECT_EQ(m.Fyd, 4200) << c.what;
    }
    // The project's concrete is raised only where it is stronger.
    CurveMaterialValues v = Project();
    v.Existing = true;
    v.LinkedMember = 7;
    v.ProjectConcreteStrength = 250;
    EXPECT_EQ(RectangularCurveMaterials(v).Fcd, 250);
    // Not an existing member: nothing of the above applies.
    v = Project();
    v.CorrosionPercent = 10;
    v.LinkedMember = 7;
    const auto m = RectangularCurveMaterials(v);
    EXPECT_EQ(m.AreaFactor, 1);
    EXPECT_NEAR(m.Fcd, 250 / 1.5, 1e-9);
}

}  // namespace

// The viewer's curves and the printed chapters' curves of the same section:
// the depths step from 1.9·h to the last point, or from 1.2·h stopping one
// short of the tension end. 30 x 50, four 20 mm bars, fcd 200, fyd 3650,
// ultimate strength (steel stress 6000 (c - d) / c, d = 25 - x).
TEST(RectangularInteractionCurve, DepthStepsOfBothRuleSets) {
    const double bar = 400 / 127.38, whole = 0.85 * 200 * 50 * 30, tension = -4 * bar * 3650;
    const struct {
        const char* name;
        engineering::InteractionCurveRules rules;
        double N2, N40;
    } cases[] = {
        // c = 95 - 2.375 + 0.5 = 93.125: the whole section at 0.85 fcd, the
        // top bars yield, the bottom ones 6000 x 48.125 / 93.125; point 40:
        // c = 95 - 39 x 2.375 + 0.5 = 2.875, block 2.44375 cm, all bars -fyd.
        {"viewer", {}, whole + 2 * bar * 3650 + 2 * bar * 6000 * 48.125 / 93.125,
         0.85 * 200 * 0.85 * 2.875 * 30 + tension},
        // c = 60 - 1.5 + 0.5 = 59: the bottom bars 6000 x 14 / 59; point 40:
        // c = 60 - 39 x 1.5 + 0.5 = 2, block 1.7 cm.
        {"printed", engineering::PrintedInteractionCurveRules,
         whole + 2 * bar * 3650 + 2 * bar * 6000 * 14 / 59, 0.85 * 200 * 1.7 * 30 + tension},
    };
    for (const auto& c : cases) {
        const auto curve = RectangularInteractionCurve(50, 30, FourBars, Ultimate(), c.rules);
        EXPECT_NEAR(curve.N[1], whole + 4 * bar * 3650, 1e-6) << c.name;
        EXPECT_NEAR(curve.N[2], c.N2, 1e-6) << c.name;
        EXPECT_NEAR(curve.M[2], 2 * bar * 3650 * 20 - (c.N2 - whole - 2 * bar * 3650) * 20, 1e-4) << c.name;
        EXPECT_NEAR(curve.N[40], c.N40, 1e-6) << c.name;
        EXPECT_NEAR(curve.N[41], tension, 1e-6) << c.name;
        EXPECT_EQ(curve.M[41], 0) << c.name;
    }
}

// A segment whose force step vanishes only in single precision: the viewer
// keeps the segment's first moment, the printed chapters interpolate.
TEST(RectangularInteractionCurve, AFlatSegmentInEitherPrecision) {
    engineering::InteractionCurve c;
    c.N[1] = 2e-300;
    c.N[2] = 1e-300;
    for (int i = 3; i <= 41; ++i) c.N[i] = -i;
    c.TensionLimit = c.N[41];
    c.M[2] = 10;
    EXPECT_EQ(engineering::CurveMomentAt(c, 1.5e-300), 0);
    EXPECT_NEAR(engineering::CurveMomentAt(c, 1.5e-300, engineering::PrintedInteractionCurveRules), 5, 1e-9);
}

// A curve falling by 10 per point from N1 = 400 to N41 = 0 with moments
// M_k = k, but 0 at the pure-tension end. Worked by hand: at 395, segment 1:
// 1 + (395 − 400) · (2 − 1) / (390 − 400) = 1.5 under both rules; at 5,
// between the last two points, print reads segment 40: 40 + (5 − 10) ·
// (0 − 40) / (0 − 10) = 20, the screen stops at segment 39 and takes its
// line on: 39 + (5 − 20) · (40 − 39) / (10 − 20) = 40.5.
TEST(CurvePointsMomentAt, BothReadingRules) {
    std::array<double, 42> N{}, M{};
    for (int k = 1; k <= 41; ++k) {
        N[static_cast<std::size_t>(k)] = 400 - 10.0 * (k - 1);
        M[static_cast<std::size_t>(k)] = k;
    }
    M[41] = 0;
    struct Case {
        double force, screen, print;
    } cases[] = {{395, 1.5, 1.5}, {400, 1, 1}, {200, 21, 21}, {5, 40.5, 20}, {0, 41, 0}, {401, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(engineering::CurvePointsMomentAt(N, M, c.force, engineering::ScreenCurveReading), c.screen, 1e-9) << c.force;
        EXPECT_NEAR(engineering::CurvePointsMomentAt(N, M, c.force, engineering::PrintedCurveReading), c.print, 1e-9) << c.force;
    }
    // A flat last segment (N40 = N41 = 10) takes its first point's moment.
    N[41] = N[40];
    EXPECT_NEAR(engineering::CurvePointsMomentAt(N, M, 10, engineering::PrintedCurveReading), 40, 1e-9);
}
