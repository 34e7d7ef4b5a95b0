#pragma once
// Braced panels of a built-up profile (BuildingSpec::builtUpBracing).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The profile row of the built-up group "2UPN": the first group of the
// program folder's "GRUPPRO.lst" follows the 83 rows of the shipped
// "ZOVprofil.lst".
inline constexpr int BuiltUpBracingProfile = 84;
// Its parts: "UPN 100" at x 0 and "UPN 140" 120 mm beside it.
inline constexpr int BuiltUpBracingPartOffset = 120;  // mm

// An X-braced and a chevron-braced panel of "2UPN" on the back X line of
// the storey under the top one (the top one in a one-storey building).
void AddBuiltUpBracing(const DemoBuilding& b);
// The group profile list of the program folder.
void WriteBuiltUpProfileGroups(const std::string& programFolder);

}  // namespace demo
