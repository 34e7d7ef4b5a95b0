// The confinement share of the column shear design by the rules the shape
// word switches on (bits 1 and 4 rectangles, 2 and 8 circles), and the
// length a circle's tie demand is spread over.

#include <gtest/gtest.h>

#include "engineering/design/column_shear.h"

namespace {

// fck 250 and fyk 4200 kg/cm², cover 3 cm (core cover 1.5), 3 m high, no
// shear, 200 t seismic axial force (so the ratio is not cut to two thirds).
// The minimum ratio 0.001 takes the confinement share: ρ = 0.35 ρc + 0.65 x
// 0.001, and the demand value is Ac ρ L / d_l.
// - 40 x 40: Ac 1600, core 37 x 37 = 1369, d_l 0.4 m.
//   area rule (bit 1): 0.3 (1600 / 1369 - 1) 250 / 4200 = 0.0030131;
//   strength rule (bit 4): 0.075 x 250 / 4200 = 0.0044643; otherwise 0.0025
//   and 0.002.
// - circle of 60: Ac = 3600 π / 4 = 2827.433, core 57² x 3.14 / 4 = 2550.465;
//   area rule (bit 2): 0.45 (2827.433 / 2550.465 - 1) 250 / 4200 = 0.0029088;
//   strength rule (bit 8): 0.12 x 250 / 4200 = 0.0071429; otherwise 0.0025.
//   The tie runs round the circle: d_l = 3.14 x 0.6 = 1.884 m.
TEST(ColumnShearConfinement, RulesOfTheShapeWord) {
    const double fr = 250.0 / 4200.0;
    const double rectArea = 0.3 * (1600.0 / 1369.0 - 1) * fr, rectStrength = 0.075 * fr;
    const double circleAc = 3600 * 3.14159265358979 / 4, circleAck = 57.0 * 57.0 * 3.14 / 4;
    const double circleArea = 0.45 * (circleAc / circleAck - 1) * fr, circleStrength = 0.12 * fr;
    const auto rect = [](double rhoC) { return 1600 * (0.35 * rhoC + 0.65 * 0.001) * 3 / 0.4; };
    const auto circle = [&](double rhoC) { return circleAc * (0.35 * rhoC + 0.65 * 0.001) * 3 / 1.884; };
    struct Row {
        const char* name;
        std::int32_t shape, mask;
        double rhoC, expected;
    };
    const Row rows[] = {
        {"rectangle, no rule", 1, 0, 0.0025, rect(0.0025)},
        {"rectangle, area rule", 1, 1, rectArea, rect(rectArea)},
        {"rectangle, strength rule", 1, 4, rectStrength, rect(rectStrength)},
        {"rectangle, both rules", 1, 5, rectStrength, rect(rectStrength)},
        {"rectangle, the circles' bits", 1, 10, 0.0025, rect(0.0025)},
        {"circle, no rule", 2, 0, 0.0025, circle(0.0025)},
        {"circle, area rule", 2, 2, circleArea, circle(circleArea)},
        {"circle, both rules", 2, 10, circleStrength, circle(circleStrength)},
        {"circle, the rectangles' bits", 2, 5, 0.0025, circle(0.0025)},
    };
    for (const Row& r : rows) {
        engineering::ColumnShearInput in;
        in.Shape = r.shape;
        in.SideB = r.shape == 2 ? 60 : 40;
        in.SideH = r.shape == 2 ? 0 : 40;
        in.Height = 3;
        in.fck = 250;
        in.fyk = 4200;
        in.SeismicAxialForceX = 200;
        in.ConfinementShapeMask = r.mask;
        const auto res = engineering::ColumnShearDesign(in, engineering::ShearDemand{});
        EXPECT_TRUE(res.ConfinementRan) << r.name;
        EXPECT_NEAR(res.ConfinementRatio, r.rhoC, 1e-7) << r.name;
        EXPECT_NEAR(res.DesignCheckValue, r.expected, 1e-6) << r.name;
    }
}

// Limited ductility under the newer codes halves the rules: kc 0.5. On the
// 40 x 40 with both rules: the area rule 0.5 x 0.0030131 = 0.0015066, the
// strength rule ρc = 0.5 x 0.075 x 250 / 4200 = 0.0022321, the larger;
// the minimum is 0.002, so ρ = 0.35 x 0.0022321 + 0.65 x 0.002 = 0.0020812
// and the demand 1600 x 0.0020812 x 3 / 0.4 = 24.975.
TEST(ColumnShearConfinement, LimitedDuctilityHalvesTheRules) {
    engineering::ColumnShearInput in;
    in.SideB = in.SideH = 40;
    in.Height = 3;
    in.fck = 250;
    in.fyk = 4200;
    in.SeismicAxialForceX = 200;
    in.SeismicCodeIndex = 6;
    in.ConfinementShapeMask = 5;
    const auto res = engineering::ColumnShearDesign(in, engineering::ShearDemand{});
    EXPECT_NEAR(res.ConfinementRatio, 0.5 * 0.075 * 250 / 4200, 1e-9);
    EXPECT_NEAR(res.DesignCheckValue, 1600 * (0.35 * 0.5 * 0.075 * 250 / 4200 + 0.65 * 0.002) * 3 / 0.4, 1e-9);
}

// A circle with a panel end forms no confinement share, and its demand is
// spread over its diameter: Ac x 0.001 x 3 / 0.6 = 14.137; the same with a
// wall-like section (its ratio the wall's least web ratio 0.0025):
// 2827.433 x 0.0025 x 3 / 0.6 = 35.343.
TEST(ColumnShearConfinement, ACircleWithoutItsConfinementShareKeepsItsDiameter) {
    const double Ac = 3600 * 3.14159265358979 / 4;
    const struct {
        const char* name;
        std::int32_t panelEnds, wall;
        double expected;
    } rows[] = {
        {"panel end", 1, 0, Ac * 0.001 * 3 / 0.6},
        {"wall-like", 0, 1, Ac * 0.0025 * 3 / 0.6},
    };
    for (const auto& r : rows) {
        engineering::ColumnShearInput in;
        in.Shape = 2;
        in.SideB = 60;
        in.Height = 3;
        in.fck = 250;
        in.fyk = 4200;
        in.PanelEndCount = r.panelEnds;
        in.WallSection = r.wall;
        in.ConfinementShapeMask = 10;
        const auto res = engineering::ColumnShearDesign(in, engineering::ShearDemand{});
        EXPECT_FALSE(res.ConfinementRan) << r.name;
        EXPECT_NEAR(res.DesignCheckValue, r.expected, 1e-9) << r.name;
    }
}

}  // namespace
