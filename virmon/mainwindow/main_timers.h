#pragma once
// The main window's timers: the general timer (Timer2, 100 ms; 500 ms in
// edge shear-wall editing), the finish of a wheel zoom (Timer3, 20 ms) and
// the slide of the previous plan (Timer4, 10 ms). Each tick takes the time
// (MainClock) and what lies under the pointer from its caller, so that the
// steps can be driven with a fake clock.

namespace virmon {

class ZovMain;

// What the pointer is over at the tick.
struct PointerProbe {
    bool OverPopup = false;      // FramePop, MemText or PopKiris
    bool OverTopMenu = false;    // the macro menu TopMenu
    bool OverRefWindow = false;  // the result picture that shows the reference label
};

// The probe of the real pointer.
PointerProbe ProbePointer(ZovMain& w);

// One tick of each timer at time `now` (seconds of MainClock). A step of
// the general timer that fails is skipped; the others still run.
void GeneralTimerTick(ZovMain& w, double now, const PointerProbe& probe);
void WheelFinishTick(ZovMain& w, double now);  // disables Timer3 when done
void SlideTick(ZovMain& w, double now);        // disables Timer4 when done

}  // namespace virmon
