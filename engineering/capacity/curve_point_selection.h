#pragma once
// The ten of a section curve's 41 points that a polygon column's capacity
// record keeps, as the viewer's capacity run and the printed linear
// performance chapters both choose them: the compression end, the point of
// the largest moment in a slot between 3 and 7 by its share of the force
// range, the others spread evenly in axial force on both sides of it, the
// tension end. What the two programs do differently is a rule of
// CurvePointRules.

#include <array>
#include <cstdint>
#include <span>

namespace engineering {

struct CurvePointRules {
    // The even-spacing targets are compared in single precision.
    bool SinglePrecisionTargets = true;
    // Slots 1..9 are sorted by point number at the end.
    bool SortSlots = true;
};

// The viewer's capacity run; the printed chapters and the viewer's ratio
// tables.
inline constexpr CurvePointRules ViewerCurvePointRules{true, true};
inline constexpr CurvePointRules PrintedCurvePointRules{false, false};
inline constexpr CurvePointRules RatioTableCurvePointRules{false, false};

// Points 1..41 (index 0 unused; both lists at least 42 long): axial forces N
// (compression end first) and moments M. The point numbers of slots 0..9.
// A curve without a positive moment takes point 1 as its peak; when neither
// side of the peak can be filled, its slot moves between 4 and 5 once and
// the choice as it then stands is kept.
std::array<std::int32_t, 10> SelectCurvePoints(std::span<const double> N, std::span<const double> M,
                                               const CurvePointRules& rules);

// The moment of the curve (N, M) at axial force n, straight between the
// points of the first segment k = 1..40 with N(k+1) <= n < N(k): where a
// stored point of one bending sense is lowered to the other sense's curve.
// False (moment untouched) when no segment holds n.
bool CurveMomentAtForce(std::span<const double> N, std::span<const double> M, double n, double& moment);

}  // namespace engineering
