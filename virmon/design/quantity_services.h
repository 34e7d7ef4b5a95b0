#pragma once
// The shear-with-torsion report that the beam run calls; a stand-in of the
// registry that changes nothing until it is built.

#include <cstdint>

namespace virmon {

// Shear with torsion of beam k's line (mode 1: designed, not shown).
void ReportBeamShearTorsion(std::int32_t beam, std::int32_t mode);
// Required stirrup area per length Aswb/s (cm²/cm) of the beam last passed
// to the report; 0 from the stand-in, which tells it is not available.
double RequiredStirrupRatio();

}  // namespace virmon
