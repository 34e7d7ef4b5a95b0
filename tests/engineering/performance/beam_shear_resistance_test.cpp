#include "engineering/performance/beam_shear_resistance.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Worked by hand: C25 (fc = 250 kgf/cm²), stirrups ø8/20 (one set, a dense
// zone of 10 cm), fyw = 4200, cover 3, a 30/50 first beam and a 25/40 last
// one, 10 % of the bars lost, knowledge factor 0.9.
// fct = 1.106·√250 = 17.4874; Vc,i = 0.65·17.4874·30·47/1000 = 16.0272 t,
// Vc,j = 0.65·17.4874·25·37/1000 = 10.5143 t; Asw = 2·0.00785·64 = 1.0048 cm²;
// Vw = 47·0.9·1.0048·4200/10/1000 = 17.8513 t (the dense spacing);
// Vr,i = (17.8513 + 16.0272)·0.9 = 30.4906, Vr,j = (17.8513 + 10.5143)·0.9 =
// 25.5290; Vlim = 8.66745·√25·30·47/1000 = 61.1055 t.
TEST(BeamShearResistance, WorkedByHand) {
    const BeamShearResistanceInput in{.fc = 250,
                                      .fyw = 4200,
                                      .WidthI = 30,
                                      .DepthI = 50,
                                      .WidthJ = 25,
                                      .DepthJ = 40,
                                      .Cover = 3,
                                      .StirrupDiameter = 8,
                                      .Spacing = 20,
                                      .DenseSpacing = 10,
                                      .Sets = 1,
                                      .BarFactor = 0.9,
                                      .Knowledge = 0.9};
    const BeamShearResistance r = BeamShearResistanceOf(in);
    EXPECT_NEAR(r.VrI, 30.4906, 1e-3);
    EXPECT_NEAR(r.VrJ, 25.5290, 1e-3);
    EXPECT_NEAR(r.Vlim, 61.1055, 1e-3);
    // A dense spacing not below the spacing is not taken: Vw at 20 cm halves.
    BeamShearResistanceInput wide = in;
    wide.DenseSpacing = 25;
    EXPECT_NEAR(BeamShearResistanceOf(wide).VrI, (17.8513 / 2 + 16.0272) * 0.9, 1e-3);
    wide.DenseSpacing = 0;
    EXPECT_NEAR(BeamShearResistanceOf(wide).VrI, (17.8513 / 2 + 16.0272) * 0.9, 1e-3);
}

}  // namespace
}  // namespace engineering
