#pragma once
// Circular arcs given by a chord and a signed arc height (the apex's
// distance from the chord; positive bulges to the left of P1 -> P2), turned
// into points in the shared arc lists.
//
// ArcX/ArcY hold the points from position 1; position 100 holds a mid point
// or a centre, 101..103 further points, 101 of ArcX also an arc length, and
// position 200 of ArcX is an input some callers set (an offset radius).
// Callers copy the points at once. Tests reset with `ArcLists = ArcListState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace common {

struct ArcListState {
    rt::Table<float, 0, 200> ArcX;
    rt::Table<float, 0, 200> ArcY;
};

extern ArcListState ArcLists;

// Largest segment counts whose points stay below position 100.
inline constexpr std::int32_t ArcMaxSegments = 98;
inline constexpr std::int32_t ArcMaxRingSegments = 48;

// Points of the arc from P1 to P2 with the signed height; the first arc lies
// on the radius plus `outer`; with a non-zero `inner` a second arc on the
// radius minus `inner` runs back from P2 to P1, closing a band.
//  - height 0 or |height| above the chord length: nothing, result 0;
//  - |height| above 0.999 of half the chord: a half circle, and `height`
//    receives +-half the chord;
//  - n below 16 becomes 16; n above ArcMaxSegments (ArcMaxRingSegments with a
//    second arc) is lowered to it, so the points never reach position 100;
//    n is written back.
// Result: the number of points, n + 1 or 2n + 2. ArcX/ArcY(100) receive the
// arc's mid point on the first arc and ArcX(101) the arc length on the
// radius itself.
std::int32_t ArcPoints(double x1, double y1, double x2, double y2, double& height, double outer, double inner,
                       std::int32_t& n);

// The same points for exactly n segments (n from 1; the caller keeps n + 1,
// or 2n + 2 with a second arc, within the lists): nothing is written at
// positions 100 and 101; `middle`, when given, receives the arc's mid point
// on the first arc and the arc length on the radius itself. Result 0 for a
// height of 0 or above the chord length, or n below 1.
struct ArcMiddle {
    float x = 0, y = 0;
    float length = 0;
};
std::int32_t ArcSegmentPoints(double x1, double y1, double x2, double y2, double& height, double outer,
                              double inner, std::int32_t n, ArcMiddle* middle);

// The centre O and radius of the arc with the chord P1 -> P2 and the height h
// (|h| at most half the chord), and the centre's distance d from the chord's
// mid point; used by the arc routines.
struct ArcCircle {
    double ox = 0, oy = 0;
    double radius = 0;
    double d = 0;
    double alpha = 0;  // direction of the chord
};
ArcCircle ArcCircleOf(double x1, double y1, double x2, double y2, double height);

// For the arc from P1 to P2 with the signed height (|height| above 0.999 of
// half the chord is taken as a half circle and written back): T receives the
// point where the tangents at the two ends meet; ArcX/ArcY(100) the centre;
// positions 101, 102 and 103 the P1 end, the P2 end and the apex-side point
// on the circle of the radius plus ArcX(200), an offset the caller sets
// first. Result: the angle from the chord direction to the direction P1 -> T;
// 0, with nothing written, for a zero height.
double ArcCentrePoints(double x1, double y1, double x2, double y2, double& height, double& Tx, double& Ty);

// Half the angle of ArcCentrePoints, the whole angle first brought between
// -pi and pi (its two directions each lie between 0 and 2 pi, so their
// difference may have come a whole turn round): the turn from the chord
// P1 -> P2 to the direction from P1 towards the arc's middle point, positive
// for an arc to the left of the chord. 0 for a zero height or chord.
double ArcMiddleTurn(double x1, double y1, double x2, double y2, double& height);

}  // namespace common
