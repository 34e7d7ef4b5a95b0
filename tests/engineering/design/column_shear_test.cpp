/*
 * Runs the column shear routines on small hand-worked inputs and compares every result with a
 * number or formula worked out beside it. Most tests loop over a table and print the row's name
 * when a check fails. Demand, design and resistance are called separately: the design test fills
 * its own ShearDemand instead of taking one from ColumnShearDemand, so an error in one routine
 * does not spread to the checks of the next. Forces are in t and strengths in kg/cm², which is
 * where the factors of 1000 come from.
 */
#include "engineering/design/column_shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engineering::CaseValues;
using engineering::ColumnShearDemand;
using engineering::UserCombination;

TEST(ColumnShearDemand, CasesCombinationsAndStrongColumnFactor) {
    CaseValues x{};
    x[1] = 2;
    x[2] = 1;
    // Of cases 9, 10 and 13 the tenth has the largest magnitude, 4 against 3 and 1, and is the one
    // expected back as CaseX. Its negative sign shows that the size counts, not the direction.
    x[9] = 3;
    x[10] = -4;
    x[13] = 1;
    struct Row {
        const char* name;
        std::vector<UserCombination> combinations;
        double strong;
        double Vd;
        std::int32_t g;
    };
    // The strong-column factor scales the whole demand: 1.2 x 7 = 8.4. The first combination gives
    // 2 + 1 + 4 = 7, a tie with the built-in result; the second gives 7.8 and wins, yet CaseX
    // still names case 10.
    const Row rows[] = {
        // 3 + |V10| = 7 beats 1.4 x 2 + 1.6 x 1 = 4.4.
        {"no combinations", {}, 1, 7, 10},
        {"strong-column factor 1 leaves it", {}, 1.0, 7, 10},
        {"strong-column factor 1.2", {}, 1.2, 8.4, 10},
        {"equal combination does not replace", {{1, 1, 0, 1, 0, 0}}, 1, 7, 10},
        {"larger combination keeps the case", {{1, 1, 0, 1.2, 0, 0}}, 1, 2 + 1 + 4.8, 10},
    };
    for (const Row& r : rows) {
        const auto d = ColumnShearDemand(x, CaseValues{}, r.combinations, 1.4, 1.6, r.strong, 1);
        EXPECT_NEAR(d.Vdx, r.Vd, 1e-12) << r.name;
        EXPECT_EQ(d.CaseX, r.g) << r.name;
        EXPECT_EQ(d.Vdy, 0) << r.name;
    }
}

// A fresh 40 x 40 cm column, 3 m high, with every other input at its default. Returning it by
// value lets a test change fields without affecting the next row.
engineering::ColumnShearInput Column40() {
    engineering::ColumnShearInput in;
    in.SideB = in.SideH = 40;
    in.Height = 3;
    in.fck = 250;
    in.fyk = 4200;
    return in;
}

