#include "virmon/mainwindow/plan_wheel.h"

#include "model/project/project_model.h"
#include "platform/rt/clock.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"

using namespace model;

namespace virmon {

PlanWheelState PlanWheel;

void ZoomPlanAbout(double mouseX, double mouseY, int delta) {
    const double scale = PlanScale();
    if (delta == 0 || scale <= 0) return;
    const double minX = -PlanOffsetX(), minY = -PlanOffsetY();
    const double px = mouseX / scale + minX, py = mouseY / scale + minY;
    const double next = delta < 0 ? scale * 1.5 : scale / 1.5;
    SetPlanView(next, -(px - mouseX / next), -(py - mouseY / next));
}

bool PlanWheelNotch(int delta) {
    if (delta == 0 || MainState.ActiveSurface != 1) return false;
    ZoomPlanAbout(MainState.LastMouseX, MainState.LastMouseY, delta);
    PlanWheel.PlanRedrawState = 1;
    PlanView.PlanDrawMode = 1;
    DrawStoreyPlan(Model.CurrentStorey);
    PlanView.PlanDrawMode = 0;
    PlanWheel.PlanWheelTime = rt::Timer();
    PlanWheel.PlanRedrawState = 2;
    return true;
}

bool PlanWheelTick(double now) {
    if (PlanWheel.PlanRedrawState != 2 || now - PlanWheel.PlanWheelTime <= 0.1) return false;
    DrawStoreyPlan(Model.CurrentStorey);
    PlanWheel.PlanRedrawState = 0;
    return true;
}

}  // namespace virmon
