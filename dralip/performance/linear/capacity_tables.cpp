/*
 * Holds the one shared capacity state and reads its joint sums by joint and row; a row outside the
 * array throws.
 */
#include "dralip/performance/linear/capacity_tables.h"

namespace dralip::linear {

LinearCapacityState LinearCapacity;

float JointColumnCapacitySum(std::int32_t c, std::int32_t joint) { return LinearCapacity.Joints->Column[joint].at(static_cast<std::size_t>(c)); }
float JointBeamCapacitySum(std::int32_t c, std::int32_t joint) { return LinearCapacity.Joints->Beam[joint].at(static_cast<std::size_t>(c)); }

}  // namespace dralip::linear
