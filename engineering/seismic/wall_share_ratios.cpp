/*
 * Forms the walls' share of a base shear or moment for each direction and limits it by the rules.
 * The result starts with copies of the two bases, because forming a share may rewrite its base.
 */
#include "engineering/seismic/wall_share_ratios.h"

#include <cmath>

#include "common/helpers/number_text.h"
#include "platform/rt/numtext.h"

namespace engineering {

namespace {

double ShareOf(double wall, double& base, bool shear, const WallShareRules& rules) {
    if (base <= 0) return 0;
    double share = wall / base;
    if (shear && rules.ShearShareWithoutSign) share = std::fabs(share);
    // For a moment of 120 over a base of 100, the share becomes 1, and under
    // BaseMomentRaisedToWalls the base becomes 120.
    if (share > 1) {
        share = 1;
        if (!shear && rules.BaseMomentRaisedToWalls) base = wall;
    }
    if (share < 0 && rules.NegativeShareKept) share = 0.0001;
    return share;
}

}  // namespace

WallShares WallSharesOf(double wallX, double wallY, double baseX, double baseY, bool shearShares,
                        const WallShareRules& rules) {
    WallShares s;
    s.BaseX = baseX;
    s.BaseY = baseY;
    s.X = ShareOf(wallX, s.BaseX, shearShares, rules);
    s.Y = ShareOf(wallY, s.BaseY, shearShares, rules);
    // Runs last because it must also clear the 0.0001 that a negative share may have become.
    if (!shearShares && rules.NoShareWithoutWallMoments && wallX + wallY <= 0) s.X = s.Y = 0;
    return s;
}

double RoundedWallShare(double share, const WallShareRules& rules) {
    return rt::Val(common::FormatNum(share, rules.RoundingPattern));
}

}  // namespace engineering
