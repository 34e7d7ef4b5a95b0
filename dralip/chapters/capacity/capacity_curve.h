#pragma once
// Moment capacity of a member read off one of its ten-point axial force -
// moment capacity curves (".CAP").

#include <cstdint>

#include "model/results/records.h"
#include "platform/rt/table.h"

namespace dralip::capacity {

// Curve rows 0..2 of ten points; the axial force falls from point 0 to 9.
struct CapacityCurveState {
    rt::Table<double, 0, 29> N;  // row r point k at 10r + k
    rt::Table<double, 0, 29> M;
};
extern CapacityCurveState CapacityCurves;

// Loads the curves of column `column` from ".CAP" (all zero when the file is
// not open).
void ReadColumnCapacityCurves(std::int32_t column);

// The moment at axial force n on curve `row`, between the last point above n
// and the first point below it; `outside` 1 (and 0 returned) when n lies
// beyond the curve.
double InterpolateCurve10(int row, double n, int& outside);

// Where the member's load path crosses its capacity curve. The path starts
// at its gravity forces (dead + t · live) and grows by its earthquake forces
// at the end whose moment grows more (the second on a tie): direction 1 the
// X set of `member` with curve row 1, any other direction the Y set with
// that curve row. found 0 (capacityN the gravity axial force, capacityM 0)
// when the path meets no curve segment or the moment is 0.
struct CurvePoint {
    double N = 0, M = 0;
    int Found = 0;
};
CurvePoint CurveCapacityPoint(const model::VerticalMemberRecord& member, int direction, double t);

}  // namespace dralip::capacity
