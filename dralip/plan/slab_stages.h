#pragma once
// Drawing steps of the printed storey plan shared by its files (member
// colours, slab stages).

#include <cstdint>

#include "platform/gui/picture.h"

namespace dralip::slabstages {

struct PlanXY {
    double x = 0, y = 0;
};

// Corner c (1..4) in metres, or its pixel corner (11..14).
PlanXY Corner(int c);
// A point in metres as a whole plan pixel (halves to even).
PlanXY Pixel(PlanXY metres);
// The segment in whole pixels (halves to even) in `colour` with the current width.
void PlanLine(gui::Picture& p, PlanXY a, PlanXY b, gui::Color colour);
// The first `count` points of PlanPolygonPoints as one polygon with the
// picture's pen and fill.
void DrawOutline(gui::Picture& p, std::int32_t count);

void DrawStairStage(gui::Picture& p, std::int32_t slab);
void DrawRibStage(gui::Picture& p, std::int32_t slab, std::int32_t count, gui::Color outline, gui::Color fill);

}  // namespace dralip::slabstages
