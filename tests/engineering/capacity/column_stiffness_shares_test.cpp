#include "engineering/capacity/column_stiffness_shares.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Section terms worked by hand, each under the viewer's and the printed
// rules (the two turns agree to 1e-8 of a radian, below what the terms show).
// 30 x 60: A = 0.3 · 0.6 = 0.18 m², Ix = 0.3³ · 0.6 / 12 = 0.00135 m⁴,
// Iy = 0.6³ · 0.3 / 12 = 0.0054 m⁴. Turned 30°: I1 = 0.00135 · 0.8660254 +
// 0.0054 · 0.5 = 0.0038691343, I2 = 0.00135 · 0.5 + 0.0054 · 0.8660254 =
// 0.0053515372. A 50 cm circle with a 30 cm hole: A = π (0.25 − 0.09) / 4 =
// 0.12566371, I = π (0.0625 − 0.0081) / 64 = 0.0026703538; a "hole" as wide
// as the circle leaves it solid: π · 0.25 / 4 = 0.19634954, π · 0.0625 / 64 =
// 0.0030679616. A 50 cm circle with a 45 cm hole keeps it here (0 < 45 < 50),
// though its capacity curve is a solid one (45 + 10 is not below 50): A =
// π (0.25 − 0.2025) / 4 = 0.037306413, I = π (0.0625 − 0.04100625) / 64 =
// 0.0010550720.
TEST(ColumnStiffnessShares, SectionTermsUnderBothRuleSets) {
    struct Case {
        const char* name;
        int kind;
        double b, h, angle;
        double A, I1, I2;
    } cases[] = {
        {"rectangle", 1, 30, 60, 0, 0.18, 0.00135, 0.0054},
        {"rectangle turned 30", 1, 30, 60, 30, 0.18, 0.0038691343, 0.0053515372},
        {"rectangle turned 90 changes its axes", 1, 30, 60, 90, 0.18, 0.0054, 0.00135},
        {"another kind is not turned", 4, 30, 60, 30, 0.18, 0.00135, 0.0054},
        {"hollow circle", 2, 50, 30, 0, 0.12566371, 0.0026703538, 0.0026703538},
        {"circle with a hole as wide", 2, 50, 50, 0, 0.19634954, 0.0030679616, 0.0030679616},
        {"circle with a hole 5 cm narrower", 2, 50, 45, 0, 0.037306413, 0.0010550720, 0.0010550720},
    };
    for (const ColumnStiffnessRules& rules : {ScreenStiffnessRules, PrintedStiffnessRules})
        for (const Case& c : cases) {
            const ColumnStiffnessTerms t = ColumnSectionStiffnessTerms(c.kind, c.b, c.h, c.angle, rules);
            EXPECT_NEAR(t.A, c.A, 1e-8) << c.name;
            EXPECT_NEAR(t.I1, c.I1, 1e-9) << c.name;
            EXPECT_NEAR(t.I2, c.I2, 1e-9) << c.name;
        }
    // The rules' own turns: π/4 exactly on screen, 45 / 57.29578 in print.
    EXPECT_DOUBLE_EQ(45 / ScreenStiffnessRules.DegreesPerRadian, 3.14159265358979323846 / 4);
    EXPECT_DOUBLE_EQ(PrintedStiffnessRules.DegreesPerRadian, 57.29578);
    // Turned 90°: exactly π/2 on screen, so I1 is the 0.0054 of the other
    // axis (cos π/2 = 6e-17); in print 90 / 57.29578 falls short of π/2 by
    // 1.3349e-8 rad, and I1 keeps 0.00135 × 1.3349e-8 = 1.802e-11 of Ix.
    EXPECT_NEAR(ColumnSectionStiffnessTerms(1, 30, 60, 90, ScreenStiffnessRules).I1 - 0.0054, 0, 1e-15);
    EXPECT_NEAR(ColumnSectionStiffnessTerms(1, 30, 60, 90, PrintedStiffnessRules).I1 - 0.0054, 1.802e-11, 1e-14);
    // A polygon outline's area in cm² and second moments already over 10⁴.
    const ColumnStiffnessTerms p = PolygonStiffnessTerms(1800, 13.5, 54);
    EXPECT_NEAR(p.A, 0.18, 1e-12);
    EXPECT_NEAR(p.I1, 0.00135, 1e-12);
    EXPECT_NEAR(p.I2, 0.0054, 1e-12);
}

// 30 x 60 linked to 30 x 30 (A 0.09, I 0.000675), equal moduli and heights:
// axial 0.18 / 0.27 = 2/3, X 0.00135 / 0.002025 = 2/3, Y 0.0054 / 0.006075 =
// 0.8888889; the linked column the rest. Twice the height halves E·A/h.
TEST(ColumnStiffnessShares, ThePairSharesAddUpToOne) {
    const ColumnStiffnessTerms deep{0.18, 0.00135, 0.0054}, square{0.09, 0.000675, 0.000675};
    struct Case {
        const char* name;
        double e1, h1, e2, h2;
        float axial, x, y;
    } cases[] = {
        {"deep and square", 300000, 3, 300000, 3, 2.0f / 3, 2.0f / 3, 0.8888889f},
        {"the deep one twice as tall", 300000, 6, 300000, 3, 0.5f, 0.5f, 0.8f},
        {"the square one without modulus", 300000, 3, 0, 3, 1, 1, 1},
        // No height: the share is undefined, the pair splits evenly (the
        // viewer measured such a column over 1 m, the printer gave it none).
        {"no height", 300000, 0, 300000, 3, 0.5f, 0.5f, 0.5f},
        {"neither has a modulus", 0, 3, 0, 3, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        ColumnPairShares own, linked;
        ColumnPairStiffnessShares(deep, c.e1, c.h1, square, c.e2, c.h2, own, linked);
        EXPECT_NEAR(own.Axial, c.axial, 1e-6) << c.name;
        EXPECT_NEAR(own.BendingX, c.x, 1e-6) << c.name;
        EXPECT_NEAR(own.BendingY, c.y, 1e-6) << c.name;
        EXPECT_NEAR(own.Axial + linked.Axial, 1, 1e-6) << c.name;
        EXPECT_NEAR(own.BendingX + linked.BendingX, 1, 1e-6) << c.name;
        EXPECT_NEAR(own.BendingY + linked.BendingY, 1, 1e-6) << c.name;
    }
    // Without a linked column a column keeps all of it.
    const ColumnPairShares alone;
    EXPECT_EQ(alone.Axial, 1.0f);
    EXPECT_EQ(alone.BendingX, 1.0f);
    EXPECT_EQ(alone.BendingY, 1.0f);
}

}  // namespace
}  // namespace engineering
