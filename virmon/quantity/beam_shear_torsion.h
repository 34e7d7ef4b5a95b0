#pragma once
// Combined shear and torsion of a beam line: the 14 combination rows at the
// line's two ends, the stirrup and torsion-bar redesign written back into
// ".KMX", and in report mode the combination table with its summary lines
// in the pending report list (the beam sheets show it).
// Tests reset the state with `BeamShearTorsion = BeamShearTorsionState{}`.

#include <cstdint>

namespace virmon {

struct BeamShearTorsionState {
    // cm²/cm: the governing required stirrup area per spacing of the beam
    // line last checked; the beam reinforcement editors compare with it.
    double RequiredStirrupRatio = 0;
};

extern BeamShearTorsionState BeamShearTorsion;

// The line of beam element `beam`: mode 0 checks, redesigns and rebuilds
// the report list; any other mode checks and redesigns only. Sets the
// shared design strengths of the member in work and leaves the line's
// first and last element in BeamLine.
void ReportBeamShearTorsion(std::int32_t beam, std::int32_t mode);

// BeamShearTorsion.RequiredStirrupRatio.
double RequiredStirrupRatio();

// The beam line through element `beam`: its first and last element and the
// inner support lengths at its two outer ends (m). Also left in
// BeamLine.ChainFirst and BeamLine.ChainLast.
struct BeamLineEnds {
    std::int32_t First = 0, Last = 0;
    double OuterLeft = 0, OuterRight = 0;
};
BeamLineEnds FindBeamLineEnds(std::int32_t beam);

}  // namespace virmon
