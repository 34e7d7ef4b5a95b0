// The strengthening design of an existing building under TBDY 2018: the
// project gives I = 1.5, the spectrum takes 1.0. The printed seismic joint
// factor and the seismic load reduction factor divide by the spectrum's I.
// The viewer's seismic report shows the same factor on the same demo
// (tests/virmon/seismic/strengthening_importance_test.cpp).

#include <gtest/gtest.h>

#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/seismic_joints.h"
#include "engineering/seismic/seismic_reduction.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class StrengtheningImportanceTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.seismicCode = 6;
        spec.headerValues = "1.6=1.5";
        return spec;
    }
};

// j = 0.5 (the setting's default), R = 8: alpha = 0.5 x 8 / 1.0 = 4.000
// (2.667 with the project's 1.5). Beyond TB = Sd1 / Sds = 0.525 / 1.44 =
// 0.365 s the reduction factor is R / I = 8 / 1.0 = 8 (5.333 with 1.5).
TEST_F(StrengtheningImportanceTest, TheJointFactorAndTheReductionFactorTakeTheSpectrumsImportance) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 6);
    ASSERT_FLOAT_EQ(m.ImportanceFactor, 1.5f);
    ASSERT_FLOAT_EQ(m.EffectiveImportance, 1.0f);
    ASSERT_FLOAT_EQ(m.BehaviourFactorX, 8.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(seismic::SeismicJointFactor(6)), 4.0f);
    const std::string text = PrintText([] { seismic::PrintSeismicJoints(0); });
    EXPECT_NE(text.find(" 0.5 (R/I)= 4.000"), std::string::npos) << text;
    EXPECT_NEAR(seismic::SeismicReductionFactor(1.0), 8.0, 1e-6);
}

// The viewer and the printer take one reduction factor on this demo: R = 8,
// I = 1.0 (the spectrum's; EffectiveImportance), D = 3 (the demo's
// Setting11_1; its Setting11_4 is Ss = 1.2), TB = 0.525 / 1.44 = 0.3645833.
// T = 0 gives D = 3; T = 0.2 gives 3 + (8 - 3) x 0.2 / 0.3645833 = 3 + 5 x
// 0.5485714 = 5.742857; T = 1 lies beyond TB: R / I = 8.
TEST_F(StrengtheningImportanceTest, TheViewerAndThePrinterTakeOneReductionFactor) {
    model::ProjectModel& m = model::Model;
    ASSERT_FLOAT_EQ(m.Setting11_1, 3.0f);
    ASSERT_FLOAT_EQ(m.Setting11_4, 1.2f);
    const double cases[][2] = {{0, 3}, {0.2, 5.742857}, {1.0, 8}};
    for (const auto& c : cases) {
        const double viewer = engineering::SeismicReduction(m, c[0], engineering::ViewerSeismicReduction);
        EXPECT_NEAR(viewer, c[1], 1e-6) << c[0];
        EXPECT_NEAR(seismic::SeismicReductionFactor(c[0]), viewer, 1e-12) << c[0];
    }
}

}  // namespace
}  // namespace dralip::test
