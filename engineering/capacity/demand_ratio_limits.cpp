/*
 * Looks up the three ratio limits of columns, walls and beams and sorts ratios into damage zones 1
 * to 4. Column and beam limits come from a table picked by confinement, interpolated first by
 * shear ratio within each row and then between the two rows by axial or steel ratio. The zone
 * functions take those limits as plain numbers, so the caller has to compute them first.
 */
#include "engineering/capacity/demand_ratio_limits.h"

namespace engineering {

namespace {

struct Triple {
    double io, ls, cp;
};

// [low row, high row][shear ratio 0.65, 1.30].
using Rows = Triple[2][2];
constexpr Rows ConfinedColumn = {{{3, 6, 8}, {2.5, 5, 6}}, {{2, 4, 6}, {2, 3, 5}}};
constexpr Rows UnconfinedColumn = {{{2, 3.5, 5}, {1.5, 2.5, 3.5}}, {{1.5, 2, 3}, {1, 1.5, 2}}};
constexpr Rows ConfinedBeam = {{{3, 7, 10}, {2.5, 5, 8}}, {{3, 5, 7}, {2.5, 4, 5}}};
constexpr Rows UnconfinedBeam = {{{2.5, 4, 6}, {2, 3, 5}}, {{2, 3, 5}, {1.5, 2.5, 4}}};

double Between(double a, double b, double t) { return a + t * (b - a); }
Triple Between(const Triple& a, const Triple& b, double t) {
    return {Between(a.io, b.io, t), Between(a.ls, b.ls, t), Between(a.cp, b.cp, t)};
}

// A row at the shear ratio: the 0.65 values up to 0.65, the 1.30 values
// from 1.30, straight between.
Triple ByShear(const Triple (&row)[2], double shearRatio) {
    if (shearRatio <= 0.65) return row[0];
    if (shearRatio >= 1.30) return row[1];
    // A shear ratio of 0.975 is halfway, so the low confined column row gives 2.75, 5.5, 7.
    return Between(row[0], row[1], (shearRatio - 0.65) / 0.65);
}

void Put(const Triple& t, double& io, double& ls, double& cp) {
    io = t.io;
    ls = t.ls;
    cp = t.cp;
}

}  // namespace

void ColumnDemandRatioLimits(double confinement, double axialRatio, double shearRatio, double& limitIO, double& limitLS,
                             double& limitCP) {
    // Decided before the tables, whose high row would otherwise hold for every axial ratio from
    // 0.40 up.
    if (axialRatio >= 0.70) {
        limitIO = limitLS = limitCP = 1;
        return;
    }
    const Rows& table = confinement > 0 ? ConfinedColumn : UnconfinedColumn;
    const Triple low = ByShear(table[0], shearRatio), high = ByShear(table[1], shearRatio);
    // The low row holds up to an axial ratio of 0.10. At 0.25 the weight is 0.5, so a confined
    // column with low shear gets 2.5, 5, 7.
    Triple t = low;
    if (axialRatio >= 0.40) t = high;
    else if (axialRatio > 0.10) t = Between(low, high, (axialRatio - 0.10) / 0.30);
    Put(t, limitIO, limitLS, limitCP);
}

void WallDemandRatioLimits(double confinement, double& limitIO, double& limitLS, double& limitCP) {
    Put(confinement > 0 ? Triple{3, 6, 8} : Triple{2, 4, 6}, limitIO, limitLS, limitCP);
}

void BeamDemandRatioLimits(double confinement, double steelRatio, double shearRatio, double& limitIO, double& limitLS,
                           double& limitCP) {
    const Rows& table = confinement > 0 ? ConfinedBeam : UnconfinedBeam;
    const Triple low = ByShear(table[0], shearRatio), high = ByShear(table[1], shearRatio);
    // For a confined beam with low shear, a steel ratio of 0.25 gives 3, 6, 8.5.
    Triple t = low;
    if (steelRatio >= 0.5) t = high;
    else if (steelRatio > 0) t = Between(low, high, steelRatio / 0.5);
    Put(t, limitIO, limitLS, limitCP);
}

// Ratio and drift class must both fit a zone, so the worse one decides: r within IO but drift
// class 3 gives zone 3.
int DemandRatioZone(double r, double limitIO, double limitLS, double limitCP, int driftClass) {
    if (r >= 0 && r <= limitIO && driftClass <= 1) return 1;
    if (r >= 0 && r <= limitLS && driftClass <= 2) return 2;
    if (r >= 0 && r <= limitCP && driftClass <= 3) return 3;
    return 4;
}

// Unlike DemandRatioZone this sets no lower bound on r, and a capacity of exactly 0 still goes on
// to the limits, whereas BeamCaseZoneOf puts it in zone 4.
int BeamEndZone(const BeamRatioEnd& end) {
    if (end.capacity < 0) return 4;
    if (end.r <= end.limitIO) return 1;
    if (end.r <= end.limitLS) return 2;
    if (end.r <= end.limitCP) return 3;
    return 4;
}

BeamCaseZone BeamCaseZoneOf(const BeamRatioEnd& first, const BeamRatioEnd& second, const BeamCaseZoneRules& rules) {
    // The end beyond `limit` whose storey the case counts at.
    auto beyond = [&](double BeamRatioEnd::*limit) {
        const bool a = first.r > first.*limit, b = second.r > second.*limit;
        if (a && b) return rules.secondEndWins ? 2 : 1;
        return a ? 1 : b ? 2 : 0;
    };
    // Zone 4 can come from a capacity alone; with both ratios within CP, beyond then gives end 0.
    // In zones 3 and 2 at least one end is past the limit, so the end is 1 or 2.
    if (!(first.capacity > 0 && second.capacity > 0 && first.r <= first.limitCP && second.r <= second.limitCP))
        return {4, beyond(&BeamRatioEnd::limitCP)};
    if (first.r > first.limitLS || second.r > second.limitLS) return {3, beyond(&BeamRatioEnd::limitLS)};
    if (first.r > first.limitIO || second.r > second.limitIO) return {2, beyond(&BeamRatioEnd::limitIO)};
    return {1, first.r > second.r ? 2 : 1};
}

}  // namespace engineering
