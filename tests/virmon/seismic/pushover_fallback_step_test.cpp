// The marked pushover step of the pushover plot and of the report summary
// view: the recorded target step, or, with no target line under DD3, the
// last step when it passes its limit (C3 above C10 above 0).

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/report/pushover_plot.h"
#include "virmon/seismic/report_summary_view.h"

namespace virmon {
namespace {

using namespace ::model;

class PushoverFallbackStep : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        saved = Model;
    }
    void TearDown() override {
        Model = saved;
        SeismicResults = SeismicResultsState{};
        rt::Files.CloseAll();
    }
    // Three steps; the last one's C3 and C10 as given; no target line.
    static void Fill(PushoverList& l, double c3, double c10) {
        l.Count = 3;
        for (int i = 1; i <= 3; ++i) l.Steps[i].C2 = 10.0 * i;
        l.Steps[3].C3 = c3;
        l.Steps[3].C10 = c10;
    }
    ProjectModel saved;
};

TEST_F(PushoverFallbackStep, ThePlotAndTheSummaryMarkTheSameStep) {
    struct Case {
        int level;
        double c3, c10;
        int targetX;  // a recorded target step of X, 0 none
        int x, y;     // the steps marked
    } cases[] = {
        {3, 0.05, 0.04, 0, 3, 3},  // DD3, 0.05 > 0.04 > 0: the last step, 3
        {2, 0.05, 0.04, 0, 0, 0},  // not DD3: no step
        {3, 0.03, 0.04, 0, 0, 0},  // C3 below C10
        {3, 0.05, 0.0, 0, 0, 0},   // C10 not above 0
        {3, 0.05, 0.04, 2, 2, 3},  // the recorded step stays
    };
    for (const Case& c : cases) {
        SeismicResults = SeismicResultsState{};
        Model.Setting11_6Tens = c.level;
        Fill(SeismicResults.PushoverX, c.c3, c.c10);
        Fill(SeismicResults.PushoverY, c.c3, c.c10);
        SeismicResults.PushoverX.TargetStep = c.targetX;
        const PushoverPlotInputs px = PushoverInputsOf(1), py = PushoverInputsOf(2);
        EXPECT_EQ(px.MarkedStep, c.x) << c.level << " " << c.c3 << " " << c.c10;
        EXPECT_EQ(py.MarkedStep, c.y) << c.level << " " << c.c3 << " " << c.c10;
        EXPECT_EQ(px.BothDirectionsMarked, c.x != 0 && c.y != 0);
        const SummaryViewInputs s = SummaryViewInputsOfProject();
        EXPECT_EQ(s.PushoverMarkX, c.x);
        EXPECT_EQ(s.PushoverMarkY, c.y);
    }
}

}  // namespace
}  // namespace virmon
