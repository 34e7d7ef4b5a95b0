/*
 * Works each joint on its own, then adds the two ends into one pair of sums.
 */
#include "engineering/capacity/column_end_beam_share.h"

#include <cmath>

namespace engineering {

namespace {

ColumnEndShares AtJoint(const ColumnJointShare& j, double capacity) {
    double w = std::fabs(j.Own) + std::fabs(j.Beyond);
    if (w == 0) w = 1;
    const double share = std::fabs(j.Own) / w;
    ColumnEndShares e;
    e.Shared = share * j.BeamSum;
    e.Ends = capacity;
    // Equality takes the share. Own 30 and Beyond -10 give 0.75; with BeamEndSum 100 and ColumnSum
    // 130, 120 is not above 130, so the end is 75, or 60 at capacity 60.
    if (!(1.2 * j.BeamEndSum > j.ColumnSum)) {
        e.Ends = share * j.BeamEndSum;
        if (e.Ends > capacity) e.Ends = capacity;
    }
    return e;
}

}  // namespace

ColumnEndShares ColumnEndBeamShares(const ColumnJointShare& first, const ColumnJointShare* second, double capacity) {
    const ColumnEndShares a = AtJoint(first, capacity);
    const ColumnEndShares b = second ? AtJoint(*second, capacity) : ColumnEndShares{capacity, capacity};
    return ColumnEndShares{a.Ends + b.Ends, a.Shared + b.Shared};
}

}  // namespace engineering
