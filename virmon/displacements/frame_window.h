#pragma once
// The frame drawing as a mode of the main window: the moment-diagram
// command starts it, a picked (or typed) axis opens its frame on the first
// result picture, and the zoom-all command, the drag, the wheel, the
// combination picker, the construction-stage list and the overview window
// redraw it from the view the window keeps.
// Tests reset the state with `FrameWindow = FrameWindowState{}`.

#include <cstdint>

#include "virmon/displacements/frame_drawing.h"

namespace virmon {

struct FrameWindowState {
    std::int32_t AxisPick = 0;       // 1 while a plan click picks the frame's axis
    std::int32_t FrameMode = 0;      // 1 while zoom all redraws the frame
    std::int32_t StageFrame = 0;     // 1 after a frame opened with the construction stages
    FrameView Kept;                  // the fitted view of the last opened axis
};

extern FrameWindowState FrameWindow;

// The moment-diagram command: case 1, the axis pick armed, the frame panel shown.
void ShowFrameDrawing();

// Opens the frame of axis `axisNumber` of family `direction` (1 or 2):
// measures it, hands the fit to the overview window (keepOverview 0), draws
// it and writes its labels.
void ShowFrameWindow(std::int32_t& direction, std::int32_t& axisNumber, std::int32_t keepOverview);

// Writes the frame label list on the current result picture.
void DrawFrameTexts();

// Hands the frame picture to the overview window at `scale`.
void SetFrameZoomView(double scale);

// The redraws of the main window's handlers: the kept view (zoom all), the
// current view (after a drag, a wheel notch or a stage change), and a new
// case (the picker: the moment ratio measured again, zoom and pan kept).
// The current view is drawn without its title unless mode is 1 (the
// time-history steps, whose title carries the step's time).
void RedrawFrameKeptView();
void RedrawFrameCurrentView(std::int32_t mode = 2);
void RedrawFrameForNewCase();

}  // namespace virmon
