#pragma once
// The printed name of the building's structure system class in the report
// language, with its code under the 2018 code (and the other direction's
// system when the two directions have different behaviour factors).

#include <string>
#include <utility>

namespace dralip::seismic {

std::string StructureSystemName();

// The system name cut at a blank for the R and D lines of the seismic
// heading: (first part, second part); the second is empty when not cut.
std::pair<std::string, std::string> SplitSystemName(const std::string& name);

// An unset structure system class (0) taken from the structural system kind
// of the member preparation: kind 3 gives class 4, kind 1 class 2, any
// other kind leaves it 0. The class of the project changes with it, so the
// checks that follow judge the completed class.
void CompleteStructureSystemClass();

}  // namespace dralip::seismic
