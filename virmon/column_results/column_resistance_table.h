#pragma once
// The interaction curve of a rectangular column section for one bending
// direction, from the bars of the column in work (the bar tables, laid out
// about the section's centre) and the strengths of its material: the design
// strengths, or for an existing member its actual strengths with its bar
// areas reduced for corrosion and missing bars. Forces in kg (compression
// positive), moments in kg·cm.

#include <array>
#include <cstdint>

#include "engineering/design/rect_interaction_curve.h"

namespace virmon {

// The curve's material values of column `column` (its ".COL" record in the
// shared buffer, its classes set): `existing` asks for the assessment of
// the existing member.
engineering::CurveMaterialValues ColumnCurveMaterialValues(std::int32_t column, bool existing);

// Points 1..41 of the curve of column `column` (depth h along the bending
// direction, width b, cm) with bars 1..barCount into N and M; |direction| 1
// bends about the bars' x, any other about their y; a negative direction
// assesses the existing member. Sets the diagram's design strengths and its
// capacities at N1, N2 and N3.
void ColumnResistanceTable(std::int32_t column, double h, double b, float N1, double N2, double N3,
                           std::int32_t barCount, std::array<double, 53>& N, std::array<double, 53>& M,
                           std::int32_t direction);

}  // namespace virmon
