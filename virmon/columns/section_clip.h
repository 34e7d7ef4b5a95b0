#pragma once
// The part of the work polygon on one side of a cut line, for the capacity
// searches of column and wall sections: the clipped outline's point count,
// its area and the coordinate of its centroid across the cut.

#include <cstdint>

namespace virmon {

// kind 1 keeps the part with X >= cut, 2 X <= cut, 3 Y >= cut, 4 Y <= cut.
// count is the clipped outline's points with the closing copy (0 when
// nothing remains); area is not negative; centroid is the X (kinds 1, 2) or
// Y (kinds 3, 4) of the clipped part, 0 when it has no area. The work
// polygon itself is left as it was.
void ClipSectionOutline(int kind, double cut, std::int32_t& count, double& area, double& centroid);

}  // namespace virmon
