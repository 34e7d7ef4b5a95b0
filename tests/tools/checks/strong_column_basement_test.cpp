// The strong-column verdict over a building whose two basement levels
// differ: the storeys up to the lower of them are left out, so a storey
// between the two still counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"

namespace virmon::test {
namespace {

class StrongColumnBasements : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
    }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.strongColumnChecks = true;
        return s;
    }
};

TEST_F(StrongColumnBasements, AStoreyBetweenTheTwoBasementLevelsIsEvaluated) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const double low = std::min(Model.SeismicLoadLevel, Model.Setting7_6);
    const double high = StoreyLevelOf(BuildingTopStorey()) + 10;  // above the whole building
    // One direction's basement lies above the building: every joint is exempt
    // in it, so its shear is carried whole (Vs = Vk, ratio 1); the other
    // direction's basement stays low and its failing storeys decide.
    const struct { bool xHigh; } cases[] = {{false}, {true}};
    int failing = 0;
    for (const auto& c : cases) {
        Model.SeismicLoadLevel = static_cast<float>(c.xHigh ? high : low);
        Model.Setting7_6 = static_cast<float>(c.xHigh ? low : high);
        RunStrongColumnCheck();
        ASSERT_NE(CheckRuns.StrongColumnResult, StrongColumnRunError);
        const auto& s = CheckRuns.Sums;
        bool below70 = false;
        for (std::int32_t d = 1; d <= s.DiaphragmCount; ++d) {
            const std::size_t i = static_cast<std::size_t>(d);
            const double vs = c.xHigh ? s.Vsy[i] : s.Vsx[i];
            const double vk = c.xHigh ? s.Vky[i] : s.Vkx[i];
            // The exempt direction carries its whole shear.
            EXPECT_DOUBLE_EQ(c.xHigh ? s.Vsx[i] : s.Vsy[i], c.xHigh ? s.Vkx[i] : s.Vky[i]) << d;
            if (StoreyLevelOf(model::SeismicResults.DiaphragmStorey[d]) > low && s.Vkx[i] > 0 && s.Vky[i] > 0 &&
                vs / vk < 0.70)
                below70 = true;
        }
        // A storey above the lower basement level, at or below the higher,
        // with Vs/Vk under 0.70 fails the building.
        if (below70) {
            ++failing;
            EXPECT_EQ(CheckRuns.StrongColumnResult, StrongColumnStoreyFails) << c.xHigh;
        }
    }
    EXPECT_GT(failing, 0);
}

}  // namespace
}  // namespace virmon::test
