#pragma once
// The windows around the member views, as the view changes open and close
// them: the reinforcement tool windows, the 3D tool window, the column size
// window, the force, wall, combination, time-history, temporary report and
// finite-element windows. Each keeps the state the view changes test; until
// the windows are built, showing, hiding and unloading only change it.
// Tests reset the state with `ToolWindows = ToolWindowState{}`.

#include <cstdint>

namespace virmon {

enum class ToolWindowId { Tool1, Tool2, Tool3, Kold, Tool5, Tool6, ToolKir, Force, Wallfrm, Kombine, THform, TemRpr, Fea3D };

struct ToolWindowState {
    // tool1, tool2, tool3, KOLD, Tool5, Tool6, ToolKir: 0 not loaded, 1 loaded and hidden, 2 shown.
    uint8_t Tool1 = 0, Tool2 = 0, Tool3 = 0, Kold = 0, Tool5 = 0, Tool6 = 0, ToolKir = 0;
    int32_t Force = 0;         // 2 while shown
    int32_t Wallfrm = 0;       // 1 while open
    int32_t KombineShown = 0;  // 1 while the combination window is open
    int32_t THformShown = 0;
    int32_t TemRprFlag = 0;    // 1 shown, 2 hidden while a member view is open
    int32_t Fea3DShown = 0;
    uint8_t Tool2C = 0;        // 2 while the column tool window is open for a panel
    int32_t Tool1Mode = 0;     // set by the views that reuse tool1 (0 none)
    bool Tool1RightMove = false;  // the side caption bar of tool1 asks for moving right
    bool Tool5RightMove = false;
    // The combination window KOMBINE: width, and placement when shown (twips).
    double KombineWidth = 3600;
    double KombineLeft = 0, KombineTop = 0;
    bool KombineMoveLock = false;
};

extern ToolWindowState ToolWindows;

void ShowToolWindow(ToolWindowId window);
void HideToolWindow(ToolWindowId window);
void UnloadToolWindow(ToolWindowId window);
// KOMBINE placed at (left, top) in twips; its side caption bar locked against moving.
void PlaceKombine(double left, double top, bool moveLock);

}  // namespace virmon
