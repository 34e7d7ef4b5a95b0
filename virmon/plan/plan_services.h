#pragma once
// Storey plan drawing, as far as the start-up and the view changes need it:
// the extents of the building and of the current storey's plan, and the plan
// drawing on the main window's plan surface (SheetHost.PlanPicture). The
// drawing shows the axes, the columns and the beams of the storey in plain
// lines; the member colours, marks and labels come with the full plan view.
// Tests reset the state with `PlanView = PlanViewState{}`.

#include <cstdint>

namespace virmon {

struct PlanViewState {
    uint8_t FoundationViewByte = 0;  // 1 while the foundation plan is shown
    int32_t DrawCount = 0;           // plan drawings made in this run
};

extern PlanViewState PlanView;

// At start-up, after the project text is read: the extents of the whole
// building (nothing is kept beyond what ComputePlanExtents works out).
void ComputeBuildingExtents();

// The scale and origin (SheetHost.PlanScale, PlanOriginX, PlanOriginY) that
// fit the plan of the current storey into the plan surface.
void ComputePlanExtents();

// Clears the plan surface and draws the plan of `storey` (-1: the foundation
// plan, drawn with the columns of the first storey).
void DrawStoreyPlan(int32_t& storey);

}  // namespace virmon
