/*
 * Gives the axial force used as nd and the derived buckling values of one direction, where each
 * quotient with a possible zero divisor has a flag telling whether it was computed.
 */
#include "engineering/design/column_buckling.h"

#include <cmath>

namespace engineering {

double ColumnBucklingAxial(double ng, double nq, double liveReduction, double deadFactor, double liveFactor) {
    if (std::fabs(ng) < 1) ng = 1;
    return deadFactor * ng + liveReduction * liveFactor * nq;
}

ColumnBuckling ColumnBucklingOf(const ColumnBucklingInput& in, double nd, double ec) {
    ColumnBuckling b;
    b.HasRigidity = 1 + in.Rm != 0;
    if (b.HasRigidity) b.EI = 0.4 * ec * in.Inertia / (1 + in.Rm);
    b.Lkr = (in.Height - in.Depth) * in.LengthFactor;
    b.HasRadius = in.Area > 0 && in.Inertia / in.Area > 0;
    if (b.HasRadius) {
        b.Radius = std::sqrt(in.Inertia / in.Area);
        b.Slenderness = b.Lkr / b.Radius;
    }
    // A zero critical load also ends in HasBeta = false; nd = 50 with CriticalLoad = 130 gives 1 -
    // 65 / 130 = 0.5, so Beta = 2·Cm.
    const double divisor = in.CriticalLoad == 0 ? 0 : 1 - 1.3 * nd / in.CriticalLoad;
    b.HasBeta = divisor != 0;
    if (b.HasBeta) b.Beta = in.Cm / divisor;
    return b;
}

}  // namespace engineering
