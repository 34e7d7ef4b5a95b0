#pragma once
// What the viewer's windows give the sheet writers and the plan drawing
// routines of this folder: the pictures they draw on and the view values
// those windows own (screen scale, plan scale and origin, the selected storey
// entry ...), and the services of other parts of the viewer that the slab
// drawing calls. The main window, the tool windows and the plan
// drawing set them when they load or before they draw; a picture that is not
// set (nullptr) makes the writers aimed at it do nothing.
// Tests reset it with `SheetHost = SheetHostState{}`.

#include <cstdint>
#include <functional>

#include "platform/gui/picture.h"
#include "platform/rt/table.h"

namespace virmon {

// One row of a built stair: the last point index k (0..6), points 0..k of
// the lower and of the upper line (plan metres) and the step's level.
struct StairRow {
    std::int16_t LastPoint = 0;
    float LowerX[7] = {}, LowerY[7] = {};
    float UpperX[7] = {}, UpperY[7] = {};
    float Level = 0;
};

struct SheetHostState {
    // ---- Drawing targets ----
    gui::Picture* PlanPicture = nullptr;                     // the main window's plan picture SCR
    rt::Table<gui::Picture*, 0, 4> ResultPictures;           // the main window's result pictures EKR(0..4)
    gui::Picture* Tool1Picture = nullptr;                    // picture scr of the 3D tool window tool1
    gui::Picture* Tool6Picture = nullptr;                    // picture SCR of the punching window Tool6
    gui::Picture* Tool3Surface = nullptr;                    // drawing surface of the tool bar form tool3

    // ---- View values of the main window ----
    float ScreenScale = 1.0f;           // 15 / the screen's twips per pixel
    std::int32_t AxisTextSize = 7;      // size of the plan's axis names
    std::int32_t ResultPictureIndex = 0;
    std::int16_t DrawAreaWidth = 0;     // plan picture width and height less 5 pixels
    std::int16_t DrawAreaHeight = 0;
    double DetailScale = 0;             // scale of the current detail drawing
    std::int32_t StoreySelection = 0;   // -1 while the storey list's first entry is selected
    std::int32_t HoverBoxIndex = 0;     // clickable box (cell) of the tool bar form tool3 under the mouse, 0 none

    // ---- Plan drawing ----
    double PlanScale = 1;               // plan pixels per metre
    double PlanOriginX = 0;             // metres added to a model x (y) before scaling
    double PlanOriginY = 0;
    std::int16_t PlanFillSwitch = 0;
    // Indexes in SheetState::ScreenPoints: 0 where side 1-2 starts, 1..3 where
    // sides 1-2, 2-3 and 3-4 end (side 4-1 runs from element 3 to the end).
    rt::Table<std::int32_t, 0, 5> EdgeEnds;
    // Written by SlabGeometryValue: the beam (1..29999) and the side (1..4)
    // that a slab's ribs are referred to, 0 for none.
    std::int32_t RibBeam = 0;
    std::int32_t RibEdge = 0;

    // ---- Built stairs (filled by SlabGeometry with mode 1) ----
    rt::Table<StairRow, 0, 150> StairRows;
    std::int32_t StairRowCount = 0;

    // ---- Services of other parts of the viewer ----
    // Rib direction of a slab in degrees from its pixel corners 1..4; resets
    // RibBeam and RibEdge and sets them when it finds the reference beam or side.
    std::function<double(std::int32_t slab, double x11, double y11, double x12, double y12, double x13,
                         double y13, double x14, double y14)>
        SlabGeometryValue;
    // Fills StairRows / StairRowCount for a built stair slab (mode 1).
    std::function<void(std::int32_t slab, std::int32_t mode)> SlabGeometry;
};

extern SheetHostState SheetHost;

// The current result picture EKR(ResultPictureIndex); nullptr when not set.
gui::Picture* CurrentResultPicture();

}  // namespace virmon
