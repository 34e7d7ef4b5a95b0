#pragma once
// The loaded columns (demo_loaded_columns.h) as frame columns: their dead
// and live loads bend them too (BuildingSpec::frameColumns).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// Dead and live end moments of both directions (t·m), top and bottom bent
// in double curvature.
inline constexpr double FrameColumnDeadMoment = 1.5;
inline constexpr double FrameColumnLiveMoment = 0.5;

// Writes them into the loaded columns' ".COL" records (load cases 1 and 2;
// the combinations made from them follow).
void WriteFrameColumnGravity(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
