#pragma once
// The point-to-segment distance both programs use (common/geometry).

#include "common/geometry/point_segment.h"

namespace virmon {

using common::PointToSegment;

}  // namespace virmon
