#pragma once
// Turning a section built in its member's own axes to the angle stored for
// the member's node: the work outline and the section bar list together.

#include <cstdint>

namespace virmon {

// Turns the work outline and the section bars about their origin by the
// angle stored for `node` (1..10001) less `angle` (degrees): with angle 0
// the section takes the node's own angle. The outline's last point is then
// set to its first, so it stays closed exactly, and its extents are
// refreshed. The bar list gets no closing copy. A node outside the table (node 0 among them)
// counts as angle 0.
void RotateOutlineByMemberAngle(std::int32_t node, double angle);

}  // namespace virmon
