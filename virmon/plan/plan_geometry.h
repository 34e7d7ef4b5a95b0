#pragma once
// Plane geometry of the plan routines in plan metres (plan Y grows downward
// like pixel y): axes moved sideways without touching the axis tables, and
// the tests of the member search under the mouse (the band test of line
// members, the two-crossing test of slab and mat outlines and its column
// variant, the arc band of a curved beam).

#include <cstdint>
#include <span>

namespace virmon {

struct PlanPointD {
    double x = 0, y = 0;
};

// Sideways distance (m) of a line member's centre line from its axis: the
// offset code (mm) names the face it measures (below 0 the negative face,
// above 0 the positive one), 0 centres the member of width `widthCm`.
double CentreLineOffset(double offsetMm, double widthCm);

// The node of a column number (its number within its storey); the number
// itself while the column divisor is not set.
std::int32_t NodeOfColumnNumber(std::int32_t number);

// Unit normal of axis `id` along which a positive sideways distance moves
// it (the direction CopyNodeWithOffset moves an axis).
PlanPointD AxisNormal(std::int32_t id);

// The crossing of axis `id` moved sideways by `distance` (m) with axis
// `other`; (0, 0) when the axes are parallel or an id is 0.
PlanPointD ShiftedAxisCross(std::int32_t id, double distance, std::int32_t other);

// The foot of (px, py) on axis `id` moved sideways by `distance`.
PlanPointD FootOnShiftedAxis(std::int32_t id, double distance, double px, double py);

// Distance `d` of Q from the line P1P2 and `s`, the distance from the
// farther end to the foot of the perpendicular; Q lies within the band's
// length when s < length. A zero-length line keeps d = 1000.
struct BandMeasure {
    double d = 1000;
    double s = 0;
    double length = 0;
    bool Along() const { return s < length; }
};
BandMeasure BandTest(double x1, double y1, double x2, double y2, double qx, double qy);

// Crossings of the vertical through qx with the closed outline (the last
// point repeats the first) in edge order; vertical edges add none.
std::int32_t VerticalCrossings(std::span<const PlanPointD> outline, double qx, std::span<PlanPointD> out);

// Slabs and mats: Q between the first two crossings, 0.05 m allowed beyond.
bool TwoCrossingInside(std::span<const PlanPointD> outline, double qx, double qy);

// Columns: the crossings sorted by y, the last whole pair that brackets Q
// taken; equality counts.
bool ColumnOutlineInside(std::span<const PlanPointD> outline, double qx, double qy);

// Curved beam: Q within `half` (m) of the arc over P1P2 of the signed rise
// (m), on the apex's side.
bool ArcBandHit(double x1, double y1, double x2, double y2, double rise, double half, double qx, double qy);

}  // namespace virmon
