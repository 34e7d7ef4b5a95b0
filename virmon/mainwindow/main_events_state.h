#pragma once
// The values the main window's event handlers, timers and small windows
// share with the rest of the viewer: the plan's pan and pop-up state,
// requests that other windows leave for the general timer, the animation
// counters, the workshop viewer, the macro menu, the storey-view switch and
// the small windows' values. Tests reset them with `MainEvents = MainEventState{}`.
//
// Times are seconds of MainClock(), a monotonic clock: a wait never runs
// past midnight.

#include <cstdint>
#include <functional>

#include "platform/rt/table.h"

namespace virmon {

struct MainEventState {
    // ---- Plan mouse ----
    int32_t PanDragState = 0;        // 0 none, 1 started, 2 the mouse moved
    double PanStartX = 0, PanStartY = 0;
    int32_t CopySourceKind = 0, CopySourceNumber = 0;
    int32_t CopyMirrorLR = 0;
    int32_t CopySwapX = 0, CopySwapY = 0;
    int32_t MarkedMemberCount = 0;   // element 0 of the served-member list

    // ---- Requests the general timer serves ----
    // The previous/next commands ask for the beam tool (MainClock); the beam
    // editors clear it when they open. A design run in progress is
    // common::MemberLabels.RefreshClock above 0.
    double BeamToolRequestTime = 0;
    int32_t DockBeamTool = 1;        // the beam sheet docks the beam tool (no setting changes it)
    int32_t PendingMemberOpen = 0;
    uint8_t OpenedFromTool = 0;
    // The note ZOVref of a sheet with hover notes (MainState.NoteCount above 0).
    int32_t RefLabelShown = 0;
    double RefLabelTime = 0;
    uint8_t FoundationReportLoaded = 0;
    int32_t FrameWheelState = 0;
    double FrameWheelTime = 0;

    // ---- Slide of the previous plan ----
    int32_t SlideOnStoreyChange = 0;  // the start-up loads it (named setting SlideOnStoreyChange)
    int32_t SlideStep = 0;
    double SlideStart = 0;

    // ---- Animations (the 900 ms timer; MainState.AnimationKind: 1 displaced
    // shape, 2 joint pictures, 3 time history, 4 wall pictures) ----
    int32_t AnimationStep = 0;
    double HingeAnimation = 0;
    double SwayOffset = 0;
    double CollapseCounter = 0;
    int32_t SwayLimit = 0;
    int32_t JointAnimationPass = 0;
    int32_t JointCheckFlags = 0;     // bit value 2: the joint fails
    int32_t HistoryFrameStep = 1;    // time-history steps each tick advances
    int32_t WallPictureX = 0, WallPictureY = 0;

    // ---- Workshop viewer ----
    int64_t WorkshopWindow = 0;      // 1 while it starts, 0 none
    int32_t WorkshopHidden = 0;      // bit 1 the finite-element window, bit 2 the 3D view
    double WorkshopStartTime = 0;

    // ---- Macro menu ----
    uint8_t WebRatioState = 0;

    // ---- Storey list and report lists ----
    uint8_t AllStoreyView = 1;
    int32_t ListButtonAction = 0;
    int32_t ReportListHeld = 0;
    double SheetViewCode = 0;

    // ---- Status bar, stress buttons, sheet colours ----
    int32_t StressComponent = 0;
    int32_t ShowMasterJoints = 1;
    int32_t SheetColourCount = -1;
    rt::Table<int32_t, 0, 35> SheetColourList;  // row * 3 + column, rows 0..11

    // ---- Construction stages (MainState.SequenceStopped: 0 the window is not
    // loaded, 1 stages of the frame diagram, 2 of the displaced shape; the
    // storeys per stage are the project's, Model.Setting9_1Step) ----
    int32_t ConstructionStageStorey = 0;

    // ---- Close and small handlers ----
    uint8_t ColumnEditReturn = 0;    // the column editor's focus went to the rebar table button

    // ---- Edge wall window ----
    int32_t EdgeWallWindowOpen = 0;
};

extern MainEventState MainEvents;

// The clock of the main window's waits, in seconds; monotonic unless a test
// replaces it (MainClockSource).
double MainClock();
extern std::function<double()> MainClockSource;

}  // namespace virmon
