#include "engineering/capacity/ratio_row_shear.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

constexpr RatioShearRules Viewer{};
constexpr RatioShearRules Printed{.Spacing = TieSpacingPick::SecondWhenCloser, .NewCodeShearLimit = false, .TieCodeZeroKeepsLegs = true};

TEST(RatioRowShear, TieSpacings) {
    struct Case {
        double first, second;
        TieSpacingPick pick;
        double missing, taken;
    };
    const Case cases[] = {
        {20, 10, TieSpacingPick::SmallerWhenSecondSet, 25, 10},  // the closer confined spacing
        {20, 0, TieSpacingPick::SmallerWhenSecondSet, 25, 20},
        {20, 0.5, TieSpacingPick::SmallerWhenSecondSet, 25, 20},  // a second below 1 is not set
        {10, 20, TieSpacingPick::SmallerWhenSecondSet, 25, 10},
        {0, 0, TieSpacingPick::SmallerWhenSecondSet, 25, 25},    // a column's missing spacing
        {0, 0, TieSpacingPick::SmallerWhenSecondSet, 20, 20},    // a wall's
        {20, 10, TieSpacingPick::SecondWhenCloser, 25, 10},
        {10, 20, TieSpacingPick::SecondWhenCloser, 25, 10},
        {20, 0.5, TieSpacingPick::SecondWhenCloser, 25, 0.5},
        {20, 10, TieSpacingPick::FirstElseSecond, 20, 20},
        {0, 10, TieSpacingPick::FirstElseSecond, 20, 10},
        {0, 0, TieSpacingPick::FirstElseSecond, 20, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatioTieSpacing(c.first, c.second, c.pick, c.missing), c.taken) << c.first << " " << c.second << " " << static_cast<int>(c.pick);
}

// Tie code q = 21: tens digit 2, units digit 1.
TEST(RatioRowShear, ExistingColumnTieLegsFromTheTieCode) {
    struct Case {
        double b, h;
        int orientation, code;
        bool printed;
        double legsX, legsY;
    };
    const Case cases[] = {
        {30, 50, 0, 21, false, 4, 6},  // b < h: X 2 + 2·1, Y 2 + 2·2
        {50, 30, 0, 21, false, 6, 4},  // b > h: X 2 + 2·2, Y 2 + 2·1
        {40, 40, 2, 21, false, 4, 6},  // square, orientation 2: as b < h
        {40, 40, 1, 21, false, 6, 4},  // square, orientation 1: as b > h
        {40, 40, 0, 21, false, 2, 2},  // square, orientation 0: two each whatever the code
        {40, 40, 0, 21, true, 2, 2},
        {30, 50, 0, 0, false, 2, 2},   // a code of 0: two legs each way in the viewer
        {30, 50, 0, 0, true, 3, 3},    // the printed table keeps the section's legs
        {30, 50, 0, 21, true, 4, 6},
    };
    for (const Case& c : cases) {
        double x = 3, y = 3;
        ExistingColumnTieLegs(c.b, c.h, c.orientation, c.code, c.printed ? Printed : Viewer, x, y);
        EXPECT_EQ(x, c.legsX) << c.b << " " << c.h << " " << c.orientation << " " << c.code << " " << c.printed;
        EXPECT_EQ(y, c.legsY) << c.b << " " << c.h << " " << c.orientation << " " << c.code << " " << c.printed;
    }
}

// A 30×30 column (Ac 900 cm²), fc 200, fct = 1.106·√200 = 15.6412, fyw
// 4200, NG 20 t and NQ 5 t, φ8 at 20 cm with 10 cm in the confined zones:
//   Vc = (1 + 0.7·25/900)·0.65·15.6412·900/1000 = 1.019444·9.150102 = 9.3280;
//   s = 10; Asw = 2·0.00785·64 = 1.0048 cm²; Vw = 1.0048·30·4200/10/1000
//   = 12.6605; Vr = 0.8·9.3280 + 12.6605 = 20.1229; Vmax = 0.22·900·200/1000
//   = 39.6. Four legs in X: Vw = 25.3210, Vr = 32.7834. A wall-like column
//   takes the whole Vc: 9.3280 + 12.6605 = 21.9885. A knowledge factor 0.75:
//   0.75·20.1229 = 15.0922. Masonry or plain concrete: Vw = 0, Vr = 0.8·Vc
//   = 7.4624. The newer code's limit with a class strength of 20:
//   0.85·10.197·√2·900/1000 = 11.0319.
TEST(RatioRowShear, ColumnShearCapacities) {
    const double fct = 1.106 * std::sqrt(200.0);
    const ColumnRatioShearInput base{.Ac = 900, .bX = 30, .bY = 30, .LegsX = 2, .LegsY = 2, .TieDiameter = 8, .Spacing = 20, .Spacing2 = 10,
                                     .TieFactor = 1, .fc = 200, .fct = fct, .fyw = 4200, .ClassStrength = 20, .NG = 20, .NQ = 5};
    struct Case {
        double legsX, knowledge;
        bool wallLike, plain, newCode;
        double Vc, VwX, VrX, VrY, Vmax;
    };
    const Case cases[] = {
        {2, 1, false, false, false, 9.3280, 12.6605, 20.1229, 20.1229, 39.6},
        {4, 1, false, false, false, 9.3280, 25.3210, 32.7834, 20.1229, 39.6},
        {2, 1, true, false, false, 9.3280, 12.6605, 21.9885, 21.9885, 39.6},
        {2, 0.75, false, false, false, 9.3280, 12.6605, 15.0922, 15.0922, 39.6},
        {2, 1, false, true, false, 9.3280, 0, 7.4624, 7.4624, 39.6},
        {2, 1, false, false, true, 9.3280, 12.6605, 20.1229, 20.1229, 11.0319},
    };
    for (const Case& c : cases) {
        ColumnRatioShearInput in = base;
        in.LegsX = c.legsX;
        in.Knowledge = c.knowledge;
        in.WallLike = c.wallLike;
        in.Plain = c.plain;
        RatioShearRules rules = Viewer;
        rules.NewCodeShearLimit = c.newCode;
        const RatioShearTerms t = ColumnRatioShear(in, rules);
        EXPECT_NEAR(t.Vc, c.Vc, 5e-4) << c.legsX << " " << c.knowledge << " " << c.wallLike;
        EXPECT_NEAR(t.VwX, c.VwX, 5e-4) << c.legsX;
        EXPECT_NEAR(t.VrX, c.VrX, 5e-4) << c.legsX << " " << c.knowledge << " " << c.wallLike << " " << c.plain;
        EXPECT_NEAR(t.VrY, c.VrY, 5e-4) << c.legsX << " " << c.knowledge << " " << c.wallLike << " " << c.plain;
        EXPECT_NEAR(t.Vmax, c.Vmax, 5e-4) << c.newCode;
        // Both tables give the same values where their spacing rules agree.
        const RatioShearTerms p = ColumnRatioShear(in, {.Spacing = Printed.Spacing, .NewCodeShearLimit = c.newCode});
        EXPECT_DOUBLE_EQ(p.VrX, t.VrX);
        EXPECT_DOUBLE_EQ(p.Vmax, t.Vmax);
    }
    // No tie spacing at all: 25 cm, Vw = 1.0048·30·4200/25/1000 = 5.0642.
    ColumnRatioShearInput bare = base;
    bare.Spacing = bare.Spacing2 = 0;
    EXPECT_NEAR(ColumnRatioShear(bare, Viewer).VwX, 5.0642, 5e-4);
}

// A wall 25 cm thick and 400 cm long along Y (a first-family wall) with a
// 100 cm opening: Ac = 25·400 − 100·25 = 7500 cm², fc 200, φ8 at 20 cm, k
// 0.9:
//   the Y dimension is the larger: 2 legs in Y, Int(400/(2.5·8)) + 1 = 21 in
//   X; Vc = 0.65·15.6412·7500/1000 = 76.2509; VwX = 0.9·21·0.50240·25·4200
//   /20/1000 = 49.8506 (0.5024 = 0.00785·64); VwY = 0.9·2·0.5024·400·4200
//   /20/1000 = 75.9629; VrX = 126.1015, VrY = 152.2137; Vmax = 0.22·7500·200
//   /1000 = 330. A 5 mm tie counts as 6 mm: Int(400/15) + 1 = 27 legs.
//   No spacing: 20 cm. Along X the legs turn: X 2, Y Int(400/20) + 1 = 21.
TEST(RatioRowShear, WallShearCapacities) {
    const double fct = 1.106 * std::sqrt(200.0);
    const WallRatioShearInput in{.Ac = 7500, .dX = 25, .dY = 400, .TieDiameter = 8, .Spacing = 20, .Spacing2 = 0, .TieFactor = 0.9,
                                 .fc = 200, .fct = fct, .fyw = 4200};
    const RatioShearTerms t = WallRatioShear(in, Viewer);
    EXPECT_EQ(t.LegsX, 21);
    EXPECT_EQ(t.LegsY, 2);
    EXPECT_NEAR(t.Vc, 76.2509, 5e-4);
    EXPECT_NEAR(t.VwX, 49.8506, 5e-4);
    EXPECT_NEAR(t.VwY, 75.9629, 5e-4);
    EXPECT_NEAR(t.VrX, 126.1015, 5e-4);
    EXPECT_NEAR(t.VrY, 152.2137, 5e-4);
    EXPECT_NEAR(t.Vmax, 330, 1e-9);
    const RatioShearTerms p = WallRatioShear(in, {.Spacing = TieSpacingPick::FirstElseSecond});
    EXPECT_DOUBLE_EQ(p.VrX, t.VrX);
    EXPECT_DOUBLE_EQ(p.VrY, t.VrY);

    WallRatioShearInput thin = in;
    thin.TieDiameter = 5;
    EXPECT_EQ(WallRatioShear(thin, Viewer).LegsX, 27);
    WallRatioShearInput bare = in;
    bare.Spacing = 0;
    EXPECT_NEAR(WallRatioShear(bare, Viewer).VwY, 75.9629, 5e-4);
    WallRatioShearInput alongX = in;
    alongX.dX = 400;
    alongX.dY = 25;
    const RatioShearTerms x = WallRatioShear(alongX, Viewer);
    EXPECT_EQ(x.LegsX, 2);
    EXPECT_EQ(x.LegsY, 21);
    EXPECT_NEAR(x.VwX, 75.9629, 5e-4);
}

// VG 1, VQ 0.5, n 0.6 (VG + n·VQ = 1.3), CL 1.2, VE 10 (CL·VE = 12):
//   Vd = |1.3 − 12| = 10.7 for s = −1, |1.3 + 12| = 13.3 for s = +1.
//   An ordinary column with a beam-moment share of 12: Ve = min(12, 10.7)
//   = 10.7, and min(12, 13.3) = 12.
//   A column with the direction's wall flag, βv 1.5: |0.5·(±12) + 1.3|·1.5
//   = 4.7·1.5 = 7.05 (s −1, below 10.7) and 7.3·1.5 = 10.95 (s +1), the
//   share not taken; βv 2.5: 7.3·2.5 = 18.25 is limited to 13.3.
//   A wall, βv 1.5: min(|0.5·(±12)·1.5 + 1.3|, Vd) = |−9 + 1.3| = 7.7 and
//   10.3; βv 3: |18 + 1.3| = 19.3 is limited to 13.3.
TEST(RatioRowShear, CaseDesignShears) {
    struct Case {
        double sign;
        bool wall;
        double beta, Vd, Ve;
    };
    const Case columns[] = {
        {-1, false, 1, 10.7, 10.7}, {1, false, 1, 13.3, 12}, {-1, true, 1.5, 10.7, 7.05}, {1, true, 1.5, 13.3, 10.95}, {1, true, 2.5, 13.3, 13.3},
    };
    for (const Case& c : columns) {
        const ColumnCaseShear v = ColumnCaseDesignShear(12, 1, 0.5, 0.6, c.sign, 1.2, 10, c.wall, c.beta);
        EXPECT_NEAR(v.Vd, c.Vd, 1e-9) << c.sign << " " << c.wall << " " << c.beta;
        EXPECT_NEAR(v.Ve, c.Ve, 1e-9) << c.sign << " " << c.wall << " " << c.beta;
    }
    EXPECT_NEAR(WallCaseDesignShear(1, 0.5, 0.6, -1, 1.2, 10, 1.5), 7.7, 1e-9);
    EXPECT_NEAR(WallCaseDesignShear(1, 0.5, 0.6, 1, 1.2, 10, 1.5), 10.3, 1e-9);
    EXPECT_NEAR(WallCaseDesignShear(1, 0.5, 0.6, 1, 1.2, 10, 3), 13.3, 1e-9);
    EXPECT_NEAR(CaseDesignShear(1, 0.5, 0.6, -1, 1.2, 10), 10.7, 1e-9);
}

// N 90 t, Ve 10 t on 900 cm² of fc 200: 1000·90/900/200 = 0.5 and
// 1000·10/900/15.6412 = 0.7104; a zero area gives 0 for both.
TEST(RatioRowShear, StressRatios) {
    const double fct = 1.106 * std::sqrt(200.0);
    const RatioStresses r = CaseStressRatios(90, 10, 900, 200, fct);
    EXPECT_NEAR(r.Axial, 0.5, 1e-12);
    EXPECT_NEAR(r.Shear, 0.7104, 5e-5);
    const RatioStresses none = CaseStressRatios(90, 10, 0, 200, fct);
    EXPECT_EQ(none.Axial, 0);
    EXPECT_EQ(none.Shear, 0);
}

// A case's shear mark: ductile while Ve is below Vmax and not above the
// direction's Vr. With Vr = 306.94 and Vmax = 687.5 (a 500 × 25 cm wall of
// C25) and with Vr above Vmax (the limit governs alone).
TEST(RatioRowShear, ABrittleCaseByItsShearAndTheLimit) {
    const struct {
        double Ve, Vr, Vmax;
        bool brittle;
    } cases[] = {
        {306.94, 306.94, 687.5, false},  // Ve equal to Vr keeps it ductile
        {306.95, 306.94, 687.5, true},   // just above Vr
        {100.0, 306.94, 687.5, false},
        {687.5, 800.0, 687.5, true},     // Ve equal to Vmax is brittle
        {687.49, 800.0, 687.5, false},
        {0.0, 0.0, 0.0, true},           // no capacity and no limit: Ve reaches Vmax
    };
    for (const auto& c : cases) EXPECT_EQ(CaseShearBrittle(c.Ve, c.Vr, c.Vmax), c.brittle) << c.Ve << " " << c.Vr << " " << c.Vmax;
}

}  // namespace
}  // namespace engineering
