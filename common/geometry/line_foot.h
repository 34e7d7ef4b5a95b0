#pragma once
// The foot of a perpendicular on a line.

namespace common {

// Moves (px, py) to the foot of the perpendicular from it on the line through
// (x1, y1) and (x2, y2) and returns the distance between the point and the
// foot. A vertical line (x1 = x2) gives the foot (x2, py), a horizontal one
// (y1 = y2) the foot (px, y2).
float ProjectPointOnLine(double x1, double y1, double x2, double y2, double& px, double& py);

}  // namespace common
