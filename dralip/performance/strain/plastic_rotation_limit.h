#pragma once
// The control of the plastic rotations of the nonlinear analysis against
// the collapse-prevention rotation capacity: for every beam end and column
// end and each seismic direction θp(CP) = 2/3·(|φu − φy|·Lp·(1 − 0.5·Lp/Ls)
// + 4.5·φu·db) and the check 0.75·θp(CP) > θp. A structural-steel column
// gets no rows; its member mark is cleared and written back.

#include <cstdint>

#include "engineering/nonlinear/plastic_rotation_capacity.h"

namespace dralip::strain {

// Set to 1 by an end that reaches its limit; the caller resets it.
extern std::int32_t PlasticRotationLimitExceeded;

// The printed control works in single precision.
inline constexpr engineering::PlasticRotationRules PrintedRotationRules{true};

void PrintPlasticRotationLimitCheck();

}  // namespace dralip::strain
