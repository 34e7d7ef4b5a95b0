#pragma once
// Growing or shrinking the work polygon.

namespace common {

// Moves every side of the closed work polygon (points 1..WorkPolygonCount,
// the last repeating the first) along its normal by `distance`: outward for
// a positive distance, inward for a negative one, whatever the orientation
// of the outline. 0 changes nothing. The closing point is set again.
void OffsetPolygon(double distance);

}  // namespace common
