#pragma once
// The mouse over the result pictures EKR: the drag and wheel zoom of the
// frame diagram, the clickable areas and hover notes that the sheet drawers
// register, the result-mode toggles of the beam and column sheets, and the
// right click that goes one sheet back or back to the plan.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

class ZovMain;

struct SheetArea {
    int16_t Left = 0, Right = 0, Top = 0, Bottom = 0;
};

struct SheetMouseState {
    // Frame diagram on EKR(0) and its drag.
    uint8_t FrameDiagramShown = 0;
    int32_t DragState = 0;           // 0 idle, 1 pressed, 2 dragging
    double DragStartX = 0, DragStartY = 0;
    double FrameDrawOriginX = 0, FrameDrawOriginY = 0, FrameDrawScale = 1;
    // Clickable areas of the sheets: area i (1..10) at [i] (its value), its
    // edges at [11 + i] and [22 + i]; column sheets keep the last chosen area
    // in X[21] and the moment mode in X[32].
    double SheetAreaCount = 0;
    rt::Table<double, 0, 32> SheetAreasX, SheetAreasY;
    int32_t HoveredArea = 0;
    double ExistingRebarView = 0;
    // The areas of the three result-mode toggles of the beam and column
    // sheets; the toggles themselves are the main window's
    // (ResultModeToggle).
    rt::Table<SheetArea, 1, 3> ToggleAreas;
    int32_t CapacityResultsFlag = 0, ExistingBuildingFlag = 0;
    uint8_t CapacityViewFlag = 0;
    // Hover notes of the picture NoteSheet (MainState.NoteCount, NoteShown).
    int32_t NoteSheet = -1;
    rt::Table<int32_t, 0, 32> NoteAreasX, NoteAreasY;
    rt::Table<std::string, 0, 10> NoteTexts, NoteCaptions;
    double NoteShownTime = 0;
    // The member whose sheet armed the notes (kind 0: any sheet on NoteSheet).
    int32_t NoteMemberKind = 0, NoteMemberNumber = 0;
    int32_t WheelSign = 1;
};

extern SheetMouseState SheetMouse;

bool InSheetArea(double x, double y, double left, double right, double top, double bottom);

// The result-mode toggle of toggle area k (1..3): 1 the capacity cases
// (MainState.ShowCapacityCases), 2 the plastic analysis
// (MainState.ResultSheetToggle3), 3 the nonlinear seismic cases
// (MainState.ShowNonlinearCases).
uint8_t& ResultModeToggle(int k);

// Hover note i (1..10): its caption, its text (a carriage return starts a
// second line) and its box in pixels; a box with negative x bounds is never hit.
void SetHoverNote(int i, const std::string& caption, const std::string& text, int x1, int x2, int y1, int y2);
// Makes notes 1..count live on result picture `sheet` while the sheet of the
// member (kind, number) is shown; the notes beyond count stay inert.
void ArmHoverNotes(int sheet, int count, int32_t memberKind, int32_t memberNumber);

void ResultPictureMouseDown(ZovMain& w, int index, int button, int shift, float x, float y);
void ResultPictureMouseMove(ZovMain& w, int index, int button, int shift, float x, float y);
void ResultPictureMouseUp(ZovMain& w, int index, int button, int shift, float x, float y);
void ResultPictureLostFocus(ZovMain& w, int index);

// A wheel notch over the main window: the frame diagram zooms about the
// pointer when a result picture is the active surface, the plan otherwise.
void MainWheel(ZovMain& w, int& delta);

}  // namespace virmon
