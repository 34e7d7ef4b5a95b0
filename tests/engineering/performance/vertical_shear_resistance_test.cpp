#include "engineering/performance/vertical_shear_resistance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

// Worked by hand: C25 (fc = 250 kgf/cm²), fyw = 4200, a 50/30 column
// (Ac = 1500 cm²) under N = 60 t, ties ø10/20 with a 10 cm confinement zone,
// 3 legs in X and 1 in Y (counted as 2), 10 % of the bars lost, knowledge
// factor 0.9, a wrap share of 2 t in X.
// fct = 1.106·√250 = 17.4874; Vc = 0.65·17.4874·1500/1000·(1 + 0.7·60/1500)
// = 17.5276 t; VwX = 0.9·3·0.00785·100·50·4200/10/1000 = 44.5095 t,
// VwY = 0.9·2·0.785·30·4200/10/1000 = 17.8038 t;
// VrX = (44.5095 + 0.8·17.5276)·0.9 + 2 = 54.6784, VrY = (17.8038 + 14.0221)·0.9
// = 28.6433; as a wall VrX = (44.5095 + 17.5276)·0.9 + 2 = 57.8334;
// Vlim = 0.85·1500·√25/100 = 63.75; Vprt = 8.66745·5·1500/1000 = 65.0059.
VerticalShearResistanceInput HandColumn() {
    VerticalShearResistanceInput in;
    in.fc = 250;
    in.fyw = 4200;
    in.Ac = 1500;
    in.GravityAxial = 60;
    in.WidthX = 50;
    in.WidthY = 30;
    in.LegsX = 3;
    in.LegsY = 1;
    in.TieDiameter = 10;
    in.Spacing = 20;
    in.ConfinedSpacing = 10;
    in.BarFactor = 0.9;
    in.Knowledge = 0.9;
    in.VfX = 2;
    return in;
}

// Worked by hand: a 300/20 panel along X (Ac = 6000 cm²), web bars ø8 with
// no spacing (20 cm counted), C25, fyw = 4200. Vc = 0.65·17.4874·6000/1000
// = 68.2008 t, no axial term; legs X = 2, legs Y = Int(300/20) + 1 = 16;
// VwX = 2·0.00785·64·300·4200/20/1000 = 63.3024, VwY = 16·0.5024·20·4200/20/1000
// = 33.7613; VrX = 131.5032, VrY = 101.9621; Vlim = 255; Vprt = 260.0235.
VerticalShearResistanceInput HandPanel() {
    VerticalShearResistanceInput in;
    in.Panel = true;
    in.fc = 250;
    in.fyw = 4200;
    in.Ac = 6000;
    in.GravityAxial = 60;  // a panel has no axial term
    in.WidthX = 300;
    in.WidthY = 20;
    in.LegsX = 7;  // a panel's legs come from its shape
    in.TieDiameter = 8;
    return in;
}

TEST(VerticalShearResistance, WorkedByHandWithBothRuleSets) {
    struct Case {
        const char* name;
        VerticalShearResistanceInput in;
        double Vc, VrX, VrY, Vlim, Vprt, LegsX, LegsY;
    };
    VerticalShearResistanceInput wall = HandColumn();
    wall.WallColumn = true;
    VerticalShearResistanceInput thin = HandPanel();
    thin.TieDiameter = 4;  // counted as 6: Int(300/15) + 1 = 21 legs in Y
    VerticalShearResistanceInput alongY = HandPanel();
    alongY.WidthX = 20;
    alongY.WidthY = 300;
    const double Vw6 = 2 * 0.00785 * 36 * 300 * 4200.0 / 20 / 1000;
    const Case cases[] = {
        {"column", HandColumn(), 17.5276, 54.6784, 28.6433, 63.75, 65.0059, 3, 2},
        {"wall column", wall, 17.5276, 57.8334, 17.8038 * 0.9 + 17.5276 * 0.9, 63.75, 65.0059, 3, 2},
        {"panel", HandPanel(), 68.2008, 131.5032, 101.9621, 255, 260.0235, 2, 16},
        {"thin bars", thin, 68.2008, Vw6 + 68.2008, 21 * 0.00785 * 36 * 20 * 4200.0 / 20 / 1000 + 68.2008, 255, 260.0235, 2, 21},
        {"panel along Y", alongY, 68.2008, 101.9621, 131.5032, 255, 260.0235, 16, 2},
    };
    for (const VerticalShearRules& rules : {ScreenVerticalShearRules, PrintedVerticalShearRules}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const VerticalShearResistance r = VerticalShearResistanceOf(c.in, rules);
            EXPECT_NEAR(r.Vc, c.Vc, 1e-3);
            EXPECT_NEAR(r.VrX, c.VrX, 1e-3);
            EXPECT_NEAR(r.VrY, c.VrY, 1e-3);
            EXPECT_NEAR(r.Vlim, c.Vlim, 1e-3);
            EXPECT_NEAR(r.Vprt, c.Vprt, 1e-3);
            EXPECT_EQ(r.LegsX, c.LegsX);
            EXPECT_EQ(r.LegsY, c.LegsY);
        }
    }
}

