#pragma once
// The point at a fraction of the length of a stretch of a polyline.

#include <cstdint>

#include "virmon/sheets/sheet_state.h"

namespace virmon {

// Over the segments i0 + 1..i1 of SheetState::PathPoints (their stored
// SegLength): the point at `fraction` (0..1) of their summed length; the
// fraction argument then receives the position of the segment's end point.
// Past the end: (0, 0), the argument unchanged.
PointS PolylinePointAtFraction(std::int32_t i0, std::int32_t i1, double& fraction);

// The same over BarPointX/BarPointY, with the segment lengths measured.
PointS OutlinePointAtFraction(std::int32_t i0, std::int32_t i1, double& fraction);

}  // namespace virmon
