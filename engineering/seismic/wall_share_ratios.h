#pragma once
// The shear walls' shares of a building block: the wall base shear over the
// base shear (TDY2007) or the wall base moment over the base overturning
// moment (the moment codes), at most 1, and the shares rounded for the
// behaviour-factor rules that follow. The viewer's seismic report and the
// printed one form the same shares; where they differ, the difference is a
// rule of WallShareRules.

namespace engineering {

struct WallShareRules {
    // A shear share is taken without its sign (|ΣV / Vt|).
    bool ShearShareWithoutSign = false;
    // A negative share becomes 0.0001: a share once formed is never 0.
    bool NegativeShareKept = false;
    // A moment share above 1 also sets the base moment to the walls' moment.
    bool BaseMomentRaisedToWalls = false;
    // Both moment shares are 0 when the walls' moments add up to 0 or less.
    bool NoShareWithoutWallMoments = false;
    // The shares the behaviour-factor rules read are rounded by this number
    // pattern (formatted and read back).
    const char* RoundingPattern = "#0.##";
};

// The viewer's block shares: signed, a negative share 0.0001, rounded to two
// decimals.
inline constexpr WallShareRules ScreenBlockWallShareRules{false, true, false, false, "#0.##"};
// The printed block shares: the shear share without sign, the base moment
// raised to the walls' moment, none without wall moments, rounded to three
// decimals.
inline constexpr WallShareRules PrintedBlockWallShareRules{true, false, true, true, "#0.###"};

struct WallShares {
    double X = 0, Y = 0;
    // The base moments (or shears) after the rules: raised to the walls'
    // moment where a share was cut to 1 under BaseMomentRaisedToWalls.
    double BaseX = 0, BaseY = 0;
};

// shearShares: TDY2007's shear shares (wallX/Y the walls' base shears,
// baseX/Y the block's base shears); else moment shares (the walls' base
// moments and the block's overturning moments). A base that is not positive
// gives no share.
WallShares WallSharesOf(double wallX, double wallY, double baseX, double baseY, bool shearShares,
                        const WallShareRules& rules);

// A share as the behaviour-factor rules read it.
double RoundedWallShare(double share, const WallShareRules& rules);

}  // namespace engineering
