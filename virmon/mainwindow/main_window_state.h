#pragma once
// The main window's values that other parts of the viewer read and set: the
// screen and plan-surface sizes the layout works out, the view state, the
// result-sheet toggles, the member in work and the pop-up command table.
// Tests reset the state with `MainState = MainWindowState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct PlanPoint {
    int16_t X = 0;
    int16_t Y = 0;
};

struct MainWindowState {
    // ---- Screen and plan surface (the window's load and the layout) ----
    int16_t ScreenWidthPx = 0;       // screen size in pixels
    int16_t ScreenHeightPx = 0;
    float PixelScale = 1;            // 15 / the screen's twips per pixel
    int16_t PlanWidth = 0;           // plan surface SCR in pixels, less 5
    int16_t PlanHeight = 0;
    int32_t PlanScreenTop = 0;       // the plan surface's corner on the screen, twips, plus 30
    int32_t PlanScreenLeft = 0;
    rt::Table<PlanPoint, 1, 5> PlanClipOutline;  // closed outline of the plan surface
    uint8_t TaskBarKeep = 0;         // settings value "TaskBar": 1 keeps the desktop panel during waits

    // ---- View state ----
    int32_t MainViewState = 0;       // 1 storey plan, 3 combination view, others member views
    int32_t FeaCommandMarker = 0;    // set by the finite-element view commands
    int32_t TopMenuOpen = 0;
    int32_t PlanRedrawFlag = 0;      // set by the member editors: the plan is drawn again on the way back
    double StoredX1 = 0, StoredY1 = 0, StoredX2 = 0, StoredY2 = 0;  // two stored points of the views
    double ViewValue1 = 0, ViewValue2 = 0;                           // two further view values

    // ---- Result sheets ----
    uint8_t ShowNonlinearCases = 0;
    uint8_t ShowCapacityCases = 0;
    uint8_t ResultSheetToggle3 = 0;

    // ---- Member in work ----
    int32_t CurrentMemberKind = 0;   // 1 slab, 2 beam, 3 column, 7..10 foundations, 15 pile
    int32_t CurrentMemberNumber = 0;

    // ---- Plan pop-up menu PopMenu1: the command of each entry (1-based) ----
    rt::Table<int32_t, 0, 20> PopMenuCodes;
};

extern MainWindowState MainState;

}  // namespace virmon
