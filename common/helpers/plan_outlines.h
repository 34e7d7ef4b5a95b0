#pragma once
// Plan shapes of members that the model gives as axis references, widths
// and offset codes: the closed outline of a beam (straight or curved), the
// points of a curved strip, the length of a circular arc, and the lowest
// foundation level under a plan point. Plan co-ordinates in metres.
// The helpers use the temporary axis slots 901..904 (beam outline) and 905
// (foundation level) and overwrite the work polygon.

#include <cstdint>

namespace common {

// The closed outline of beam `beam` in the work polygon (first point
// repeated at the end), grown on every side by margin cm (negative margins
// shrink it). A curved beam follows its arc with 16 segments.
void BeamPlanOutline(std::int32_t beam, double margin);

// Points of the strip between (x1, y1) and (x2, y2) along the arc of the
// signed rise (positive bulges to the left of the direction from point 1 to
// point 2): the outer edge at `outer` from the arc from index 1 (n + 1
// points from point 1's end to point 2's end), and with a non-zero `inner`
// the inner edge at `inner` back towards point 1 (n + 1 more points), in the
// arc point lists (common::ArcLists); the arc's middle point at index 200.
// A rise of 0, or one above the chord, gives 0 and writes nothing; one above
// 0.999 of half the chord is clamped to half the chord (written back).
// `n` segments as given (the caller keeps 2n + 2 within the lists); the
// arc point builder's positions 100 and 101 are left alone. Returns the
// number of points, n + 1 or 2n + 2.
std::int32_t ArcBandPoints(double x1, double y1, double x2, double y2, double& rise, double outer, double inner,
                           std::int32_t n);

// Length of the circular arc over the chord with the rise (either sign); a
// rise of 0 gives the chord. A rise of half the chord is the half circle; a
// larger one the longer arc.
void ArcLength(float chord, float rise, float& length);

// The extents (cm) behind and ahead of a column's point along one direction
// of a footing of `size` placed by its code on a column outline reaching
// `back` behind and `front` ahead of that point: 0 the column section
// centred on the footing, 1 the footing flush with the column's front face,
// any other flush with its back face.
void FootingExtents(double size, std::int32_t place, double back, double front, double& behind, double& ahead);

// The lowest level (m) of the foundation members under (x, y): the first
// single footing, continuous footing and tie beam whose band holds the
// point, and every slab foundation whose outline, grown by size / 200 m,
// holds it. 100 when none does.
void FoundationLevelAt(double size, double x, double y, float& level);

}  // namespace common
