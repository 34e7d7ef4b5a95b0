#pragma once
// The members' values of the joint balancing, read once per computation
// from the loaded project and its result files: ".COL" and ".SWL" records,
// the ".BEA" records of the beam chains' two ends, the ".CAP" curves, the
// storey rows of the seismic results; the columns grouped by storey and by
// plan position. The capacity tables must already hold the beam chains and
// the beams' and columns' starting values.

#include "dralip/performance/linear/member_capacity_balance.h"

namespace dralip::linear {

// analysisForces: the caller asks for the analysis's shears and axial
// forces (the nonlinear reports).
BalanceInputs ReadBalanceInputs(bool analysisForces);

}  // namespace dralip::linear
