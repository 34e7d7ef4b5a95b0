// The plan during a whole-building design run: the run lets window events
// through (the report window's progress), and a press on the plan that
// arrives then is not served.

#include <QTimer>

#include "common/helpers/member_labels_state.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/plan_mouse.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

TEST_F(StartupFixture, APressOnThePlanDuringADesignRunIsNotServed) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadedReportWindow();  // its progress lets the events through
    bool pressed = false, running = false;
    int32_t panState = -1;
    QTimer::singleShot(0, [&] {
        pressed = true;
        running = DesignRuns.Active;
        MainEvents.PanDragState = 0;
        PlanMouseDown(*window, 1, 1, 100, 100);  // a Shift press would start a pan
        panState = MainEvents.PanDragState;
    });
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(running);
    EXPECT_EQ(panState, 0);
    EXPECT_EQ(common::MemberLabels.RefreshClock, 0);
    // After the run the same press starts the pan.
    PlanMouseDown(*window, 1, 1, 100, 100);
    EXPECT_EQ(MainEvents.PanDragState, 1);
    MainEvents.PanDragState = 0;
    CloseReportWindow();
}

}  // namespace
}  // namespace virmon::test
