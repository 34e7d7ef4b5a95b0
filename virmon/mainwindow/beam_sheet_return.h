#pragma once
// Back from a beam's detail picture (sheet 2) to the beam sheet: shared by the
// report list's mouse-up and the result picture's right click.

namespace virmon {

class ZovMain;

// The beam's frames come back and the detail frame goes; then its tool
// windows: tool1 when a beam sheet put it away on a screen wider than 980
// pixels, the beam tool (a plain beam with the tool in use) or else the edit
// window tool2 when it was shown, and the column tool when its state is 2.
// Each caller puts the detail picture away itself before calling this.
void RestoreBeamSheetWindows(ZovMain& w);

}  // namespace virmon
