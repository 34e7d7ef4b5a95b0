#pragma once
// The capacity shears of a row of the printed column shear chapter: the
// moments at the column's two joints (its own and the column above's
// capacities with the beams' sums at the top joint; the column below's and
// its own at the bottom joint), the end moments taken from them and the
// column's shares of the joint moments, and Ve = (Ma + Mu) / Ln for the
// senses +X, -X, +Y, -Y, limited by the design shear when the project asks.
// This is the printed chapter's rule: the larger of the beams' share and
// Mc / 1.4 governs an end and a short column takes its +X (+Y) capacity at
// both ends in both senses, where the viewer's column check takes the
// smaller and divides by 1.4 only for wall-like sections.

#include <cstdint>

namespace dralip::joints {

// Index 0..3 of every array: +X, -X, +Y, -Y (t·m, t).
struct ColumnJointMoments {
    double Mc[4] = {0, 0, 0, 0};         // the column's own capacities
    double McAbove[4] = {0, 0, 0, 0};    // the column above; 0 none
    double MbTop[4] = {0, 0, 0, 0};      // the beams' sum at the top joint
    double McBelow[4] = {0, 0, 0, 0};    // the column below; 0 none
    double McAtBottom[4] = {0, 0, 0, 0}; // the column itself as the one above the column below
    double MbBottom[4] = {0, 0, 0, 0};   // the beams' sum at the bottom joint
    double ShareTopX = 0, ShareTopY = 0, ShareBottomX = 0, ShareBottomY = 0;
};

struct ColumnCapacityShears {
    double Mu[4] = {0, 0, 0, 0};  // end moment at the top
    double Ma[4] = {0, 0, 0, 0};  // at the bottom
    double Ve[4] = {0, 0, 0, 0};
};

// Steps 3 to 5: the end moments and the capacity shears over the clear
// heights lnX, lnY (m, already lowered to the short lengths); hx, hy the
// short-column heights (0 none).
ColumnCapacityShears CapacityShearsOf(const ColumnJointMoments& j, double lnX, double lnY, double hx, double hy);

// The share of one joint: the larger over the two earthquake cases of
// |t| / (|t| + |u|), the sum taken in single precision; 0 when it is 0.
double JointShare(const float t[2], const float u[2]);

// Steps 1 and 2 for ColumnTable entry `column`, whose ".COL" and ".SMX"
// records stand in the first buffers; they stand there again on return.
ColumnJointMoments ColumnJointMomentsOf(std::int32_t column);

// Step 6: Ve of each sense cut to the design shear of its direction (the
// column's ".COL" record in the first buffer).
void LimitToDesignShear(std::int32_t column, ColumnCapacityShears& shears);

}  // namespace dralip::joints
