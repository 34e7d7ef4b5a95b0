#pragma once
// The punching check of a slab at a column once its critical section is
// known: the resistance without eccentricity, the fourteen design
// combinations of the load cases, the eccentricity factors of each, the
// governing combination per direction and the verdict. Forces in t, moments
// in t·m, section lengths in cm, strengths in kg/cm².

#include <array>
#include <cstdint>
#include <vector>

namespace engineering {

// The critical section (cm, cm², cm⁴) and the column it lies around.
struct PunchingSection {
    double Up = 0;        // perimeter length
    double d = 0;         // effective depth
    double Ap = 0;        // area inside the perimeter
    double Xc = 0, Yc = 0;  // centroid of the perimeter
    double Ix = 0, Iy = 0;
    double Xt = 0, Yt = 0;  // the farthest perimeter point in x and in y
    double B1 = 0, B2 = 0;  // extents of the perimeter in x and in y
    std::int32_t NodeKind = 1;       // 1 rectangular, 2 circular, 3 polygon
    double ColumnWidth = 0;          // bx (cm); the diameter of a circular column
    std::int32_t DirectionCode = 0;  // the column's wall direction code
    double Angle = 0;                // the node angle (rad); 0 for circular and polygon columns
};

// Punching force and unbalanced moments of load cases 1..16 (index 0 not used).
struct PunchingCaseForces {
    std::array<double, 17> F{}, Mx{}, My{};
};

struct PunchingFactors {
    double DeadFactor = 1.4, LiveFactor = 1.6;  // γG, γQ
    double LiveReduction = 1;                   // r
    double SeismicMultiplier = 1;               // D, at least 1
    bool Aci = false;                           // ACI 318: stress force and strength reduction
    double GravityReduction = 1, SeismicReduction = 1;  // its table entries 4 and 5
};

struct PunchingRow {
    std::int32_t Case = 0;  // negative for the "-" seismic rows
    double Vd = 0, Mx = 0, My = 0;
    double GammaX = 1, GammaY = 1;
};

// The governing values of the two directions and the verdict.
struct PunchingVerdict {
    double Vdx = 0, Vdy = 0;            // under ACI 318 the eccentric stress forces
    double MomentX = 0, MomentY = 0;    // 0.4·|M| of the governing rows
    double GammaX = 0, GammaY = 0;
    double Vpx = 0, Vpy = 0;
    double BetaX = 0, BetaY = 0;        // ACI 318 only
    std::int32_t Result = 0;            // 1: punching fails in a direction
};

// One straight piece of the critical section (cm about the column centre)
// and the outline vertex it came from.
struct CriticalSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int32_t Source = 0;
};

// The section properties of the critical section over its segments at the
// effective depth d of a slab of thickness h: Up, the centroid, Ix, Iy, the
// farthest start points and the extents (at least 0.1). False, leaving the
// section as it was, when the section has no area (no segment, or d = 0).
bool PunchingSectionProperties(const std::vector<CriticalSegment>& segments, double d, double h, PunchingSection& s);

// fctd: 1.106·√fck divided by the concrete's material factor; under ACI 318
// the square root of the class value alone.
double PunchingTensileStrength(double fck, double materialFactor, bool aci, double classValue);

// Rows 1..6 the gravity combinations of live cases 2..7 (turned into the
// column's axes by `angle`, radians; 0 leaves them), rows 7..14 the seismic
// cases 9..12, "+" then "-", times the seismic multiplier (the footing check
// passes 1). Cases above 12 are not read.
std::array<PunchingRow, 14> PunchingCombinations(const PunchingCaseForces& c, const PunchingFactors& f,
                                                 double angle);

// What the eccentricity factors of a row read of its section, for the
// column and the footing checks alike.
struct EccentricitySection {
    std::int32_t Kind = 1;   // 1 rectangular, 2 circular, 3 polygon (factors 1)
    double Area = 0;         // m², inside the perimeter; 0 or less: no moment share by the area
    double B1 = 0, B2 = 0;   // extents of the section in x and in y (cm)
    double Xc = 0, Yc = 0;   // its centroid (cm)
    double Ix = 0, Iy = 0;   // cm⁴
    double Up = 0, d = 0;    // cm
    double D0 = 0;           // m: a circular column's diameter plus d
    // The wall-direction margin: code 2 (wall along x) or 1 (along y) gives a
    // row whose factor leaves Vpr·γ below Vd the factor 1.1·Vd/Vpr in that
    // direction; 0 no margin.
    std::int32_t DirectionCode = 0;
    double Vpr = 0;
};

// γx and γy (at most 1) of a row of force Vd whose moment terms give the
// eccentricities ex, ey (m); 1 and 1 when Vd is not above 0.
void RowEccentricityFactors(double Vd, double ex, double ey, const EccentricitySection& s, double& gx, double& gy);

// The eccentricity factors of one row against the resistance Vpr of the
// section without eccentricity.
void PunchingEccentricityFactors(PunchingRow& row, const PunchingSection& s, double Vpr);

// Factors of every row, the governing row per direction and the verdict.
PunchingVerdict GoverningPunching(std::array<PunchingRow, 14>& rows, const PunchingSection& s, double Vpr,
                                  const PunchingFactors& f);

}  // namespace engineering
