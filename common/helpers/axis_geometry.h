#pragma once
// Axis crossings, axes through points, axis directions and the small plane
// geometry helpers (vector direction, acute angle differences, weighted mean
// of directions, point-line distance, lengths). Angles are in degrees unless
// said otherwise.

#include <cstdint>
#include <type_traits>

#include "common/helpers/axis_state.h"

namespace common {

// An axis line held as a value, outside the axis tables, for construction
// lines that must not take a table position a project axis may use: an X
// family line is x = Slope * y + Offset, a Y family line y = Slope * x +
// Offset. The coefficients are floats, as in the tables.
struct LineValue {
    bool YFamily = false;
    float Slope = 0;
    float Offset = 0;
};

// The line of axis `id` (1001..2000 X, 2001..3000 Y).
LineValue AxisLine(std::int32_t id);
// The same in the second argument of a crossing: an id of 1..1000 is a Y
// axis there.
LineValue AxisLineSecond(std::int32_t id);
// True for an id a crossing takes (1..3000).
bool AxisIdCrosses(std::int32_t id);
// The crossing of two lines; false (x, y untouched) when they are parallel.
bool CrossLines(const LineValue& a, const LineValue& b, double& x, double& y);
// The line parallel to `l` at the perpendicular distance (metres), in l's
// family: the offset grows by distance / cos(atan(slope)).
LineValue ParallelLine(const LineValue& l, double distance);
// The line through (x, y) parallel to `l`.
LineValue ParallelLineThrough(const LineValue& l, double x, double y);
// The line through (x, y) square to `l`, in the other family.
LineValue SquareLineThrough(const LineValue& l, double x, double y);
// The line through two points (a Y line when they lie more along x, else an
// X line); false when they are less than 0.01 apart in both directions.
bool LineThroughPoints(LineValue& l, double x1, double y1, double x2, double y2);
// Direction of the line, 0 to 180, as AxisAngleDeg.
float LineAngleDeg(const LineValue& l);

// x / y of the crossing of the axes a and b (ids; 1..1000 is an X axis as
// the first argument and a Y axis as the second). 0 when an id is 0 or less
// or above 3000 (a damaged record) or the axes are parallel. Rounded to float.
float AxisCrossX(std::int32_t a, std::int32_t b);
float AxisCrossY(std::int32_t a, std::int32_t b);

// Both co-ordinates of that crossing at once, equal to AxisCrossX and
// AxisCrossY (the crossing worked out once: member loops ask for a point).
struct AxisPoint {
    float x = 0, y = 0;
};
AxisPoint AxisCrossing(std::int32_t a, std::int32_t b);

// Index of the axis within its family.
std::int32_t AxisIndex(std::int32_t id);

// Direction of the axis, 0 to 180 (growing clockwise in plan co-ordinates).
float AxisAngleDeg(std::int32_t id);

// Creates the axis through (x, y) square to axis id, in the other family at
// index k; k becomes the new axis's id.
void SetAxisLine(std::int32_t id, std::int32_t& k, double x, double y);

// Creates the axis through two points at index k (a Y axis when the points
// lie more along x, else an X axis); k becomes its id. False, and nothing
// changes, when the points are less than 0.01 apart in both directions.
bool SetAxisLine2P(std::int32_t& k, double x1, double y1, double x2, double y2);

// Direction in radians (0 <= angle < 2 pi) of the vector from (x1, y1) to
// (x2, y2) -- note the order: both x first. Also sets Axes.LastDirectionDeg
// (and its float copy) to the direction in degrees with the y axis taken the
// other way.
float VectorAngle(double x1, double x2, double y1, double y2);

// The direction in degrees VectorAngle leaves in Axes.LastDirectionDeg for
// the same vector, without leaving it there.
double VectorSideDirection(double x1, double x2, double y1, double y2);

// Acute difference of two directions, 0 to 90.
float AngleDiff90(double a, double b);
// Acute difference of two directions of 0..360, with the full-turn wrap.
float AngleDiff90Wrap(double a, double b);

// Weighted mean of two directions, 0 to 180. When they differ by more than
// 90 the smaller is raised by 180 first; the raised value is written back to
// the caller's variable when the argument is a variable.
double WeightedAngleMeanValues(double& a1, double w1, double& a2, double w2);
template <typename A1, typename A2>
double WeightedAngleMean(A1&& a1, double w1, A2&& a2, double w2) {
    double x1 = static_cast<double>(a1);
    double x2 = static_cast<double>(a2);
    const double r = WeightedAngleMeanValues(x1, w1, x2, w2);
    using T1 = std::remove_reference_t<A1>;
    using T2 = std::remove_reference_t<A2>;
    if constexpr (std::is_lvalue_reference_v<A1> && !std::is_const_v<T1>) a1 = static_cast<T1>(x1);
    if constexpr (std::is_lvalue_reference_v<A2> && !std::is_const_v<T2>) a2 = static_cast<T2>(x2);
    return r;
}

// Distance of (px, py) from the line through (x1, y1) and (x2, y2).
float PointLineDistance(double x1, double y1, double x2, double y2, double px, double py);

// Square root of v for v > 0, else 0.
float SafeSqrt(double v);

// Square roots of a^2 + b^2 (+ c^2), summed in double; 0 when the sum is 0.
float Hypot(double a, double b);
float Hypot3(double a, double b, double c);

}  // namespace common
