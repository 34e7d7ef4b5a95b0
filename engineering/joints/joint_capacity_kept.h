#pragma once
// A member's capacities at a joint as a strong-column run asks for them:
// the kept ones, or the ones the program's own section routine works out
// now, which are kept with the extents of the section it leaves in the work
// polygon. The viewer's check and the printed chapter keep them alike.

#include <cstdint>
#include <functional>

#include "engineering/joints/strong_column_joint_core.h"

namespace engineering {

// `work` fills the capacities and ratios of member m on `basis`.
KeptJointCapacity KeptOrWorkedJointCapacity(JointCapacityCache& kept, std::int32_t m, std::int32_t basis,
                                            const std::function<void(KeptJointCapacity&)>& work);

// The values as the joint routines take them.
void SpreadJointCapacity(const KeptJointCapacity& k, double (&cap)[4], double& ratioX, double& ratioY, double& extentX,
                         double& extentY);

}  // namespace engineering
