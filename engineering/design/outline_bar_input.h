#pragma once
// What CarryBarsOntoOutline takes from the work polygon: the laid-out
// rectangle, then the real outline a column outline builder left there with
// its base-rectangle corners. The viewer's section editor and the printed
// column sections each build their outline as their own Part asks and take
// it alike.

#include "common/geometry/work_polygon.h"
#include "engineering/design/section_outline_bars.h"
#include "model/geometry/column_outline.h"

namespace engineering {

// Points 1..4 of the work polygon: the laid-out rectangle's corners.
void TakeBarRectangle(OutlineBarInput& in, const common::WorkPolygonState& w);

// Points 1..WorkPolygonCount of the work polygon and the outline's corners
// with their point numbers, as the outline builder left them.
void TakeBuiltOutline(OutlineBarInput& in, const common::WorkPolygonState& w, const model::ColumnOutlineSideState& sides);

}  // namespace engineering
