#pragma once
// The points where an axis line crosses a column's outline or circle; the
// routines are the shared ones of engineering/geometry, which the printed
// checks use too.

#include "engineering/geometry/column_axis_points.h"

namespace virmon {

using engineering::AxisFacePoints;
using engineering::AxisLine;
using engineering::AxisLineOf;
using engineering::CircleAxisCrossings;
using engineering::NodeAxisGeometry;
using engineering::NodeAxisLineGeometry;

}  // namespace virmon
