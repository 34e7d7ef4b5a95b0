#pragma once
// The page transform of one lay-out plan: the extents of what the plan
// shows, whether it is turned a quarter turn on the page, and the scale and
// origin every drawing operation of the plan uses.

#include <cstdint>

namespace dralip::layout {

struct PlanPageTransform {
    double PlanScale = 0;    // page millimetres per plan metre; 0 no plan
    double PlanOriginX = 0;  // metres added to a plan X before scaling
    double PlanOriginY = 0;
    std::int32_t PlanRotated = 0;
};

extern PlanPageTransform PlanPage;

// The turning choice of the dialog: -1 none chosen, 0 not turned, 1 turned.
// Fits the plan of `storey` (0 or less: the foundation plan, with the members
// of storey 1) to a page of pageWidth x pageHeight mm.
void FitPlanToPage(std::int32_t storey, int turning, double pageWidth, double pageHeight);

// The extents (m) the plan shows; their order minX, minY, maxX, maxY.
struct PlanExtents {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};
PlanExtents PlanExtentsOf(std::int32_t storey);

// The transform of extents `e` on the page.
PlanPageTransform FitExtents(const PlanExtents& e, int turning, double pageWidth, double pageHeight);

}  // namespace dralip::layout
