#pragma once
// Wheel zoom of the storey plan about the point under the mouse: 1.5 a
// notch (a notch towards the user, delta < 0, zooms in). Each notch redraws
// quickly at once; the full drawing follows 0.1 s after the last notch.

#include <cstdint>

namespace virmon {

struct PlanWheelState {
    uint8_t PlanRedrawState = 0;  // 1 during the quick redraw, 2 full redraw pending, 0 done
    double PlanWheelTime = 0;     // clock of the last notch, seconds
};

extern PlanWheelState PlanWheel;

// The view change of one notch at pixel (mouseX, mouseY) of the plan.
void ZoomPlanAbout(double mouseX, double mouseY, int delta);

// A notch over the main window (MainState.ActiveSurface decides the surface).
// Returns true when the plan was zoomed and a full redraw is pending.
bool PlanWheelNotch(int delta);

// The deferred full redraw, run by the window's 20 ms timer; true when done.
bool PlanWheelTick(double now);

}  // namespace virmon
