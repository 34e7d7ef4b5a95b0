#pragma once
// Centre and tangent point of an arc given by a chord and a signed height:
// the shared routine of the arc lists, which the printed chapters use too.

#include "common/geometry/arc_points.h"

namespace virmon {

using common::ArcCentrePoints;

}  // namespace virmon
