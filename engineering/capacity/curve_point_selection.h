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
    // A curve without a positive moment takes the point of the largest
    // magnitude as its peak (the middle point when all are 0); else point 1.
    bool PeakOfLargestMagnitude = true;
    // A curve whose sides cannot be filled tries each slot of the peak once;
    // else the slot moves between 4 and 5 once at most and the search ends
    // when it would move back.
    bool TrySlotsOnce = true;
};

// The viewer's capacity run and the printed chapters.
inline constexpr CurvePointRules ViewerCurvePointRules{true, true, true, true};
inline constexpr CurvePointRules PrintedCurvePointRules{false, false, false, false};

// Points 1..41 (index 0 unused; both lists at least 42 long): axial forces N
// (compression end first) and moments M. The point numbers of slots 0..9.
std::array<std::int32_t, 10> SelectCurvePoints(std::span<const double> N, std::span<const double> M,
                                               const CurvePointRules& rules);

// The moment of the curve (N, M) at axial force n, straight between the
// points of the first segment k = 1..40 with N(k+1) <= n < N(k): where a
// stored point of one bending sense is lowered to the other sense's curve.
// False (moment untouched) when no segment holds n.
bool CurveMomentAtForce(std::span<const double> N, std::span<const double> M, double n, double& moment);

}  // namespace engineering
