#pragma once
// The punching check of the slab at one column once its critical section
// is known: the case sums of the punching force and moments, the fourteen
// combinations and the verdict (the routines both programs share), the
// punching reinforcement of a failing column and the lines of its printed
// block. Forces t, moments t·m, lengths cm, stresses kgf/cm².

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engineering/punching/punching_verdict.h"
#include "model/results/records.h"

namespace dralip::shear_punching {

// The punching bars of a column's ".SMX" codes: spacing·100 + diameter and
// rows·1000 + zone length.
struct PunchingBars {
    double Spacing = 20;     // cm
    double Diameter = 0;     // mm
    std::int32_t Rows = 0;
    double ZoneLength = 0;   // cm
    std::int32_t Count = 0;  // bars in the zone
};
PunchingBars DecodePunchingBars(std::int32_t barCode, std::int32_t zoneCode);

// One member framing into the column, with the direction of its axis chord
// and whether its ends count.
struct FramingEnds {
    const model::BeamRecord* Record = nullptr;
    bool AtStart = false, AtEnd = false;
    double CosB = 1, SinB = 0;
    bool Adds = true;  // false: a wall panel at a wall joint, or a real beam without the beam-supported option
};

// The case sums: the finite-element sums of the column and the one above it
// for any finite-element flag other than 0, else the ends of the framing
// members that add.
engineering::PunchingCaseForces PunchingCaseSums(float finiteElementFlag, const model::VerticalMemberRecord& column,
                                                 const model::VerticalMemberRecord* upper,
                                                 std::span<const FramingEnds> members);

// What the admission and the critical section hand to the check.
struct ColumnPunchingInput {
    double h = 0, d = 0, Ac = 0;  // cm, cm, cm²
    engineering::PunchingSection Section;  // Up, Ex, Ey, Ix, Iy, xFar, yFar, widths, Ap, kind, b, wall bits, angle
    double ColumnDepth = 0;                // hc (cm); 0 reads as b
    double fctd = 0;                       // kgf/cm²
    engineering::PunchingFactors Factors;  // K0, K1, live factor, seismic multiplier, ACI and its factors
    double D = 0;                          // the overstrength factor as stored
    bool StrengthSeismicCode = false;      // the seismic code index is 6, 8 or 9
    double PunchingRebarArea = 0;          // the column's punching-bar area
    std::int32_t PunchingBarCode = 0;
    PunchingBars Bars;
    std::array<std::int32_t, 5> SideMember{};      // side codes 1..4, faces without slab cleared
    std::array<std::int32_t, 5> RealBeamSideMember{};
    double fyd = 0;                                // steel design strength (kgf/cm²)
};

struct ColumnPunchingOutcome {
    double Vp = 0;  // t, resistance without eccentricity
    std::array<engineering::PunchingRow, 14> Rows{};
    engineering::PunchingVerdict Verdict;
    std::int32_t Result = 0;   // 0 passes (or reinforcement designed), 1 fails
    bool NoResistance = false; // Vp is 0: nothing can be compared
    bool DesignRebar = false;
    // The reinforcement design.
    double DeltaV = 0, UpRequired = 0, Asb = 0, Ub = 0, VpxR = 0, VpyR = 0, Provided = 0;
    bool DesignValid = false;  // fyd and fctd·d above 0
    double Hrequired = 0;      // cm, the thickness advice
};

// The verdict, the reinforcement design and the thickness advice.
ColumnPunchingOutcome DecideColumnPunching(const ColumnPunchingInput& in, const engineering::PunchingCaseForces& sums);

// The outer perimeter Ub of the reinforced zone of length z (cm) about a
// column b x hc (hc 0 reads as b) with the open sides (1..4) and wall bits.
double PunchingZonePerimeter(std::int32_t wallDirections, double b, double hc, double z, const std::array<bool, 5>& open);

// The sides 1..4 that the reinforcement covers: a side member and no real
// beam there.
std::array<bool, 5> OpenPunchingSides(const ColumnPunchingInput& in);

// Lines 1.. of the column's block (line 1 the title), with the project's
// unit factors and texts; unwritten lines are empty.
std::vector<std::string> ColumnPunchingBlock(const std::string& title, const ColumnPunchingInput& in,
                                             const ColumnPunchingOutcome& out);

}  // namespace dralip::shear_punching
