/*
 * Copies points out of the shared work polygon into the bar input, so the rectangle has to be
 * taken before an outline builder writes over the same points.
 */
#include "engineering/design/outline_bar_input.h"

#include <cstddef>
#include <cstdint>

namespace engineering {

void TakeBarRectangle(OutlineBarInput& in, const common::WorkPolygonState& w) {
    for (std::int32_t i = 1; i <= 4; ++i) in.Rectangle[static_cast<std::size_t>(i - 1)] = {w.WorkPolygonX[i], w.WorkPolygonY[i]};
}

void TakeBuiltOutline(OutlineBarInput& in, const common::WorkPolygonState& w, const model::ColumnOutlineSideState& sides) {
    // Emptied first, since the points are appended and an earlier outline would otherwise stay in
    // front.
    in.Outline.clear();
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) in.Outline.push_back({w.WorkPolygonX[i], w.WorkPolygonY[i]});
    for (int k = 1; k <= 4; ++k) {
        in.Corners[static_cast<std::size_t>(k - 1)] = {sides.CornerPoints[k].x, sides.CornerPoints[k].y};
        in.CornerPoints[static_cast<std::size_t>(k - 1)] = sides.CornerIndex[k];
    }
}

}  // namespace engineering
