#pragma once
// The plan picture's mouse and keys: hover picking with its label, a click
// that opens the member's sheet or serves the pick mode in force, a pan by
// the middle button or a modifier key, the member finder on the right
// button, and the option keys of the reinforcement copy.
// Buttons: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt.

#include <cstdint>

namespace virmon {

class ZovMain;

void PlanMouseMove(ZovMain& w, int button, int shift, float x, float y);
void PlanMouseDown(ZovMain& w, int button, int shift, float x, float y);
void PlanMouseUp(ZovMain& w, int button, int shift, float x, float y);
void PlanLostFocus();
void PlanKeyPress(int keyAscii);

// The copy window's option labels and the copy cursor after a key:
// (L, R) / (R, L), (X1, X2) / (X2, X1), (Y1, Y2) / (Y2, Y1).
struct CopyOptionLabels {
    const char* Left = "L";
    const char* Right = "R";
    const char* X1 = "X1";
    const char* X2 = "X2";
    const char* Y1 = "Y1";
    const char* Y2 = "Y2";
    int Cursor = 3;  // image of the copy cursor
};
CopyOptionLabels CurrentCopyOptionLabels();

// The pressed buttons (index 0 bottom, 1 right, 2 top, 3 left) and the
// disabled ones that a wall's two edge codes give: only the last decimal
// digit of each code counts.
struct EdgeButtons {
    bool Pressed[4] = {false, false, false, false};
    bool Disabled[4] = {false, false, false, false};
};
EdgeButtons EdgeButtonsOfCodes(int32_t code1, int32_t code2);

}  // namespace virmon
