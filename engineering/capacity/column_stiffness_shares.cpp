/*
 * Turns each section into area and second moments in metres, then weighs the pair by modulus over
 * height. Terms of both columns must be in the same units, since only their ratio survives in the
 * shares.
 */
#include "engineering/capacity/column_stiffness_shares.h"

#include <cmath>

namespace engineering {

namespace {

constexpr double Pi = 3.14159265358979323846;

// One share of the pair and the other's; both 0.5 when undefined.
void Share(double own, double linked, bool defined, float& ownShare, float& linkedShare) {
    // Tested for each quantity separately, so a pair without bending stiffness can split 0.5 and
    // 0.5 there and still share axial force by its areas. Terms 3 and 1 give 0.75 and 0.25.
    if (!defined || own + linked == 0) {
        ownShare = linkedShare = 0.5f;
        return;
    }
    ownShare = static_cast<float>(own / (own + linked));
    linkedShare = static_cast<float>(linked / (own + linked));
}

}  // namespace

ColumnStiffnessTerms ColumnSectionStiffnessTerms(int kind, double b, double h, double angle, const ColumnStiffnessRules& rules) {
    ColumnStiffnessTerms t;
    const double bm = b / 100, hm = h / 100;
    if (kind == 2) {
        // A hole as wide as the circle or wider is ignored and the section counts as solid.
        const bool hollow = hm > 0 && hm < bm;
        t.A = Pi * bm * bm / 4 - (hollow ? Pi * hm * hm / 4 : 0.0);
        t.I1 = t.I2 = Pi * std::pow(bm, 4) / 64 - (hollow ? Pi * std::pow(hm, 4) / 64 : 0.0);
        return t;
    }
    t.A = bm * hm;
    // For 30 × 60 cm, Ix is 0.00135 and Iy 0.0054; a kind 1 turn of 90 degrees practically swaps
    // them between I1 and I2.
    const double Ix = bm * bm * bm * hm / 12, Iy = hm * hm * hm * bm / 12;
    const double th = kind == 1 ? angle / rules.DegreesPerRadian : 0.0;
    t.I1 = Ix * std::fabs(std::cos(th)) + Iy * std::fabs(std::sin(th));
    t.I2 = Ix * std::fabs(std::sin(th)) + Iy * std::fabs(std::cos(th));
    return t;
}

ColumnStiffnessTerms PolygonStiffnessTerms(double area, double i1, double i2) { return {area / 1e4, i1 / 1e4, i2 / 1e4}; }

void ColumnPairStiffnessShares(const ColumnStiffnessTerms& own, double ownModulus, double ownHeight,
                               const ColumnStiffnessTerms& linked, double linkedModulus, double linkedHeight,
                               ColumnPairShares& ownShares, ColumnPairShares& linkedShares) {
    const bool defined = ownHeight > 0 && linkedHeight > 0;
    // The zeros avoid dividing by a height of 0; Share then ignores the terms because defined is
    // false.
    const double e = defined ? ownModulus / ownHeight : 0, eL = defined ? linkedModulus / linkedHeight : 0;
    Share(own.A * e, linked.A * eL, defined, ownShares.Axial, linkedShares.Axial);
    Share(own.I1 * e, linked.I1 * eL, defined, ownShares.BendingX, linkedShares.BendingX);
    Share(own.I2 * e, linked.I2 * eL, defined, ownShares.BendingY, linkedShares.BendingY);
}

}  // namespace engineering