// The ratios become a quantity through Ac x ρ x L / d, here a factor of 1600 x 3 / 0.4 = 12000.
// The low axial force row gives 0.0012333 x 12000 = 14.8 and the full ratio 0.001525 x 12000 =
// 18.3. At Nmax = 80 both sides of the comparison are 80000 kg, so the reduction by two thirds
// needs a strict excess.
TEST(ColumnShearDesign, RatiosAndDemandValue) {
    struct Row {
        const char* name;
        double V, Nmax;
        std::int32_t method;
        double expected;
    };
    // Ac 1600, L 3, d 0.4. No shear: ρ = max(0.001, 0.35 ρc + 0.65 x 0.001)
    // with ρc = 0.0025, two thirds of it while 0.2 Ac fck > 1000 Nmax.
    const Row rows[] = {
        {"no shear, low axial force", 0, 0, 1, 1600 * (0.35 * 0.0025 * 2 / 3 + 0.65 * 0.001) * 3 / 0.4},
        {"0.2 Ac fck equal to Nmax keeps the full ratio", 0, 80, 1, 1600 * (0.35 * 0.0025 + 0.65 * 0.001) * 3 / 0.4},
        // 20 t against 0.8 x 0.65 x fctd x Ac (fctd 1.106 √250 / 1.5).
        {"shear above the concrete share", 20, 0, 1,
         1600 * ((20000 - 0.8 * 0.65 * 1.106 * std::sqrt(250.0) / 1.5 * 1600) / (1600 * 4200 / 1.15)) * 3 / 0.4},
        // Working stress: the minimum m L = 1600 x 0.001 / 0.4 / 100 x 3.
        {"allowable stress minimum", 0, 0, 0, 0.12},
    };
    for (const Row& r : rows) {
        auto in = Column40();
        in.DesignMethod = r.method;
        in.SeismicAxialForceX = r.Nmax;
        engineering::ShearDemand v;
        v.Vdx = r.V;
        const auto res = engineering::ColumnShearDesign(in, v);
        EXPECT_NEAR(res.DesignCheckValue, r.expected, 1e-9) << r.name;
    }
}

// With a panel end the ratio falls back to the bare minimum 0.001, giving 12 where the same column
// without one gives 14.8.
TEST(ColumnShearDesign, PanelEndsSkipConfinementAndZeroSizesAreGuarded) {
    auto in = Column40();
    in.PanelEndCount = 1;
    auto res = engineering::ColumnShearDesign(in, engineering::ShearDemand{});
    EXPECT_FALSE(res.ConfinementRan);
    EXPECT_NEAR(res.DesignCheckValue, 1600 * 0.001 * 3 / 0.4, 1e-9);
    in = Column40();
    // A section without sides gets the area 0.001 instead of 0, which keeps the divisions by area
    // finite.
    in.SideB = in.SideH = 0;
    in.Height = 0;
    res = engineering::ColumnShearDesign(in, engineering::ShearDemand{});
    EXPECT_TRUE(std::isfinite(res.DesignCheckValue));
    EXPECT_NEAR(res.SectionArea, 0.001, 1e-12);
}

TEST(NonRcShearStress, GravitySeismicAndFriction) {
    CaseValues x{}, y{};
    x[1] = 2;
    x[2] = 1;
    x[10] = -5;
    y[12] = 3;
    // A below 10 cm² is taken as 10 cm².
    const auto r = engineering::NonRcShearStress(x, y, 20, 5, 0, 0.5, 1, 0.3, 1.4, 1.6, 0.2);
    // Case 1 takes the factor 1.4 and case 2 takes 1.6: 2.8 + 1.6 = 4.4 t, or 4400 kg over 10 cm²
    // = 440.
    EXPECT_NEAR(r.GravityStressX, (1 * 1.6 + 2 * 1.4) * 1000 / 10, 1e-9);
    EXPECT_NEAR(r.Vx, 5 * 0.5 + 3, 1e-12);   // |V10| fx + |V1 + V2|
    EXPECT_NEAR(r.Vy, 3, 1e-12);
    // V is the larger of the two directions, not their vector sum, which would be about 6.26.
    EXPECT_NEAR(r.V, 5.5, 1e-12);
    EXPECT_NEAR(r.Allowable, 0.3 + 0.2 * 25 * 1000 / 10, 1e-3);
}

