/*
 * Zooms the plan in two stages, so that fast wheel turns stay responsive. PlanWheelNotch changes
 * the view, draws quickly and stamps the time; PlanWheelTick, called with the current time, adds
 * the labels or marks once the wheel has rested. PlanDrawMode 2 is the link between them: it marks
 * a finish as pending.
 */
#include "virmon/mainwindow/plan_wheel.h"

#include <string>

#include "model/project/project_model.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_labels.h"

using namespace model;

namespace virmon {

PlanWheelState PlanWheel;

void ZoomPlanAbout(double mouseX, double mouseY, int delta) {
    const double scale = PlanScale();
    if (delta == 0 || scale <= 0) return;
    const double minX = -PlanOffsetX(), minY = -PlanOffsetY();
    // The plan point under the mouse must stay there. At scale 10 with minX 0, mouse x 300 is plan
    // x 30; at the next scale 15 the new minimum is 30 - 300 / 15 = 10, and (30 - 10) * 15 is 300
    // again.
    const double px = mouseX / scale + minX, py = mouseY / scale + minY;
    const double next = delta < 0 ? scale * 1.5 : scale / 1.5;
    SetPlanView(next, -(px - mouseX / next), -(py - mouseY / next));
}

bool PlanWheelNotch(int delta) {
    if (delta == 0 || MainState.ActiveSurface != 1) return false;
    ZoomPlanAbout(MainState.LastMouseX, MainState.LastMouseY, delta);
    PlanView.PlanDrawMode = 1;
    DrawStoreyPlan(Model.CurrentStorey);
    PlanView.PlanDrawMode = 2;
    // The quick drawing leaves the marks to the finish, not the frame.
    DrawPlanBevel();
    if (ZovMain* w = MainWindow()) w->SCR.Refresh();
    // Every notch restarts the wait.
    PlanWheel.PlanWheelTime = MainClock();
    return true;
}

bool PlanWheelTick(double now) {
    if (MainState.ActiveSurface != 1 || PlanView.PlanDrawMode != 2 || now - PlanWheel.PlanWheelTime <= 0.1)
        return false;
    if (Model.CurrentStorey < 1) {
        const double z = PlanLabelHeight(PlanScale());
        for (int32_t i = 1; i <= PlanView.DeferredLabelCount; ++i) {
            DeferredLabel& l = PlanView.DeferredLabels[i];
            const int colour = l.Colour != 0 ? l.Colour : PlanView.PlanTextColour;
            l.Text = rt::RTrim(l.Text);
            DrawPlanLabel(l.Text, l.X, l.Y, z, colour, 0);
        }
    } else if (PlanScale() > 10) {
        DrawMemberMarks(Model.CurrentStorey);
    }
    DrawPerformanceLegend();
    PlanView.PlanDrawMode = 0;
    return true;
}

}  // namespace virmon
