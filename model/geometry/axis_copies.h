#pragma once
// New axes made from existing ones in a scratch position of the axis tables
// (common::Axes). The slot argument comes in as a position (0..1000) and goes
// out as the new axis's id (position + 1000 for an X axis, + 2000 for a Y axis).

#include <cstdint>

namespace model {

// The axis through (px, py) parallel to axis `id`, in id's family.
void ParallelAxisThroughPoint(std::int32_t id, std::int32_t& slot, double px, double py);

// The axis parallel to axis `id` at the perpendicular distance (metres), in
// id's family: same slope, offset increased by distance / cos(atan(slope)).
void CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double distance);

}  // namespace model