TEST(ColumnTieSpacing, Table) {
    struct Row {
        const char* name;
        double b, h;
        bool circle;
        std::int32_t wall;
        double bar, cover, option, divisor, ductility;
        std::int32_t modern;
        double expected;
    };
    // A divisor of 3 limits the 30 cm side to 30 / 3 = 10; a divisor of 0 drops that limit instead
    // of dividing by it, and 15 comes back. Under the modern rules with high ductility the bar
    // size matters too: the same section falls from 8 to 5 when the bars go from 14 to 8 mm.
    const Row rows[] = {
        {"circle 60, spiral option", 60, 0, true, 0, 14, 5, 1, 3, 0, 0, 8},
        {"circle 60, ties", 60, 0, true, 0, 14, 5, 0, 3, 0, 0, 10},
        {"circle 40, spiral option: 7.4", 40, 0, true, 0, 14, 3, 1, 3, 0, 0, 7.4f},
        {"wall section", 25, 200, false, 1, 14, 3, 0, 3, 0, 1, 10},
        {"side below 20", 15, 40, false, 0, 14, 3, 0, 3, 0, 0, 6},
        {"30 x 60", 30, 60, false, 0, 14, 3, 0, 3, 0, 0, 10},
        {"30 x 60 modern, f 0.8", 30, 60, false, 0, 14, 3, 0, 3, 0, 1, 10},
        {"30 x 60 modern, high ductility", 30, 60, false, 0, 14, 3, 0, 3, 1, 1, 8},
        {"8 mm bars give at least 5", 30, 60, false, 0, 8, 3, 0, 3, 1, 1, 5},
        {"no side divisor", 30, 60, false, 0, 14, 3, 0, 0, 0, 0, 15},
    };
    // Compared in float precision, since 7.4 has no exact binary form.
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(engineering::ColumnTieSpacing(r.b, r.h, r.circle, r.wall, r.bar, r.cover, r.option, r.divisor,
                                                      r.ductility, r.modern),
                        r.expected)
            << r.name;
}

// A 40 x 40 column of class strength 250 and tie steel 4200 kg/cm² with
// two legs of 8 mm each way; numbers worked by hand.
TEST(ColumnShearResistance, ConcreteAndTieSharesOfBothCodes) {
    engineering::ColumnShearResistanceInput base;
    base.fck = base.ClassValue = 250;
    base.fyk = 4200;
    base.Ac = 1600;
    base.TieDiameter = 8;
    base.DimX = base.DimY = 40;
    base.TieSpacing = 10;
    // In the design-code rows Vr = 0.8 Vc + Vw = 9.6997 + 14.6788 = 24.3785, and a panel end lifts
    // the 0.8 to 1. The ACI row uses the full 4200 and reduces the sum: 0.75 x (19.7933 + 11.2538)
    // = 23.2853.
    struct Row {
        const char* name;
        bool aci;
        double spacing, confined, legsX, panelEnds;
        double r, Vc, Vmax, Vrx, Vry, s;
    } rows[] = {
        // fctd = 1.106 x 15.811 / 1.5; Vw = 2 x 0.502 x 40 x 3652.2 / 10 / 1000.
        {"design code", false, 10, 0, 2, 0, 11.658264, 12.124594, 58.666667, 24.378493, 24.378493, 10},
        {"panel ends take the whole concrete share", false, 10, 0, 2, 1, 11.658264, 12.124594, 58.666667,
         26.803412, 26.803412, 10},
        {"the confined spacing when it is the smaller", false, 20, 10, 2, 0, 11.658264, 12.124594, 58.666667,
         24.378493, 24.378493, 10},
        {"no spacing counts as 25 cm", false, 0, 0, 2, 0, 11.658264, 12.124594, 58.666667,
         0.8 * 12.124594 + 14.678817 * 10 / 25, 0.8 * 12.124594 + 14.678817 * 10 / 25, 25},
        {"twenty legs reach the crushing limit", false, 10, 0, 20, 0, 11.658264, 12.124594, 58.666667, 58.666667,
         24.378493, 10},
        // Nu = 1.4 x 50 + 1.6 x 20 = 102 t; Vc = 0.5376 x 15.811 x 1.6 x (1 + 102 / 1600 / 0.14).
        {"ACI", true, 15, 0, 2, 0, 15.811388, 19.793328, 55.656087, 23.285316, 23.285316, 15},
    };
    for (const Row& row : rows) {
        engineering::ColumnShearResistanceInput in = base;
        in.Aci = row.aci;
        // Set for every row, but only the ACI value of Vc contains the axial load; the design-code
        // 12.1246 is 0.65 x 11.658 x 1.6 without it.
        in.N1 = 50;
        in.N2 = 20;
        in.TieSpacing = row.spacing;
        in.ConfinedSpacing = row.confined;
        in.LegsX = row.legsX;
        in.PanelEndCount = static_cast<std::int32_t>(row.panelEnds);
        const engineering::ColumnShearResistance r = engineering::ColumnShearResistanceOf(in);
        EXPECT_NEAR(r.r, row.r, 1e-5) << row.name;
        EXPECT_NEAR(r.Vc, row.Vc, 1e-5) << row.name;
        EXPECT_NEAR(r.Vmax, row.Vmax, 1e-5) << row.name;
        EXPECT_NEAR(r.Vrx, row.Vrx, 1e-5) << row.name;
        // LegsY stays at its default, so twenty legs in X must leave this direction at its two-leg
        // value.
        EXPECT_NEAR(r.Vry, row.Vry, 1e-5) << row.name;
        EXPECT_DOUBLE_EQ(r.Spacing, row.s) << row.name;
    }
}

}  // namespace


