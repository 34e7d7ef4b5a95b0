// The ZUR wrap of a column section worked by hand, under the rules of the
// member sheets and printed hinge tables (the layer count in the laws), of
// the viewer's hinge table (one layer's factor) and of the printed ZUR table
// (single-precision ratios); the equivalent ties.

#include <gtest/gtest.h>

#include "engineering/nonlinear/zur_wrap.h"

namespace engineering {
namespace {

model::ZurEntry Product() {
    model::ZurEntry z;
    z.Thickness = 0.1f;
    z.Modulus = 23000;
    z.Elongation = 0.015f;
    z.Strength = 35000;
    return z;
}

// A 30 x 30 section (A = 900, p = 120), two layers, ke = 0.5, fc = 160:
// ρf = 0.1·2·120/900 = 0.0266667; εf = min(0.0075, 0.004) = 0.004;
// fl = 0.5·0.5·0.0266667·23000·10·0.004 = 6.13333; fl/fc = 0.0383333,
// (fl/fc)^0.75 = e^(0.75·ln 0.0383333) = e^-2.44607 = 0.086634.
// Layers in the laws: fcc = 160·(1 + 2.4·2·0.0383333) = 189.44,
// εcc = 0.002·2·(1 + 15·0.086634) = 0.0091980; one layer's factor:
// fcc = 160·1.092 = 174.72, εcc = 0.0045990; a project strength of 90 caps
// fcc at 180.
TEST(ZurWrappedConcrete, TheLawsWorkedByHand) {
    ZurWrapRules oneLayer;
    oneLayer.LayerCountInLaws = false;
    ZurWrapRules printed;
    printed.SingleRatios = true;
    const struct {
        const char* name;
        ZurWrapRules rules;
        double projectFc, fcc, ecc;
    } rows[] = {
        {"layers", {}, 250, 189.44, 0.0091980},
        {"one layer", oneLayer, 250, 174.72, 0.0045990},
        {"capped", {}, 90, 180, 0.0091980},
        {"printed", printed, 250, 189.44, 0.0091980},
    };
    for (const auto& r : rows) {
        const ZurWrap w = ZurWrappedConcrete(Product(), 2, 0.5, 900, 120, 160, r.projectFc, r.rules);
        EXPECT_NEAR(w.RhoF, 0.0266667, 1e-6) << r.name;
        EXPECT_NEAR(w.Fl, 6.13333, 1e-4) << r.name;
        EXPECT_NEAR(w.Fcc, r.fcc, 1e-3) << r.name;
        EXPECT_NEAR(w.Ecc, r.ecc, 1e-6) << r.name;
    }
    // The printed table's ratios are the single-precision values it prints.
    const ZurWrap p = ZurWrappedConcrete(Product(), 2, 0.5, 900, 120, 160, 250, printed);
    EXPECT_EQ(p.RhoF, static_cast<double>(static_cast<float>(p.RhoF)));
    EXPECT_EQ(p.Fl, static_cast<double>(static_cast<float>(p.Fl)));
    // No area or no concrete strength: no wrap.
    for (const auto& [area, fc] : {std::pair<double, double>{0, 160}, {900, 0}}) {
        const ZurWrap none = ZurWrappedConcrete(Product(), 2, 0.5, area, 120, fc, 250, {});
        EXPECT_EQ(none.Fcc, 0);
        EXPECT_EQ(none.Ecc, 0);
    }
}

// The ZUR tables' row terms of a 40 x 40 column (A 1600, u 160, Ka
// 0.398333) under one layer 0.166 mm thick, Ef 230000, εfu 0.021, so εf =
// min(0.0105, 0.004) = 0.004: ρf = 0.166·160/1600 = 0.0166, f1 = 0.5·0.398333·
// 0.0166·230000·10·0.004 = 30.41673; in single precision both are the
// nearest floats. The shear share over 40 cm: 2·1·0.166·10·230000·0.004·
// 40/10⁴ = 12.21760 t. No area gives no ratios.
TEST(ZurWrapRatios, TheRowTermsWorkedByHand) {
    model::ZurEntry z;
    z.Thickness = 0.166f;
    z.Modulus = 230000;
    z.Elongation = 0.021f;
    const double ka = 1 - 2.0 * 38 * 38 / 4800;
    ZurWrapRules single;
    single.SingleRatios = true;
    for (const ZurWrapRules& rules : {ZurWrapRules{}, single}) {
        const ZurRatios r = ZurWrapRatios(z, 1, ka, 1600, 160, rules);
        EXPECT_NEAR(r.RhoF, 0.0166, 1e-8) << rules.SingleRatios;
        EXPECT_NEAR(r.Fl, 30.41673, 1e-4) << rules.SingleRatios;
        if (rules.SingleRatios) {
            EXPECT_EQ(r.RhoF, static_cast<double>(static_cast<float>(r.RhoF)));
            EXPECT_EQ(r.Fl, static_cast<double>(static_cast<float>(r.Fl)));
        }
    }
    EXPECT_NEAR(ZurShearShare(z, 1, 0.004, 40), 12.2176, 1e-4);
    EXPECT_EQ(ZurWrapRatios(z, 1, ka, 0, 160, single).RhoF, 0);
}

// Ties of 0.785 cm² at 10 cm with two layers of 35000 over fyw 4200:
// (0.0785 + 10·35000·2·0.1/4200)/10 = (0.0785 + 16.6667)/10 = 1.67452.
TEST(ZurEquivalentTieArea, TheWrapAddsItsStrengthToTheTies) {
    EXPECT_NEAR(ZurEquivalentTieArea(Product(), 2, 0.785, 10, 4200), 1.67452, 1e-5);
    // At 20 cm the ties count half: (0.03925 + 16.6667)/10 = 1.67059.
    EXPECT_NEAR(ZurEquivalentTieArea(Product(), 2, 0.785, 20, 4200), 1.67059, 1e-5);
}

}  // namespace
}  // namespace engineering

