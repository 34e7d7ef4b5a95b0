#pragma once
// The printed name of the building's structure system class in the report
// language, with its code under the 2018 code (and the other direction's
// system when the two directions have different behaviour factors).

#include <string>

namespace dralip::seismic {

std::string StructureSystemName();

}  // namespace dralip::seismic