namespace {

// The drawn check's rules and the printed table's on one 40 x 40 column
// (fck 250, ties of 4200 kg/cm² steel, 8 mm, no spacing on record, 2.4 legs
// in X): fyd = 3652.17, Vc = 0.65 x 11.658 x 1600 / 1000 = 12.1246 t.
// - drawn: s = 25, Asw = 2.4 x 0.00785 x 64 = 1.20576, Vw = 1.20576 x 40 x
//   3652.17 / 25 / 1000 = 7.04583, Vr = 0.8 x 12.1246 + 7.04583 = 16.7455,
//   crushing limit 0.22 x 1600 x 166.67 / 1000 = 58.667;
// - printed: s = 30, whole legs 3, Asw = 1.5072, Vw = 7.33941, Vr = 17.0391;
//   under the 2018 code the limit is 0.85 x 10.197 x √25 x 1600 / 1000 =
//   69.3396.
TEST(ColumnShearResistance, TheDrawnAndThePrintedRules) {
    engineering::ColumnShearResistanceInput in;
    in.fck = in.ClassValue = 250;
    in.fyk = 4200;
    in.Ac = 1600;
    in.TieDiameter = 8;
    in.DimX = in.DimY = 40;
    in.LegsX = 2.4;
    // The default rules are the drawn ones. No spacing is set, so each rule set shows its own
    // fallback, 25 or 30. The 2018 switch may change Vmax alone, and Vr stays far below either
    // limit.
    const struct {
        const char* name;
        engineering::ColumnShearResistanceRules rules;
        double s, Asw, Vw, Vr, Vmax;
    } rows[] = {
        {"drawn", {}, 25, 1.20576, 7.045832, 16.745508, 58.666667},
        {"printed", engineering::PrintedShearResistanceRules(false), 30, 1.5072, 7.339409, 17.039084, 58.666667},
        {"printed, 2018 code", engineering::PrintedShearResistanceRules(true), 30, 1.5072, 7.339409, 17.039084,
         69.3396},
    };
    for (const auto& r : rows) {
        const engineering::ColumnShearResistance res = engineering::ColumnShearResistanceOf(in, r.rules);
        EXPECT_DOUBLE_EQ(res.Spacing, r.s) << r.name;
        EXPECT_NEAR(res.AswX, r.Asw, 1e-9) << r.name;
        EXPECT_NEAR(res.VwX, r.Vw, 1e-5) << r.name;
        EXPECT_NEAR(res.Vrx, r.Vr, 1e-5) << r.name;
        EXPECT_NEAR(res.Vmax, r.Vmax, 1e-5) << r.name;
        // The concrete share is the same in all rows, because the rules differ only in the ties
        // and the crushing limit.
        EXPECT_NEAR(res.Vc, 12.124594, 1e-5) << r.name;
    }
}

}  // namespace
