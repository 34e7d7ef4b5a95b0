#pragma once
// Columns loaded beyond their least steel (BuildingSpec::loadedColumns).

#include <string>
#include <vector>

#include "tools/demo/demo_building.h"

namespace demo {

// The columns of the first storey above the basement: the column table
// entries the variant loads, in entry order.
std::vector<int> LoadedColumns(const DemoBuilding& b);

// The earthquake forces of the loaded columns scaled to the values below
// in ".COL" and their design cases in ".SMX" made again from them, so the
// column run needs more than the least steel; the first of them stands on a
// beam over its whole length (".COL" code 2, the full column-on-beam factor).
void WriteLoadedColumns(const DemoBuilding& b, const std::string& basePath);

// The earthquake part of each direction of the loaded columns' moments
// (t·m), shears and axial forces (t).
inline constexpr double LoadedSeismicMoment = 6;
inline constexpr double LoadedSeismicShear = 4;
inline constexpr double LoadedSeismicAxial = 8;

}  // namespace demo
