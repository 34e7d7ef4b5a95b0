// The combined ground acceleration of the printed time-history chapter on
// the demo's time-history variant, read back from its project file: the
// same values the viewer's time-history window takes for the same case
// (tests/tools/startup/time_history_on_demo_test.cpp checks the viewer).

#include <gtest/gtest.h>

#include "dralip/chapters/seismic/time_history.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class GroundAccelerationOnDemo : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.analysisMethod = 2;
        return s;
    }
};

// Combination 2 of the demo: its record (400 samples at 0.02 s) along Y
// (90 degrees), factor 0.8, starting at 1.0 s. At 0.01 s: (400 x 0.02 + 1.0)
// / 0.01 + 1 = 901 points; point 100 (1.00 s) is the start (0), point 102
// (1.02 s) sample 1 x 0.8, point 103 (1.03 s) halfway between samples 1 and
// 2, x 0.8; nothing along X (cos 90 counts as 0).
TEST_F(GroundAccelerationOnDemo, TheCombinedAccelerationOfTheDemoCase) {
    const model::TimeHistoryRecord& r = model::Model.TimeHistoryRecords[1];
    ASSERT_EQ(model::Model.TimeHistoryCount, 1);
    ASSERT_EQ(r.SampleCount, 400);
    const double s1 = r.Samples[1], s2 = r.Samples[2];
    ASSERT_NE(s1, s2);
    seismic::AccelerationSeries x, y;
    seismic::CombineAccelerations(0.01, 2, x, y);
    ASSERT_EQ(y.Count, 901);
    EXPECT_NEAR(y.Values[100], 0, 1e-6);
    EXPECT_NEAR(y.Values[102], 0.8 * s1, 1e-5);
    EXPECT_NEAR(y.Values[103], 0.8 * (s1 + s2) / 2, 1e-5);
    for (long j = 1; j <= x.Count; ++j) ASSERT_EQ(x.Values[static_cast<std::size_t>(j)], 0.0f) << j;
}

}  // namespace
}  // namespace dralip::test
