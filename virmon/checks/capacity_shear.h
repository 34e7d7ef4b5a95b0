#pragma once
// The capacity shear of a column: the shear it carries when plastic moments
// form at its two ends, for the four senses +X, -X, +Y, -Y, worked out from
// the moment capacities at its top and bottom joints, the share of each
// joint moment the column takes in the analysis and the clear heights; with
// the limit on, capped by the shear of the gravity loads plus the scaled
// earthquake shears.

#include <cstdint>

#include "engineering/design/column_limit_shear.h"

#include "model/results/records.h"

namespace virmon {

// Index 0..3 of every array: +X, -X, +Y, -Y.
struct CapacityShearInput {
    double Own[4] = {0, 0, 0, 0};         // C: the column's own capacities at its top joint
    double Above[4] = {0, 0, 0, 0};       // A: of the column above the top joint
    double Beams[4] = {0, 0, 0, 0};       // B: beam sums at the top joint
    double Below[4] = {0, 0, 0, 0};       // D: of the column below the bottom joint
    double OwnAtBottom[4] = {0, 0, 0, 0}; // E: of the column itself above the bottom joint
    double BeamsBelow[4] = {0, 0, 0, 0};  // F: beam sums at the bottom joint
    double ShareTopX = 0, ShareTopY = 0, ShareBottomX = 0, ShareBottomY = 0;
    std::int32_t Wall = 0;                // 1 a wall-like section
    double LnX = 1, LnY = 1;              // m, lowered to the short lengths
    float ShortX = 0, ShortY = 0;         // m, 0 none
    bool LimitOn = false;
    double LimitX = 0, LimitY = 0;        // t, used when LimitOn
};

struct CapacityShear {
    double Top[4] = {0, 0, 0, 0};     // end moments used for Ve (t·m)
    double Bottom[4] = {0, 0, 0, 0};
    double Ve[4] = {0, 0, 0, 0};      // t, capped when the limit is on
    double LimitX = 0, LimitY = 0;    // 0 with the limit off
};

CapacityShear CapacityShearOf(const CapacityShearInput& in);

// The largest |top| / (|top| + |bottom beyond the joint|) over the two
// earthquake cases of a direction (0 when a sum is 0).
double JointMomentShare(const double top[2], const double beyond[2]);

// What the limit shear of a column reads, and the limit (shared with the
// printed column shear chapter).
using engineering::LimitShearInput;
using engineering::LimitShears;

// The share of the other direction's earthquake shear that adds to a
// member's: 0.3 when its column table entry carries the orthogonal flag.
using engineering::ColumnOrthogonalShare;

// The step of the column shear check: both joint checks (filling lines 1 and
// 2 of the joint moment table, the beam counts in (10, 1) and (10, 2)), the
// shares, the limit and the capacity shears of column `column`. On return
// the shared ".COL" and ".SMX" buffers hold the column's own records.
void ColumnCapacityShear(std::int32_t column, std::int32_t wall, double lnX, double lnY, float shortX, float shortY,
                         CapacityShearInput& in, CapacityShear& out);

}  // namespace virmon
