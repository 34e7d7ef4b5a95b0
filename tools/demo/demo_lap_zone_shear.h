#pragma once
// A column whose earthquake shears ask for denser ties than its confinement
// (BuildingSpec::lapZoneShear): the first column of the first storey takes
// the shears below in its earthquake cases 9 to 12 of both directions, so
// that the column design's tie choice falls to its two-zone capacity, where
// the length of the dense-tie zone at its foot (the lap splice of option
// 20.6 lengthens it to the bars' anchorage) decides the spacings and the
// tie layout it writes to ".SMX".

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

inline constexpr float LapZoneShear = 20.05f;  // t, each earthquake case and direction
inline constexpr int LapZoneShearColumn = 1;   // the column's entry of the column table

void WriteLapZoneShearColumn(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
