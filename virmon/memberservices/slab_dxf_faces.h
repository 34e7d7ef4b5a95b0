#pragma once
// The faces of a slab in the 3D DXF export: a central face through the
// starts of the four side runs of its outline, and for each side curved
// outwards (a positive side value of the slab table) one strip face per
// outline segment between the arc and the straight side.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

// An outline point: plan X, plan depth (the view's z) and height.
struct SlabOutlinePoint {
    double X = 0, Depth = 0, Height = 0;
};
using SlabDxfFace = std::array<SlabOutlinePoint, 4>;

// The faces of the outline `outline` (points in outline order, the first
// run's start first, the closing point last) of a slab whose four side
// values are `sides`: a side other than 0 is an arc of 16 outline points, a
// straight side one. An outline too short for its runs gives no faces.
std::vector<SlabDxfFace> SlabDxfFaces(const std::array<std::int16_t, 4>& sides,
                                      const std::vector<SlabOutlinePoint>& outline);

// Writes them as 3DFACE entities on the slab layer of the open export,
// with the side values of slab `slab` of the slab table.
void WriteSlabDxfFaces(std::int32_t slab, const std::vector<SlabOutlinePoint>& outline);

}  // namespace virmon
