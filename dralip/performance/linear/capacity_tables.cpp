#include "dralip/performance/linear/capacity_tables.h"

namespace dralip::linear {

LinearCapacityState LinearCapacity;

float JointColumnCapacitySum(std::int32_t c, std::int32_t joint) { return LinearCapacity.Joints->Column[joint][c]; }
float JointBeamCapacitySum(std::int32_t c, std::int32_t joint) { return LinearCapacity.Joints->Beam[joint][c]; }

}  // namespace dralip::linear
