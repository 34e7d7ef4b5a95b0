// The concrete strengths of the cracked sections of a beam on the demo
// building (C25 under ultimate design), as the viewer's deflection sheet and
// the printed deflection chapter take them, with the options' concrete
// factor and without one.

#include <gtest/gtest.h>

#include "../../print_fixture.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "dralip/chapters/member_checks/run_effective_inertia.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/startup/project_values.h"

namespace dralip::test {
namespace {

// fcd = 250 / γc and fct = 1.106 x √250 / γc = 17.4874 / γc: γc 1.5 gives
// 166.667 and 11.6582; a factor of 0 in the options divides by 1 in both
// programs, 250 and 17.4874.
TEST_F(PrintFixture, ViewerAndPrinterTakeTheSameCrackedSectionConcrete) {
    constexpr std::int32_t beam = 22;
    virmon::LoadBeamDesignValues();
    common::MaterialState& m = common::Materials;
    const float keptFactor = m.ConcreteMaterialFactor, keptCurrent = m.CurrentConcreteFactor;
    ASSERT_EQ(m.DesignMethod, 1);
    const struct {
        float factor;
        double fcd, fct;
    } cases[] = {{1.5f, 166.6667, 11.6582}, {0, 250, 17.4874}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = c.factor;
        const member_checks::RunInertia printed =
            member_checks::RunEffectiveInertia({beam, beam, beam, member_checks::BothContinuous, 10, 300000});
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = c.factor;
        virmon::BeamLineModel line;
        ASSERT_TRUE(virmon::LoadBeamLineModel(line, beam, 1));
        EXPECT_NEAR(printed.fcd, c.fcd, 1e-3);
        EXPECT_NEAR(printed.fct, c.fct, 1e-4);
        EXPECT_NEAR(line.Mat.fcd, c.fcd, 1e-3);
        EXPECT_NEAR(line.Mat.fct, c.fct, 1e-4);
    }
    m.ConcreteMaterialFactor = keptFactor;
    m.CurrentConcreteFactor = keptCurrent;
}

}  // namespace
}  // namespace dralip::test
