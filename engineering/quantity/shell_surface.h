#pragma once
// The curved surface of a shell slab in the quantity take-off, one routine
// for the viewer's take-off and the printed one: a dome, a cone or a vault
// over the slab's four corners, its rise given in per cent.

#include <cstdint>
#include <optional>

namespace engineering {

// The rise percent a shell is measured with: 0 counts as 60, a dome's above
// 100 as 100 (at most a hemisphere).
double ShellRisePercent(std::int32_t shape, double rise);

// The surface (m²) of shape 3 (dome), 4 (cone), 5 (vault spanning X, the
// first pair of edges) or 6 (vault spanning Y) with rise percent `rise` over
// the corners x, y (m) in the order A×C, B×C, B×D, A×D (A and B the X
// axes, C and D the Y axes); the centre is the middle of A×C and B×D, or
// with `centreOnBCAndAD` of B×C and A×D, r the corners' mean distance from
// it, the spans the mean extents in X and Y. A dome of sphere radius a = r /
// √(1 − (1 − k)²) and rise k·a; a vault of radius a = (span / 2) / √(1 − (1 −
// k)²) over the other span; a cone of height k·r over the circle of radius r.
// None for other shapes or a rise the square root does not take.
std::optional<double> ShellSurfaceArea(std::int32_t shape, double rise, const double (&x)[4], const double (&y)[4],
                                       bool centreOnBCAndAD = false);

}  // namespace engineering
