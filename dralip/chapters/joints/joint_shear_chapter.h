#pragma once
// The printed column-beam connection shear check: for every column the joint
// at its floor level in the column's two directions, one x and one y row
// (or one basement or panel end zone row), under the notes of the code.

#include <cstdint>
#include <string>
#include <vector>

#include "dralip/chapters/joints/joint_shear_state.h"

namespace dralip::joints {

// The options of the run, read from the project and the named settings.
void LoadJointShearRun();

// One column through all the steps (its records read into the work
// buffers), and the rows it prints, each 107 characters before the letter
// conversion.
JointColumn CheckJointColumn(std::int32_t column);
std::vector<std::string> JointShearRows(const JointColumn& c);

void PrintJointShearCheck();

}  // namespace dralip::joints
