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

// Ties of 0.785 cm² at 10 cm with two layers of 35000 over fyw 4200:
// (0.0785 + 10·35000·2·0.1/4200)/10 = (0.0785 + 16.6667)/10 = 1.67452.
TEST(ZurEquivalentTieArea, TheWrapAddsItsStrengthToTheTies) {
    EXPECT_NEAR(ZurEquivalentTieArea(Product(), 2, 0.785, 10, 4200), 1.67452, 1e-5);
    // At 20 cm the ties count half: (0.03925 + 16.6667)/10 = 1.67059.
    EXPECT_NEAR(ZurEquivalentTieArea(Product(), 2, 0.785, 20, 4200), 1.67059, 1e-5);
}

}  // namespace
}  // namespace engineering
