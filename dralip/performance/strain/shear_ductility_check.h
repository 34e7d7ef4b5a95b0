#pragma once
// The shear ductility check of the members of an existing building: every
// beam run, column and shear-wall panel with the shear demand it can
// develop against its shear resistance and the upper shear limit of its
// section, ductile or brittle; brittle members get their mark (bit value 2
// of the retrofit check flags) for the hinge tables and the list of brittle
// members.

#include <cstdint>

namespace dralip::strain {

// reportKind 2 from the linear strain report, 1 from the nonlinear report.
// Returns the number of brittle members found.
double PrintShearDuctilityCheck(std::int32_t reportKind);

// The verdict of one beam direction: brittle when a shear demand passes its
// resistance, or (without nonlinear results) when the upper limit is below
// the demand.
bool BeamShearBrittle(float vdl, float vrl, float vdr, float vrr, float ve, float vmax, bool nonlinearResults);

}  // namespace dralip::strain
