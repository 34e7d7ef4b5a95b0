// The report window's performance button on demo projects read through the
// start-up: it opens only when storey 1 has a design seismic force in X and
// in Y (the third and sixth values of its storey force line).

#include <gtest/gtest.h>

#include <string>

#include "tools/startup/startup_fixture.h"
#include "virmon/performance/performance_services.h"

namespace virmon::test {
namespace {

struct GateCase {
    const char* name;
    bool basement, basementForces, open;
};

class PerformanceGateOnDemo : public StartupFixture, public testing::WithParamInterface<GateCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.basement = GetParam().basement;
        s.basementForces = GetParam().basementForces;
        return s;
    }
};

TEST_P(PerformanceGateOnDemo, StoreyOnesDesignForcesGateTheReport) {
    const GateCase& c = GetParam();
    ASSERT_EQ(Start(), StartOutcome::Started);
    const SeismicResultsState& r = SeismicResults;
    ASSERT_GE(r.DiaphragmCount, 3);
    ASSERT_EQ(r.DiaphragmStorey[1], 1);
    const double fx = r.DesignForceX[1], fy = r.DesignForceY[1];
    if (c.basement && !c.basementForces) {
        // The basement at the seismic load level: no force of its own.
        EXPECT_EQ(fx, 0);
        EXPECT_EQ(fy, 0);
    } else if (c.basement) {
        // A rigid basement's floor: its weight Wg + n·Wq (n = 0.3, read from
        // ".EAR") by A0·I / Ra = 0.4 · 1.0 / 1.5.
        const double w = r.WeightG[1] + 0.3 * r.WeightQ[1];
        EXPECT_GT(w, 0);
        EXPECT_NEAR(fx, 0.4 * 1.0 * w / 1.5, 1e-6 * w);
        EXPECT_NEAR(fy, fx, 1e-9);
    } else {
        // Storey 1 above the foundation level: its share of the base shear.
        EXPECT_GT(fx, 0);
        EXPECT_GT(fy, 0);
    }
    // The displacements at storey 1 are there in every case: they do not open it.
    EXPECT_NE(r.SeismicDisp[1][1] * r.SeismicDisp[3][1], 0);
    EXPECT_EQ(PerformanceReportGateOpen(1.0), c.open);

    // The button: shut, the window stays and so does the member in work.
    PerformanceReports = PerformanceReportState{};
    ReportWindow& w = LoadedReportWindow();
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 7;
    if (!c.open) {
        w.CommandClick(4);
        EXPECT_NE(OpenReportWindow(), nullptr);
        EXPECT_EQ(MainState.CurrentMemberNumber, 7);
        EXPECT_EQ(PerformanceReports.LinearRuns, 0);
    }
}

const GateCase Cases[] = {
    {"basement_without_force", true, false, false},
    {"basement_with_forces", true, true, true},
    {"no_basement", false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Demo, PerformanceGateOnDemo, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace virmon::test
