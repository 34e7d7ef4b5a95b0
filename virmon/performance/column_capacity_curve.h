#pragma once
// The axial force - moment capacity diagram of a column in its two
// directions side by side, as stored for the linear capacity assessment:
// the ten-point curve of ".CAP", the gravity axial force bands, the load
// paths of the two column ends from the gravity state to the four seismic
// combinations of ".GKO" and, for the standard steel classes, a
// fourth-degree polynomial fitted through five points of the curve.

#include <array>
#include <cstdint>
#include <string>

namespace virmon {

// Coefficients c4..c0 (index 0 = c4) of the polynomial M(N) through five
// points, by Gaussian elimination in row order without row exchange; a zero
// pivot of the first four steps counts as 1. False (coefficients 0) when the
// last pivot is 0.
bool FitCapacityPolynomial(const std::array<double, 5>& n, const std::array<double, 5>& m,
                           std::array<double, 5>& coefficients);

// The five fit points (indices 0..9 of the curve) for a curve whose largest
// moment lies at point `largest`: 0, 9, pb, p4, p5.
std::array<int, 5> CapacityFitPoints(int largest);

// The text "Mr(N)=" with the terms of the polynomial.
std::string CapacityPolynomialText(const std::array<double, 5>& coefficients);

// Draws the diagram of column `column` (its ColumnTable index) on the
// current result picture; leaves its ".COL" record in
// ColumnCurves.CurrentColumnRecord and its ".CAP" record in
// ColumnCurves.ColumnCapacityBuffer. A direction whose curve has no moment
// or no axial-force range gets its frame and title only.
void DrawColumnCapacityCurve(std::int32_t column);

}  // namespace virmon
