#pragma once
// The storey plan as the rest of the viewer calls it: the building extents
// of the start-up, the fit of the view, the plan drawing, the member under
// the mouse and the zoom onto a member. The plan view state and its helpers
// are in plan_view.h; the foundation plan plugs in through FoundationPlan.
// Tests reset with `PlanView = PlanViewState{}` and `PlanMembers = PlanMemberValueState{}`.

#include <cstdint>
#include <functional>
#include <string>

#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_view.h"

namespace virmon {

// At start-up, after the project text is read: the rectangle that holds the
// whole building (PlanView.BuildingExtent*), which the view fit then uses.
void ComputeBuildingExtents();

// Clears the plan picture and draws the plan of `storey` (CurrentStorey;
// -1 the foundation plan). A storey above the storey count draws storey 1
// in reduced form and makes it current.
void DrawStoreyPlan(std::int32_t& storey);

// Whether that drawing gives the 3D view a new scene at its end: the view is
// docked beside the plan, follows the storey shown, is on show, and no wheel
// zoom holds the refresh back. Whoever redraws the view after the plan asks
// this so as not to build its scene twice.
bool PlanDrawingRefreshesView3D();

// The foundation plan's drawing and its member search under the mouse (at
// plan point (x, y), metres). Until they are set the foundation plan shows
// its frame and legend only and picks nothing.
struct FoundationPlanHooks {
    std::function<void()> Draw;
    std::function<bool(double x, double y, std::int32_t& kind, std::int32_t& number, std::string& text)> Pick;
};
extern FoundationPlanHooks FoundationPlan;

// The wall of `storey` under plan point (x, y) with its infill-wall record
// (kind 14); false when none (also for a wall without that record).
bool PickPlanWall(std::int32_t storey, double x, double y, std::int32_t& kind, std::int32_t& number, std::string& text);

// The member (or axis) under the pointer at pixel (x, y) of the plan picture:
// kind, number and label text (unchanged when nothing is found). Keeps the
// result as the current member and shows or hides the plan's label.
void ShowMemberUnderCursor(std::int32_t& kind, std::int32_t& number, float x, float y, std::string& text);

// The first axis of each family near the pointer (0 none); found is 1 or 2.
void FindAxisXUnderCursor(std::int32_t& found, std::int32_t& axis, float x, float y);
void FindAxisYUnderCursor(std::int32_t& found, std::int32_t& axis, float x, float y);

// Moves the view onto the box (x1, y1)-(x2, y2) of a member of `storey` in
// a short animation, keeping the margins (pixels) free.
void ZoomToMember(std::int32_t storey, double marginLeft, double marginRight, double marginTop, double marginBottom,
                  double x1, double y1, double x2, double y2);

// The frames of the zoom animation for a measured drawing time (s).
struct ZoomPace {
    std::int32_t frames = 5;
    double delay = 0.2;
};
ZoomPace ZoomFramePace(double drawingSeconds);

// The plan of one storey for the risky-building report, on a white picture.
void DrawRiskyBuildingPlan(std::int32_t storey);

}  // namespace virmon
