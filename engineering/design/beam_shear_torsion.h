#pragma once
// Combined shear and torsion of a beam run between two supports: the
// section's concrete, stirrup and torsion capacities, the critical sections
// near the run's ends, and the 14 load combinations of end shears and
// torsions reduced to those sections with their check values: the combined
// stress of ACI 318 or the interaction sum (Vd/Vcr)² + (Td/Tcr)² of TS500.
// Lengths in cm, spans in m, forces in t, moments in t·m, strengths in
// kgf/cm². The viewer's beam check and the printed shear and torsion
// chapter work it alike; where they differ, the difference is a rule of
// BeamShearTorsionRules.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct BeamShearTorsionRules {
    // d is the least of h - c and the two end depths (else the start depth
    // when d exceeds it, otherwise the end depth when d exceeds that).
    bool DepthIsLeastOfThree = true;
    // The stirrup area counts at least two legs (else two per set).
    bool AtLeastTwoLegs = true;
    // The sections from the support axes need support lengths at the run's
    // ends (aL + aR above 0).
    bool AxesNeedSupports = false;
};

inline constexpr BeamShearTorsionRules ViewerBeamShearTorsionRules{true, true, false};
inline constexpr BeamShearTorsionRules PrinterBeamShearTorsionRules{false, false, true};

struct BeamShearTorsionInput {
    bool Aci = false;                 // ACI 318; every other code by TS500
    double bw = 0, h = 0, c = 0;      // web, depth, cover
    double Sx = 0;                    // torsion modulus of the web and flanges, cm³
    double dStart = 0, dEnd = 0;      // end depths, haunches counted, as the support depth check left them
    double fctd = 0;                  // TS500
    double RootFc = 0;                // ACI: √fc' of the class table's strength
    double fywd = 0;                  // stirrup steel
    double Phi = 1;                   // ACI strength reduction for shear
    double StirrupSets = 0, StirrupDiameter = 0;  // sets of two legs, mm
    double Spacing = 25, EndSpacing = 0;          // cm; an end spacing above 0 governs
};

struct BeamShearTorsionSection {
    double bw = 0;
    double d = 0, dL = 0, dR = 0;
    double ph = 0, Aoh = 0, Ao = 0, Acp = 0, Pcp = 0;
    double Vcr = 0, VcrL = 0, VcrR = 0;  // TS500 cracking shears
    double VcWithD = 0;                  // Vc of depth d, before the end spacing takes the smaller end's
    double Vc = 0, VcL = 0, VcR = 0;
    double Tcr = 0;                      // TS500 1.35 fctd Sx; ACI φ √fc' Acp²/Pcp (t·m)
    double Legs = 2, Asw = 0, Vw = 0, Vr = 0;
    double Limit = 0;                    // ACI combined-stress limit φ (Vc/(bw d) + 2 √fc'/1000), t/cm²
};

BeamShearTorsionSection BeamShearTorsionSectionOf(const BeamShearTorsionInput& in, const BeamShearTorsionRules& rules);

struct BeamCriticalSectionInput {
    bool Aci = false;
    double aL = 0, aR = 0;                   // support half lengths at the run's ends, m
    bool StartOnColumn = false, EndOnColumn = false;
    std::int32_t EndCode = 0;                // of the first segment, for both ends (3, 4: a free end)
    double dL = 0, dR = 0;                   // cm
    double Ln = 0;                           // clear span, m
    bool SectionsFromAxes = false;           // the shears are at the support axes
};

struct BeamCriticalSections {
    double xL = 0, xR = 0;   // from the support axes, m
    double LoadSpan = 0;     // the span that turns the end shears into a load, m
};

BeamCriticalSections BeamCriticalSectionsOf(const BeamCriticalSectionInput& in, const BeamShearTorsionRules& rules);

struct BeamShearTorsionCombination {
    double V1 = 0, V2 = 0, T1 = 0, T2 = 0;  // at the left and right critical sections
    double Left = 0, Right = 0;              // check values of the two ends
    bool FailLeft = false, FailRight = false;
};

inline constexpr int BeamShearTorsionCombinations = 14;

// Rows 1-6: dead x its factor + live arrangement k = 2..7 x its factor; rows
// 7-14: G + Q ± E for the earthquake cases 9 to 12 without factors. The
// shears come from the first segment's start and the last one's end.
void BeamShearTorsionRows(const model::BeamRecord& first, const model::BeamRecord& last, double deadFactor,
                          double liveFactor, bool aci, const BeamShearTorsionSection& s,
                          const BeamCriticalSections& x, BeamShearTorsionCombination (&rows)[15]);

}  // namespace engineering
