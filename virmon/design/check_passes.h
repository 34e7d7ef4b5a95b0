#pragma once
// The shear, joint and punching check passes of the design run: they walk
// the vertical members or wall panels, call the check of each member and
// keep its result bits in the member's reinforcement record.

#include <cstdint>

namespace virmon {

// Column and wall shear; mode 1 re-checks only the walls with a friction failure.
void CheckColumnShear(std::int32_t mode);
// Wall-panel shear; mode 1 re-checks only the panels with a friction failure.
void CheckPanelShear(std::int32_t mode);
// Beam-column joint shear: value 2 of each member's flags word.
void CheckJointShear();
// The columns the joint shear pass walks.
std::int32_t JointShearPassMembers();
// Column punching: value 1 of each member's flags word.
void CheckColumnPunching();

}  // namespace virmon
