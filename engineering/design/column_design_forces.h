#pragma once
// Design forces of a column from its 22 load cases: the least-axial seismic
// pair of each direction, the gravity / seismic envelope over the user load
// combinations, and the minimum-eccentricity moments. The forces are in the
// units of the member record (t, t·m), compression positive.
//
// Combination codes: 2^k for the governing load case k, + 2 for a lateral
// case taken with the minus sign, + 1 when the top end governs, + 2^23 x the
// user combination number.

#include <array>
#include <cstdint>
#include <vector>

namespace engineering {

// Per load case k = 1..22 (index 0 unused).
using CaseValues = std::array<double, 23>;

// The end forces of one column, per load case.
struct ColumnCaseForces {
    CaseValues N{};           // axial force
    CaseValues Tx{}, Bx{};    // top (at the rigid-zone face) and bottom moments, first direction
    CaseValues Ty{}, By{};    // the same, second direction
    CaseValues StoredTopX{};  // top moments as stored (orthogonal case choice)
    CaseValues StoredTopY{};
};

struct SeismicCaseSettings {
    double DeadFactor = 1;         // fG of the seismic combination
    double LiveFactor = 0;         // fQ, before the live-load reduction
    double LiveReduction = 1;      // reduction of the live-load case
    std::int32_t CombinationNumber = 0;
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t VerticalSeismicOption = 0;
    double Sds = 0;
    std::int32_t OrthogonalEffectMask = 0;
    std::int32_t TimeHistoryMode = 0;
    double SeismicCaseScale = 1;
};

struct GoverningPair {
    double N = 0;              // axial force
    double M = 0;              // signed end moment
    std::int32_t Code = 0;     // combination code
    std::int32_t LoadCase = 0; // governing load case
};

// The seismic combination of one direction (1 first, any other value the
// second) that governs at the least axial compression.
GoverningPair GoverningSeismicCase(std::int32_t direction, const ColumnCaseForces& f, const SeismicCaseSettings& s);

// One user load combination: dead, live, soil, seismic, wind and thermal factors.
struct UserCombination {
    double G = 0, Q = 0, S = 0, E = 0, W = 0, T = 0;
};

struct EnvelopeSettings {
    std::vector<UserCombination> Combinations;  // combination i is element i - 1
    std::array<double, 8> LiveReduction{1, 1, 1, 1, 1, 1, 1, 1};  // per live-load pattern 2..7
    std::int32_t TimeHistoryMode = 0;
    double SeismicCaseScale = 1;
    std::int32_t ProjectFlagWord = 0;
    bool OrthogonalAddOns = false;  // the column qualifies and the critical-height file is open
    bool LinkedWall = false;        // lateral axial forces enter by magnitude
};

// Critical-height rule of a wall: base moments, heights and the member's
// two end heights above the base of each direction.
struct WallHeightRule {
    bool Active = false;
    double WallHeight = 0, CriticalHeight = 0;
    double BaseMomentX = 0, BaseMomentY = 0;
    double TopX = 0, BottomX = 0, TopY = 0, BottomY = 0;
    double LiveReduction = 1;  // of the live-load case
};

// The design-force block of a reinforcement record.
struct DesignForceBlock {
    std::array<std::int32_t, 6> Codes{};  // (G+Q)x, (G+Q+E)x, (G+Q)y, (G+Q+E)y, (G-E)x, (G-E)y
    double GravityAxialForce = 0;
    double SeismicAxialForceX = 0, LeastAxialForceX = 0;
    double GravityMomentX = 0, SeismicMomentX = 0, LeastAxialMomentX = 0;
    double SeismicAxialForceY = 0, LeastAxialForceY = 0;
    double GravityMomentY = 0, SeismicMomentY = 0, LeastAxialMomentY = 0;
};

// Candidate rules of the envelope: may replace the held moment M0, axial
// force N0 and code C0 by M, N, Cn.
void KeepLargerMoment(double& M0, double M, double& N0, double N, std::int32_t& C0, std::int32_t Cn);
void KeepSmallerMoment(double& M0, double M, double& N0, double N, std::int32_t& C0, std::int32_t Cn);
void KeepHigherStress(double& M0, double M, double& N0, double N, std::int32_t& C0, std::int32_t Cn, double A,
                      double W);

// The gravity and seismic design forces of both directions (area in m²,
// moduli in m³) and, from `least`, the least-axial pairs.
DesignForceBlock ColumnDesignEnvelope(const ColumnCaseForces& f, const EnvelopeSettings& s, double area, double W1,
                                      double W2, const WallHeightRule& wall, const GoverningPair& leastX,
                                      const GoverningPair& leastY);

// Gross area (m²) and elastic moduli (m³) of a rectangle b x h (m): W1 with
// b as the depth.
struct SectionModuli {
    double Area = 0, W1 = 0, W2 = 0;
};
SectionModuli RectangleModuli(double b, double h);
SectionModuli CircleModuli(double D);

// Raises the gravity and seismic moments to the minimum eccentricity of a
// b x h section (m); sx, sy the signs of the dead-load top moments.
void ApplyMinimumEccentricity(DesignForceBlock& block, double deadTopX, double deadTopY, double b, double h,
                              bool tensionRule);

}  // namespace engineering
