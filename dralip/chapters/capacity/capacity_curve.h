#pragma once
// Moment capacity of a member read off one of its ten-point axial force -
// moment capacity curves (".CAP").

#include <cstdint>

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

}  // namespace dralip::capacity
