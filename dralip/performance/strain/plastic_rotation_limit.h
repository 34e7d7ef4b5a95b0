#pragma once
// The control of the plastic rotations of the nonlinear analysis against
// the collapse-prevention rotation capacity: for every beam end and column
// end and each seismic direction θp(CP) = 2/3·(|φu − φy|·Lp·(1 − 0.5·Lp/Ls)
// + 4.5·φu·db) and the check 0.75·θp(CP) > θp. A structural-steel column
// gets no rows; its member mark is cleared and written back.

#include <cstdint>

namespace dralip::strain {

// Set to 1 by an end that reaches its limit; the caller resets it.
extern std::int32_t PlasticRotationLimitExceeded;

// The capacity of one end (curvatures 1/m, lengths m), in single precision.
float PlasticRotationCapacity(float phiU, float phiY, float lp, float ls, float db);
// The end is within its limit when 0.75·capacity > demand (strict).
bool WithinRotationLimit(float capacity, float demand);

void PrintPlasticRotationLimitCheck();

}  // namespace dralip::strain
