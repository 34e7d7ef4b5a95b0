#pragma once
// Project values that only some members reach, written into a demo project
// after it is written (zovdemo --ductility-selection N).

#include <string>

namespace demo {

// The ductility class the engineer chose, as ".KMX" record 1 keeps it
// (1 medium, 2 high; 0 leaves the class to the code's rule): under the 2018
// code the rule gives the demo's frame the high class, so a selection of 1
// is the way a project of that code designs with the medium class's ties.
// False when the project has no ".KMX" record to hold it.
bool WriteDuctilitySelection(const std::string& basePath, int selection);

}  // namespace demo
