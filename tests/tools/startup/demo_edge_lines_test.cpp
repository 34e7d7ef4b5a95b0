// The edge lines of the edge shear-wall mode on the demo building: the
// evaluation that the mode runs leaves one plan line per traced edge of the
// examined storey, and the plan draws them with their chain numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/helpers/member_labels_state.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/edge_shear_walls.h"
#include "virmon/seismic/seismic_services.h"

namespace virmon::test {
namespace {

class DemoEdgeLines : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 1;
        return s;
    }
};

TEST_F(DemoEdgeLines, TheEvaluationLeavesTheOutlineOfTheExaminedStoreyForThePlan) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EdgeColumnPerformance(1);
    // One storey of 3 x 5 m by 2 x 4 m: the examined storey is 1 and the
    // outline is the 15 m x 8 m rectangle, 2 x (15 + 8) = 46 m round.
    EXPECT_EQ(common::MemberLabels.EdgeWallStorey, 1);
    ASSERT_GE(PlanView.HighlightLineCount, 4);
    EXPECT_EQ(static_cast<std::size_t>(PlanView.HighlightLineCount), EdgeWallTable.Edges.size());
    double length = 0;
    for (int i = 1; i <= PlanView.HighlightLineCount; ++i) {
        const HighlightLine& l = PlanView.HighlightLines[i];
        length += std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
        const bool onX = (l.X1 == 0 && l.X2 == 0) || (l.X1 == 15 && l.X2 == 15);
        const bool onY = (l.Y1 == 0 && l.Y2 == 0) || (l.Y1 == 8 && l.Y2 == 8);
        EXPECT_TRUE(onX || onY) << i << ": " << l.X1 << " " << l.Y1 << " " << l.X2 << " " << l.Y2;
        EXPECT_EQ(l.Groups, 1.0f);
    }
    EXPECT_NEAR(length, 46.0, 1e-4);
}

}  // namespace
}  // namespace virmon::test
