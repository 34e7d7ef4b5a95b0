#pragma once
// The terms of the column shear by balanced plastic capacity that the
// viewer's risky-building check and the printed balanced shear chapter both
// work out, one routine for the two: the column's share of a joint moment,
// the end moment at a joint (the beams' sum by the share when the joint's
// columns are strong enough, else the column's own capacity) and the cap by
// the analysis shear with the earthquake part at a behaviour factor of 2.
// What the printed chapter does differently is a rule of BalancedShearRules.

#include <array>
#include <cmath>

namespace engineering {

struct BalancedShearRules {
    // The column's own capacity at an end is |Mc| divided by this (the
    // printed chapter's wall-like columns).
    double OwnCapacityDivisor = 1;
};

// The larger over two earthquake cases of t(a, b) = |a| / (|a| + |b|), 0
// when |a| + |b| is 0: a the column's end moment of the case at the joint, b
// that of the column across the joint.
double BalancedEndShare(double own1, double other1, double own2, double other2);

// The same of two result records' end-moment case arrays, cases c1 and c2.
template <class Record, class Field>
double BalancedEndShareOf(const Record& own, Field ownEnd, const Record& other, Field otherEnd, int c1, int c2) {
    return BalancedEndShare(own.Get(ownEnd, c1), other.Get(otherEnd, c1), own.Get(ownEnd, c2), other.Get(otherEnd, c2));
}

// The end moment at a joint: min(|beams|·share, own bound) when
// k·|beams| ≤ columns (the two columns' capacities at the joint), the share
// and the beams' sum are not 0; otherwise the own bound |own| / divisor.
double BalancedEndMoment(double beams, double columns, double share, double own, double k,
                         const BalancedShearRules& rules = {});

struct BalancedShearCap {
    double X = 0, Y = 0;
};

// Ve2 of X and of Y from the column's shears of load cases 1..22 (index the
// case) in X and in Y: the largest of |V(i)|·Rx/2 + GQ (i = 9, 10),
// |V(m)|·Ry/2 + GQ (m = 11, 12) and Gf, with GQ the largest |V(1) + V(j)|
// (the records' single-precision sum) and Gf the largest
// |cG·V(1) + cQ·V(j)|, j = 2 to 6.
BalancedShearCap BalancedAnalysisShearCap(const std::array<double, 23>& vx, const std::array<double, 23>& vy, double rx,
                                          double ry, double cG, double cQ);

}  // namespace engineering
