#pragma once
// Filled polygons of the storey plan and of the result sheets over the
// pixel points SheetState::ScreenPoints (elements 0..count - 1).

#include <cstdint>

namespace virmon {

// Fills on the plan picture. `fore` and `fill` are standard colour numbers
// below 16 and colour values from 16 on; the fill code also picks the
// special colours and double outlines of the plan's members. Leaves fill
// style transparent, line style solid, fill and foreground black.
void FillPlanPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill);

// What FillPlanPolygon draws beyond the polygon's own pixels: its outlines
// wider than one pixel (the double outline's wide one, and the closing
// outline when the picture's pen is wide), in the same colours, with the
// same picture state left. For a first pass whose polygons are all filled
// and outlined again afterwards, where the fills and thin outlines would
// be painted over.
void DrawPlanPolygonWideOutlines(std::int32_t count, std::int32_t fore, std::int32_t fill);

// Fills on the current result picture, with four special colour pairs.
void FillResultPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill);

}  // namespace virmon
