#pragma once
// The length of a column's longitudinal bars in the quantity take-off (the
// column part up the storey and the lap onto the column above, or the
// anchorage at the top of a stack) and the return of a wall's bars at a free
// end: one routine for the viewer's take-off and the printed one.
// `ColumnBarRules` carries what the two take-offs do differently.

#include <cstdint>

namespace engineering {

struct ColumnBarRules {
    // The codes under which a column whose two lap markers are clear laps
    // with the factor 1: 6 and 8, and with this set 9 as well.
    bool PlainLapUnderCode9 = false;
    // The bars reach a third of the way up the column above wherever one
    // stands (true); else wherever the lap is plain, at the top of a stack
    // too (the column above then adds nothing).
    bool ThirdUpUnderAnyColumnAbove = true;
    // The second least lap is that of confined columns (false) or of walls
    // held in the column table (true).
    bool SecondLeastLapOfWalls = false;
    // At the top of a stack the bars anchor with the seismic factor of a
    // splice (true) or with the factor 1 (false); the caller's anchorage
    // helper takes it.
    bool TopAnchorageAsSplice = false;
    // The anchorage at the top of a stack and its 12-diameter bend in whole
    // centimetres (halves to even).
    bool WholeCentimetreTop = false;
    // A wall's bars return at a free end by its thickness less three covers
    // of the bars (false) or of the stirrups, 1.5 cm less (true).
    bool ReturnAtStirrupCover = false;
    // A polygon column's bars run the column part and 0.8 m (true) or the
    // height and 0.8 m (false).
    bool PolygonBarsOverTheBasis = false;
    // A welded-mesh web of a wall-like polygon section is weighed over the
    // long end and edge lines it stands for, in place of their bars (true);
    // else every line is weighed as plain bars.
    bool PolygonMeshWebTakesLongLines = true;
    // The web bars of a rectangular member (bars or mesh wires) reach past
    // the column part as far as its main bars (true), or as far as a bar of
    // their own diameter (false).
    bool WebBarsReachAsFarAsMainBars = false;
};

// The viewer's take-off and the printed take-off.
const ColumnBarRules& ViewerColumnBarRules();
const ColumnBarRules& PrintedColumnBarRules();

struct ColumnBarInput {
    double H = 0;                 // m, the column's height
    double hb = 0;                // m, the deeper beam at its top
    double cover = 0;             // cm
    std::int32_t seismicCode = 0;
    bool lapMarkersClear = false; // both lap markers of the column clear
    bool columnAbove = false;
    double upperClear = 0;        // m, the clear height of the column above
    double topAnchorage = 0;      // cm, the anchorage of the main bars at the top of a stack
    double unitLap = 0;           // m of lap per mm of bar diameter (factor 1)
    double leastLap = 40;         // least lap, bar diameters
    double secondLeastLap = 40;   // the same of confined columns or of walls
    bool confined = false;        // a confined column
    bool wall = false;            // a wall held in the column table
};

// Whether the lap onto the column above takes the factor 1.
bool PlainColumnLap(const ColumnBarInput& in, const ColumnBarRules& rules);
// The column part of the bars (m): the height, or two thirds of the clear
// height, the beam depth and a third of the clear height above.
double ColumnBarBasis(const ColumnBarInput& in, const ColumnBarRules& rules);
// What a bar of diameter d (mm) reaches past the column part (m): the lap
// onto the column above, or at the top of a stack the anchorage above the
// beam depth, at least a 12-diameter bend.
double ColumnBarExtension(const ColumnBarInput& in, double d, const ColumnBarRules& rules);
// The whole bar of diameter d (m).
double ColumnBarLength(const ColumnBarInput& in, double d, const ColumnBarRules& rules);

// The return (m) of a wall's bars at a free end: thickness t and cover c in
// cm.
double WallReturnLeg(double t, double cover, const ColumnBarRules& rules);

// The lap of a bar per mm of its diameter (m), factor 1: 0.12 (0.24 for a
// steel of 3200 kg/cm² or less) × fyd / fctd / 1000, fctd = 1.1 √fck /
// concreteFactor, fyd = fyk / steelFactor; 0 without a concrete strength.
double UnitLapLength(double fck, double fyk, double concreteFactor, double steelFactor);

}  // namespace engineering
