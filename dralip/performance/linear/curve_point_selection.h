#pragma once
// The ten of a section curve's 41 points that the column capacity file
// keeps for a polygon column, by the printed chapters' rules of the shared
// choice (engineering/capacity/curve_point_selection.h).

#include <array>
#include <cstdint>

#include "engineering/capacity/curve_point_selection.h"

namespace dralip::linear {

// Points 1..41 (index 0 unused): axial forces N (compression end first) and moments M.
using SectionCurve = std::array<double, 42>;

inline std::array<std::int32_t, 10> SelectCurvePoints(const SectionCurve& N, const SectionCurve& M) {
    return engineering::SelectCurvePoints(N, M, engineering::PrintedCurvePointRules);
}

}  // namespace dralip::linear
