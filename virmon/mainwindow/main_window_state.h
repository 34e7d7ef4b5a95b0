#pragma once
// The main window's values that other parts of the viewer read and set: the
// screen and plan-surface sizes the layout works out, the view state, the
// result-sheet toggles, the member in work and the pop-up command table.
// Tests reset the state with `MainState = MainWindowState{}`.

#include <cstdint>

#include "model/settings/viewer_settings.h"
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
    uint8_t MinPixFlag = 0;          // settings value "Zov4MinPix": 1 the size comes from "Xpixel"/"Ypixel"
    float TaskBarRatio = 0;          // desktop panel width / screen width
    int32_t MonitorCount = 1, MonitorNo = 1, MonitorLeft = 0, Mon2Xpix = 0, Mon2Ypix = 0;
    uint8_t TaskBarKeep = 0;         // settings value "TaskBar": 1 keeps the desktop panel during waits

    // ---- View state ----
    int32_t MainViewState = 0;       // 1 storey plan, 3 combination view, others member views
    int32_t FeaCommandMarker = 0;    // set by the finite-element view commands
    int32_t TopMenuOpen = 0;
    int32_t PlanRedrawFlag = 0;      // set by the member editors: the plan is drawn again on the way back
    double StoredX1 = 0, StoredY1 = 0, StoredX2 = 0, StoredY2 = 0;  // two stored points of the views
    double ViewValue1 = 0, ViewValue2 = 0;                           // two further view values

    // ---- Result sheets ----
    // The result-mode toggles of the beam and column sheets, the one set that
    // the start-up sets, a click on a sheet's toggle area flips and the
    // sheets, the load-case table and the combination picker read: the
    // nonlinear seismic cases, the capacity cases and the plastic analysis.
    uint8_t ShowNonlinearCases = 0;
    uint8_t ShowCapacityCases = 0;
    uint8_t ResultSheetToggle3 = 0;

    // ---- Member in work ----
    int32_t CurrentMemberKind = 0;   // 1 slab, 2 beam, 3 column, 7..10 foundations, 15 pile
    int32_t CurrentMemberNumber = 0;

    // ---- Sheets and surfaces ----
    int32_t CurrentSheet = 0;        // EKR picture of the open result sheet: 0 none, 1 column, 2 beam, 3/4 print copy
    int32_t PreviousSheet = -1;      // picture to go back to from a print copy; -1 none
    int32_t ActiveSurface = 0;       // 1 plan, 2 a result picture, 3 the 3D view
    double LastMouseX = 0, LastMouseY = 0;
    int32_t MainViewKind = 0;        // 0 storey plan, 1 frame drawing
    int32_t FrameDrawingOn = 0;
    int32_t ReportListWasShown = 0;
    int32_t SheetWidthPx = 0;
    int32_t PageMoved = 0;
    int32_t HelpTopic = 0;           // 0 help button hidden; 1 index, 2 FAQ page
    double Tool1HiddenBySheet = 0, KoldHiddenBySheet = 0, Tool2Shown = 0, WideTool1 = 0;
    int32_t Tool1SheetMark = 0;      // 1 when a result sheet hid tool1 (the panel editor's close reads it)

    // ---- OpenGL surface and displacement views ----
    int32_t OglViewMode = 0;         // 1..99 an animation runs (commands are ignored), 100 a view stands there
    int32_t OglViewSubMode = 0;
    int32_t OglViewportCreated = 0;
    int32_t JointLabelOn = 0;
    int32_t JointHoverArmed = 0;
    int32_t AnimationKind = 0;       // 0 none, 1 displaced shape, 3 time history
    double SliderValue = 0;
    int32_t TimeHistoryPlaying = 0;  // 1 while THform is open (kept by THform)
    uint8_t SequenceStopped = 0;     // construction-stage window: 0 not loaded, 1 stopped, 2 playing

    // ---- Combination and small windows ----
    int32_t CombinationCode = 0;     // 0 frame drawing, 1..16 combinations (16 stages), 17.. other cases
    int32_t BilgiMode = 0;           // name box asks for: 1 a member, 2 an axis, 4 a percentage
    uint8_t KombineState = 0;        // 1 while the combination picker is loaded
    int32_t NoteCount = 0, NoteShown = 0;

    // ---- Plan pop-up menu PopMenu1: the command of each entry (1-based) ----
    rt::Table<int32_t, 0, 20> PopMenuCodes;
};

extern MainWindowState MainState;

// The locked caption strips of the tool windows (bit values 2 KOMBINE, 4
// tool1 opened by command 23, 8 tool1 opened by command 36, 16 the
// construction stages): one value, the one the settings keep as "LftFrmLock".
inline int32_t& StripLockFlags() { return model::Settings.LftFrmLock; }

}  // namespace virmon
