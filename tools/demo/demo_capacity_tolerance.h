#pragma once
// A column of the capacity run at significant damage that carries a small
// share of its storey's column shear (BuildingSpec::capacityTolerance): the
// performance decision's tolerance (option 31.7) decides whether the
// building keeps immediate occupancy.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The column's vertical-load end moment (t·m) and its length (m).
inline constexpr float CapacityToleranceGravityMoment = 3.0f;
inline constexpr float CapacityToleranceColumnLength = 1.75f;

// The column's entry of the column table: the top storey's first column.
int CapacityToleranceColumn(const DemoBuilding& b);

void WriteCapacityTolerance(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
