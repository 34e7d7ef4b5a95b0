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

// Fills on the current result picture, with four special colour pairs.
void FillResultPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill);

}  // namespace virmon
