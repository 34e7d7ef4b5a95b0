#pragma once
// The shear resistances of a column or a wall panel in the shear ductility
// check of an existing building: the concrete share (with the axial force
// for a column), the ties' share of each direction, the knowledge factor,
// the wrap's share, the limit 0.85·Ac·√(fc/10)/100 the tests use and the
// printed upper limit 8.66745·√(fc/10)·Ac/1000. The viewer's performance
// report and the printed strain chapter work them alike; where they differ,
// the difference is a rule of VerticalShearRules.

namespace engineering {

struct VerticalShearRules {
    // A panel's shear area is kept in single precision.
    bool SinglePanelArea = false;
};

inline constexpr VerticalShearRules ScreenVerticalShearRules{false};
inline constexpr VerticalShearRules PrintedVerticalShearRules{true};

struct VerticalShearResistanceInput {
    // A wall panel: no axial term, the full concrete share, a tie diameter of
    // at least 6 mm, 20 cm for a missing spacing and its legs from its shape.
    bool Panel = false;
    bool WallColumn = false;           // a column checked as a wall: the full concrete share
    double fc = 0;                     // concrete strength, kgf/cm²
    double fyw = 0;                    // tie steel strength, kgf/cm²
    double Ac = 0;                     // shear area, cm²
    double GravityAxial = 0;           // t: dead + live axial force of a column
    double WidthX = 0, WidthY = 0;     // cm: the widths the ties work over
    double LegsX = 2, LegsY = 2;       // a column's tie legs (at least 2 are counted)
    double TieDiameter = 0;            // mm
    double Spacing = 0;                // cm
    double ConfinedSpacing = 0;        // cm, the confinement zone's (0 none)
    double BarFactor = 1;              // what corrosion and missing bars leave
    double Knowledge = 1;              // knowledge level factor
    double VfX = 0, VfY = 0;           // t: the wrap's shares
};

struct VerticalShearResistance {
    double Ac = 0;                     // cm², as counted
    double Vc = 0;                     // t
    double LegsX = 2, LegsY = 2;       // the legs counted
    double VwX = 0, VwY = 0;           // t
    double VrX = 0, VrY = 0;           // t, with the wrap's shares
    double Vlim = 0;                   // t, the limit of the tests
    double Vprt = 0;                   // t, the printed upper limit
};

// Vc = 0.65·1.106·√fc·Ac/1000, times (1 + 0.7·N/Ac) for a column; the spacing
// the confinement zone's when it is above 0 and below the spacing, 25 cm (a
// panel's 20 cm) when it is 0; Asw = legs·0.00785·d²; Vw = factor·Asw·b·fyw/s/1000;
// Vr = (Vw + share·Vc)·knowledge + Vf with the share 0.8 for a column that is
// not a wall, else 1. A panel longer in X counts 2 legs in X and
// Int(bX/(2.5·d)) + 1 in Y; any other the reverse.
VerticalShearResistance VerticalShearResistanceOf(const VerticalShearResistanceInput& in, const VerticalShearRules& rules);

// The resistance a linear run counts: above the limit it is the limit plus
// the wrap's share of the direction.
double LimitedShearResistance(double Vr, double Vlim, double Vf);

// Whether the largest demand of a row (kept in single precision) stays within
// the printed upper limit: Vprt ≥ Vmax, the limit compared as it is worked.
bool WithinUpperLimit(double Vprt, float Vmax);

// The share of a wrap of `layers` layers (thickness mm, modulus and rupture
// elongation of its product) over the width w (cm), t.
double WrapShearShare(double layers, double thickness, double modulus, double elongation, double w);

}  // namespace engineering
