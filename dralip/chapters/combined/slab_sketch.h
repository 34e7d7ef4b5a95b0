#pragma once
// The sketch of a slab beside its block in the combined slab chapter (its
// outline on its four axes with their labels, the edge lengths and arc
// heights, the walls standing on it and its openings), and the two outline
// helpers under it.

#include <cstdint>

namespace dralip::combined {

// The four corners of slab s (the crossings of its first edge axes with
// its second ones) as work polygon points 1..4, count 4; the width and the
// height of their box, 1 where it is 0.
void SlabOutline(std::int32_t slab, float& width, float& height);

// 1 when the plan point lies inside or on the closed outline of work
// polygon points 1..5, else 0.
int PointInOutline(double x, double y);
// The same for the closed quadrilateral of points X[1..5], Y[1..5].
int PointInQuadrilateral(const float* X, const float* Y, double x, double y);

// Draws the sketch of slab s: x from 130 mm, y from 35 mm above LineY.
void DrawSlabSketch(std::int32_t slab);

}  // namespace dralip::combined
