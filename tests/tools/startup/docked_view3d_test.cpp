// The 3D view opened beside the plan of the demo project stands docked: the
// plan, redrawn for another storey, refreshes it while it follows the
// storey shown, and closing it undocks it. With ZOV_DOCKED_VIEW3D_SNAPSHOT
// set to a file the view of the demo's varied members (walls with doors and
// windows, steel columns) is written there as a PNG to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>

#include "platform/gl/host_view.h"
#include "platform/gui/snapshot.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon::test {
namespace {

class DockedView3DTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        s.steelColumns = true;
        return s;
    }
    void TearDown() override {
        CloseView3D();
        StartupFixture::TearDown();
    }
};

TEST_F(DockedView3DTest, APlanRedrawRefreshesTheDockedViewThatFollowsTheStorey) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    View3D.SizeWidth = 480 * 15;
    View3D.SizeHeight = 360 * 15;
    if (View3D.ViewState != 0) Command8Press();
    EXPECT_EQ(PlanView.ToolDockState, 0);
    Scene.View3DOptions |= OptBrickDrawing | OptPaneDrawing;
    Command8Press();
    Pump(300);
    ASSERT_TRUE(View3D.Visible);
    if (const char* png = std::getenv("ZOV_DOCKED_VIEW3D_SNAPSHOT")) {
        View3DWindow()->glxCtl1->RequestRedraw();
        Pump(300);
        EXPECT_TRUE(gui::WriteSnapshot(View3DWindow(), png));
    }
    EXPECT_GE(PlanView.ToolDockState, 1);
    EXPECT_GT(PlanView.ToolDockWidth, 0);
    // The view follows the storey the plan shows.
    View3D.StoreyLimitedView = 1;
    const std::int32_t before = View3D.RedrawRequests;
    std::int32_t storey = 2;
    DrawStoreyPlan(storey);
    EXPECT_GT(View3D.RedrawRequests, before);
    // Closed, it is no longer docked, and a redraw leaves it alone.
    Command8Press();
    Pump(50);
    EXPECT_EQ(PlanView.ToolDockState, 0);
    const std::int32_t closed = View3D.RedrawRequests;
    storey = 1;
    DrawStoreyPlan(storey);
    EXPECT_EQ(View3D.RedrawRequests, closed);
}

}  // namespace
}  // namespace virmon::test
