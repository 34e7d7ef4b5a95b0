#pragma once
// Slab tests of the shear-wall to diaphragm transfer check: whether a plan
// point lies in a closed polygon (a wall outline vertex against a slab's
// corners), and whether the slab a wall touches belongs to a diaphragm of
// enough plan area. (Whether a slab's bars are given per rib is
// slab_beam::IsJoistSlab.)

#include <cstdint>

namespace dralip::wall_effect {

// xs, ys: points 1..count of a closed polygon (point count repeats point 1).
// 1 when (px, py) lies inside or on the outline: the two crossings of the
// point's vertical line with the polygon's edges that bracket it, with a
// tolerance of 0.001 m (mode 1: 0.1 m); 0 with fewer than two crossings.
std::int32_t PointInPolygon(double px, double py, const float* xs, const float* ys, int count, int mode);

// Gathers the cast-in-place slab `slab` and its neighbours (across sides 4,
// 2, 1, 3, five slabs expanded at most) until their plan area exceeds the
// threshold, a tenth of `storeyMassValue` (the first value of the wall
// storey's line of the storey mass file; 20 m² when 0). 1 when five slabs
// were expanded or the area reached the threshold. A small stepped slab
// (15 m² or less, level offsets more than 1 m apart, shaped) is not
// gathered, nor a slab of another kind.
std::int32_t SlabDiaphragmAreaReached(std::int32_t slab, double storeyMassValue);

}  // namespace dralip::wall_effect
