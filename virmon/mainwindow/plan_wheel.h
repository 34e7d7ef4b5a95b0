#pragma once
// Wheel zoom of the storey plan about the point under the mouse: 1.5 a
// notch (a notch towards the user, delta < 0, zooms in). Each notch redraws
// quickly at once (PlanView.PlanDrawMode 1, without marks and labels) and
// leaves PlanDrawMode 2; the marks and the legend follow 0.1 s after the
// last notch.

#include <cstdint>

namespace virmon {

struct PlanWheelState {
    double PlanWheelTime = 0;  // MainClock of the last notch, seconds
};

extern PlanWheelState PlanWheel;

// The view change of one notch at pixel (mouseX, mouseY) of the plan.
void ZoomPlanAbout(double mouseX, double mouseY, int delta);

// A notch over the main window (MainState.ActiveSurface decides the surface).
// Returns true when the plan was zoomed and the finish is pending.
bool PlanWheelNotch(int delta);

// The finish of the plan's wheel zoom at time `now`: the foundation plan's
// deferred labels, or the member marks of a storey; then the legend. True
// when it was done (PlanDrawMode back to 0).
bool PlanWheelTick(double now);

}  // namespace virmon
