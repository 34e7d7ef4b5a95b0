#pragma once
// A wall whose end zones need an odd number of bars (BuildingSpec::
// wallEndPairs): the front right column line becomes a wall along Y of the
// thickness and the length below, its ".COL" records marked as walls along
// their second side. Its forces ask for no more end-zone steel than the
// least, Lw x t x the least end ratio (option 13.5): an odd count of the
// smallest end bars, unless the end bars are set in pairs (option 32.4).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

inline constexpr int WallEndPairThickness = 25;  // cm
inline constexpr int WallEndPairLength = 260;    // cm

// The wall's column-table entries: the front right column line above the basement.
bool WallEndPairColumn(const DemoBuilding& b, const Column& c);

void AddWallEndPairMembers(const DemoBuilding& b);
void WriteWallEndPairResults(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
