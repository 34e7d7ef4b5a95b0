#pragma once
// The value of the shown plate component (FeaComponent 1..7) at a joint of
// the finite-element model, for the shown load case: the row of the
// component in the joint's shell forces (set 0 the first set, any other
// value the second), turned into the swept moment direction, made a stress
// for a masonry wall panel, replaced by the diaphragm force on the diaphragm
// page, or the soil stress; peaks of moments and shear are dropped.

#include <cstdint>

namespace virmon {

// Components 1..7; another component gives 0. The joint must be one of the
// model's (1..FeaJointCount).
double FeaJointValue(std::int32_t joint, int set);

}  // namespace virmon
