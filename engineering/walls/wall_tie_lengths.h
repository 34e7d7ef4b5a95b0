#pragma once
// The lengths over which the horizontal reinforcement of a rectangular
// shear wall acts in each plan direction: the hoops of its two end zones
// and the ties of its web. Both programs' wall shear checks take them from
// here.

namespace engineering {

struct RectangleWallTieInputs {
    double SideB = 0, SideH = 0;   // cm, the section's sides along X and along Y
    // The bars counted along the wall's length: along h for a wall along Y
    // (h at least b), along b for a wall along X (WallLengthBars).
    double LengthBars = 0;
    double Cover = 0;              // cm, cover of the longitudinal bars
    double EndZone = 0;            // cm, the end-zone length
    double ZoneCoefficient = 0;    // above 0: the end-zone hoops along the wall's length count nothing
};

// cm of hoop and tie legs acting in X and in Y.
struct WallTieLengths {
    double EndX = 0, EndY = 0, WebX = 0, WebY = 0;
};

// A wall along Y (h at least b): four legs across the thickness at the end
// zones (b - cover each) and the web ties across it, one per bar along the
// length beyond the four of the end zones; along the length four legs of the
// end-zone length and the two web faces (2 h). A wall along X the same with
// the sides exchanged. Fewer than four bars leave no web ties.
WallTieLengths RectangleWallTieLengths(const RectangleWallTieInputs& in);

// Of a section's two bar counts, the one along the wall's length: the count
// along h for a wall along Y (h at least b), else the count along b.
double WallLengthBars(double sideB, double sideH, double barsAlongH, double barsAlongB);

}  // namespace engineering