namespace engineering {
namespace {

// The shape terms by section kind, by hand (corner radius 1 cm):
//  - 40 × 40: Ka = 1 − (38² + 38²)/(3·1600) = 0.398333, A 1600, u 160;
//  - 30 × 100: Ka = 1 − (28² + 98²)/9000 below 0.1, so 0.1; 3·30 < 100:
//    elongated; 90 × 30 (exactly 3) is not;
//  - circle 50: Ka 1, A = π·2500/4 = 1963.495, u = π·50 = 157.080;
//  - the L outline (0,0) (60,0) (60,20) (20,20) (20,40) (0,40): A = 60·20 +
//    20·20 = 1600, u = 60+20+40+20+20+40 = 200, depths Σ|Δx| = 120, Σ|Δy| = 80;
//  - kind 0, and a rectangle without area: no shape;
//  - panel 300 × 25: sides 298 and 23, Ka = 1 − (298² + 23²)/(3·298·23)
//    below 0.1, so 0.1; A = 6854, u = 642, depth 300; a panel 2 cm thick
//    has no shape.
TEST(ZurShapeTerms, ByKindWorkedByHand) {
    common::WorkPolygonState l;
    const float x[] = {0, 60, 60, 20, 20, 0, 0}, y[] = {0, 0, 20, 20, 40, 40, 0};
    l.WorkPolygonCount = 7;
    for (int k = 1; k <= 7; ++k) {
        l.WorkPolygonX[k] = x[k - 1];
        l.WorkPolygonY[k] = y[k - 1];
    }
    const common::WorkPolygonState none;
    const struct {
        const char* name;
        ZurShape shape;
        bool defined, elongated;
        double ka, area, perimeter, dx, dy;
    } rows[] = {
        {"40x40", ZurColumnShape(1, 40, 40, none), true, false, 0.398333, 1600, 160, 40, 40},
        {"30x100", ZurColumnShape(1, 30, 100, none), true, true, 0.1, 3000, 260, 30, 100},
        {"90x30", ZurColumnShape(1, 90, 30, none), true, false, 0.1, 2700, 240, 90, 30},
        {"circle", ZurColumnShape(2, 50, 50, none), true, false, 1, 1963.495, 157.080, 50, 50},
        {"polygon", ZurColumnShape(3, 60, 40, l), true, false, 0.15, 1600, 200, 120, 80},
        {"kind 0", ZurColumnShape(0, 30, 30, l), false, false, 0, 0, 0, 0, 0},
        {"no area", ZurColumnShape(1, 0, 40, none), false, false, 0, 0, 0, 0, 0},
        {"panel", ZurPanelShape(300, 25), true, false, 0.1, 6854, 642, 300, 300},
        {"thin panel", ZurPanelShape(300, 2), false, false, 0, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.shape.Defined, r.defined) << r.name;
        EXPECT_EQ(r.shape.Elongated, r.elongated) << r.name;
        EXPECT_NEAR(r.shape.Ka, r.ka, 1e-6) << r.name;
        EXPECT_NEAR(r.shape.Area, r.area, 1e-3) << r.name;
        EXPECT_NEAR(r.shape.Perimeter, r.perimeter, 1e-3) << r.name;
        EXPECT_NEAR(r.shape.DepthX, r.dx, 1e-9) << r.name;
        EXPECT_NEAR(r.shape.DepthY, r.dy, 1e-9) << r.name;
    }
}

// The hinge section's confinement: an elongated or undefined shape keeps the
// ties and gives no strength; the 30 × 30 wrap of the laws' test (ke 0.5
// here from the shape: Ka = 1 − 2·28²/2700 = 0.419259) under one layer's
// factor gives fcc = 160·(1 + 2.4·fl/160) with fl = 0.5·0.419259·0.0266667·
// 23000·10·0.004 = 5.14291: 172.343, the ties kept (εcc = 0.002·(1 + 15·
// 0.0321432^0.75) = 0.0042 not above 0.018).
TEST(ZurShapeTerms, TheHingeSectionConfinement) {
    const common::WorkPolygonState none;
    ZurWrapRules oneLayer;
    oneLayer.LayerCountInLaws = false;
    const ZurConfinement kept = ZurColumnConfinement(Product(), 2, ZurColumnShape(1, 30, 100, none), 160, 250, 1.5, 1.5, 20, 4200, oneLayer);
    EXPECT_FALSE(kept.Confines);
    EXPECT_EQ(kept.Fcc, 0);
    EXPECT_EQ(kept.TieAreaX, 1.5);
    EXPECT_EQ(kept.Spacing, 20);
    EXPECT_FALSE(ZurColumnConfinement(Product(), 2, ZurColumnShape(0, 30, 30, none), 160, 250, 1.5, 1.5, 20, 4200, oneLayer).Confines);
    const ZurConfinement c = ZurColumnConfinement(Product(), 2, ZurColumnShape(1, 30, 30, none), 160, 250, 1.5, 1.5, 20, 4200, oneLayer);
    EXPECT_TRUE(c.Confines);
    EXPECT_NEAR(c.Fcc, 172.343, 1e-3);
    EXPECT_EQ(c.TieAreaX, 1.5);
    EXPECT_EQ(c.Spacing, 20);
}

}  // namespace
}  // namespace engineering