// The printed chapter keeps a panel's area in single precision, the screen
// does not; a column's area is never rounded.
TEST(VerticalShearResistance, PanelAreaPrecisionIsTheRule) {
    VerticalShearResistanceInput panel = HandPanel();
    panel.Ac = 6000.3;
    const double single = static_cast<float>(6000.3);
    ASSERT_NE(single, 6000.3);
    EXPECT_EQ(VerticalShearResistanceOf(panel, ScreenVerticalShearRules).Ac, 6000.3);
    EXPECT_EQ(VerticalShearResistanceOf(panel, PrintedVerticalShearRules).Ac, single);
    EXPECT_EQ(VerticalShearResistanceOf(panel, PrintedVerticalShearRules).Vlim, 0.85 * single * 5 / 100);
    VerticalShearResistanceInput column = HandColumn();
    column.Ac = 1500.3;
    EXPECT_EQ(VerticalShearResistanceOf(column, PrintedVerticalShearRules).Ac, 1500.3);
}

// A resistance above the limit counts as the limit plus the wrap's share.
TEST(VerticalShearResistance, LimitAndWrapShare) {
    EXPECT_EQ(LimitedShearResistance(70, 63.75, 2), 65.75);
    EXPECT_EQ(LimitedShearResistance(60, 63.75, 2), 60);
    // By hand: 2 layers of 0.165 mm, Ef = 2 300 000 kgf/cm², εfu = 0.015 →
    // εf = min(0.0075, 0.004) = 0.004; Vf = 2·2·0.165·10·2300000·0.004·50/10000
    // = 303.6.
    EXPECT_NEAR(WrapShearShare(2, 0.165, 2300000, 0.015, 50), 303.6, 1e-9);
    // A small elongation is halved: εf = 0.001, one layer: 37.95.
    EXPECT_NEAR(WrapShearShare(1, 0.165, 2300000, 0.002, 50), 303.6 / 8, 1e-9);
}

// The screen and the printed chapter both compare the limit as worked with
// the largest demand kept in single precision. A demand equal to the limit
// that rounds up in single precision exceeds it; rounding the limit as well
// (as the printed chapter did) let such a row pass as within.
TEST(VerticalShearResistance, UpperLimitComparesTheLimitAsWorked) {
    const double Vprt = 8.66745 * 5 * 1502 / 1000;  // 65.0925495; 65.0925522 in single precision
    const float up = static_cast<float>(Vprt);
    ASSERT_GT(static_cast<double>(up), Vprt);
    EXPECT_FALSE(WithinUpperLimit(Vprt, up));
    EXPECT_TRUE(!(static_cast<float>(Vprt) < up));  // the rounded comparison passes it
    EXPECT_TRUE(WithinUpperLimit(Vprt, std::nextafter(up, 0.0f)));
    EXPECT_TRUE(WithinUpperLimit(Vprt, 0.0f));
    EXPECT_FALSE(WithinUpperLimit(Vprt, 66.0f));
}

}  // namespace
}  // namespace engineering
