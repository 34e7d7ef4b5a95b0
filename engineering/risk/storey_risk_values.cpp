/*
 * Gathers drift maxima, member sums and shears per storey in a StoreyValues the caller owns. The
 * Add functions can be called in any storey order, but SumStoreyShearsFromTop must run once, after
 * the last AddRowForce, because it overwrites each storey's own force with a running total.
 */
#include "engineering/risk/storey_risk_values.h"

#include <algorithm>

namespace engineering::risk {

namespace {

bool InRows(std::int32_t s) { return s >= 0 && s < StoreyValueRows; }

}  // namespace

void AddColumnDrift(StoreyValues& v, std::int32_t storey, double height, const std::array<double, 4>& motion, double rx,
                    double ry) {
    // Written as a negation so that a NaN height is refused along with zero and negative ones
    // before the division.
    if (!InRows(storey) || !(height > 0)) return;
    std::array<double, 2>& d = v.Drift[static_cast<std::size_t>(storey)];
    for (std::size_t k = 0; k < 4; ++k) {
        const bool alongX = k < 2;
        const double ratio = motion[k] * (alongX ? rx : ry) / height;
        double& largest = d[alongX ? 0 : 1];
        if (ratio > largest) largest = ratio;
    }
}

void AddStoreyMember(StoreyValues& v, std::int32_t storey, double axialForce, double area, double concreteStrength) {
    if (!InRows(storey)) return;
    std::array<double, 3>& t = v.Members[static_cast<std::size_t>(storey)];
    // A force of 50 over 2500 adds 20.
    if (area > 0) t[1] += axialForce * 1000 / area;
    t[0] += 1;
    t[2] += concreteStrength;
}

void AddRowForce(StoreyValues& v, std::int32_t storey, double forceX, double forceY) {
    if (!InRows(storey)) return;
    v.Shear[static_cast<std::size_t>(storey)][0] += forceX;
    v.Shear[static_cast<std::size_t>(storey)][1] += forceY;
}

void SumStoreyShearsFromTop(StoreyValues& v, std::int32_t storeyCount) {
    // Starting at row 98 at most keeps the read of row s + 1 inside the table. Forces of 10, 20
    // and 30 on storeys 1 to 3 become 60, 50 and 30.
    for (std::int32_t s = std::min(storeyCount, StoreyValueRows - 1) - 1; s >= 1; --s)
        for (std::size_t d = 0; d < 2; ++d) v.Shear[static_cast<std::size_t>(s)][d] += v.Shear[static_cast<std::size_t>(s) + 1][d];
}

}  // namespace engineering::risk
