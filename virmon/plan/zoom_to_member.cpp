/*
 * Moves the plan view in steps from the present window to one that frames a given rectangle. A
 * first drawing at the old view is timed, ZoomFramePace turns that time into a frame count and
 * delay, and the loop then interpolates the window. The last step sets the target view, which is
 * drawn once more in the normal draw mode.
 */
#include <cmath>

#include "platform/gui/application.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

// Window events are handled while waiting, so their handlers can run in the middle of a zoom. A
// time already past returns at once.
void WaitUntil(double start, double seconds) {
    while (rt::MonotonicSeconds() - start < seconds) gui::DoEvents();
}

}  // namespace

ZoomPace ZoomFramePace(double t) {
    ZoomPace z;
    if (t == 0) t = 0.05;
    if (5 * t > 1) z.frames = static_cast<std::int32_t>(rt::RoundEven(t * 5));  // t / 0.2, without its rounding error
    if (5 * t < 0.6 && t > 0.1) {
        z.frames = static_cast<std::int32_t>(rt::RoundEven(1 / t));
        z.delay = 0.1;
    }
    if (z.frames < 1)
        z.frames = 2;
    else if (z.frames > 8)
        z.frames = 8;
    return z;
}

void ZoomToMember(std::int32_t storey, double marginLeft, double marginRight, double marginTop, double marginBottom,
                  double x1, double y1, double x2, double y2) {
    // The added 1 keeps both sizes above zero for a member that runs straight along one axis.
    const double w = std::fabs(x2 - x1) + 1, h = std::fabs(y2 - y1) + 1;
    double aw = PlanPicWidth() - marginLeft - marginRight;
    const double ah = std::max(1.0, PlanPicHeight() - marginTop - marginBottom);
    if (PlanView.ToolDockState > 0 && (Model.StoreyCount > 5 || PlanView.ToolAreaSet == 1))
        aw -= PlanView.ToolDockWidth / gui::TwipsPerPixelX();
    // A floor of 1 keeps the scales positive when margins and dock use up the picture.
    aw = std::max(1.0, aw);
    // A 3D view that shows one storey follows the new one.
    if (storey != Model.CurrentStorey) {
        Model.CurrentStorey = storey;
        if (View3D.StoreyLimitedView == 1) RebuildSceneLists();
    }

    ComputePlanExtents();
    double clock = rt::MonotonicSeconds();
    PlanView.PlanDrawMode = 3;
    DrawStoreyPlan(Model.CurrentStorey);
    PlanView.PlanDrawMode = 0;
    DrawPlanBevel();
    const double drawing = rt::MonotonicSeconds() - clock;

    // The windows are the plan areas shown inside the margins, so that the
    // last frame is the target view itself.
    const double s0 = PlanScale();
    const double x0min = PlanView.ViewMinX + marginLeft / s0, y0min = PlanView.ViewMinY + marginTop / s0;
    const double x0max = x0min + aw / s0, y0max = y0min + ah / s0;
    // No 3D refresh while the frames are drawn.
    if (PlanView.ToolDockState > 0 && View3D.StoreyLimitedView == 1) PlanView.WheelRedrawing = 1;
    // The tighter direction sets the scale: a 10 by 10 area in 800 by 600 pixels gets 60, not 80.
    // The offsets then centre it, counting from x1 and y1 as the low corner.
    double sT = aw / w;
    if (sT * h > ah) sT = ah / h;
    const double oxT = marginLeft / sT - x1 + (aw / sT - w) / 2;
    const double oyT = marginTop / sT - y1 + (ah / sT - h) / 2;
    const double xTmin = -oxT + marginLeft / sT, yTmin = -oyT + marginTop / sT;
    const double xTmax = xTmin + aw / sT, yTmax = yTmin + ah / sT;

    const ZoomPace pace = ZoomFramePace(drawing);
    WaitUntil(rt::MonotonicSeconds(), pace.delay);
    clock = rt::MonotonicSeconds();
    for (std::int32_t i = 1; i <= pace.frames; ++i) {
        const double f = static_cast<double>(i) / pace.frames;
        const double xmin = x0min + (xTmin - x0min) * f, ymin = y0min + (yTmin - y0min) * f;
        const double xmax = x0max + (xTmax - x0max) * f, ymax = y0max + (yTmax - y0max) * f;
        const double ww = std::fabs(xmax - xmin), hh = std::fabs(ymax - ymin);
        double s = aw / ww;
        if (s * hh > ah) s = ah / hh;
        // At f = 1 this is the target view, so the loop leaves before a preview drawing and the
        // final one follows below.
        SetPlanView(s, marginLeft / s - xmin + (aw / s - ww) / 2, marginTop / s - ymin + (ah / s - hh) / 2);
        // The view window spans the area between the margins.
        PlanView.ViewMaxX = aw / s + PlanView.ViewMinX;
        PlanView.ViewMaxY = ah / s + PlanView.ViewMinY;
        if (i == pace.frames) break;
        PlanView.PlanDrawMode = 3;
        DrawStoreyPlan(Model.CurrentStorey);
        DrawPlanBevel();
        // Counts from the end of the previous wait, so a frame slower than the delay adds no
        // pause.
        WaitUntil(clock, pace.delay);
        clock = rt::MonotonicSeconds();
    }
    PlanView.PlanDrawMode = 0;
    DrawStoreyPlan(Model.CurrentStorey);
    gui::DoEvents();
    PlanView.WheelRedrawing = 0;
}

}  // namespace virmon
