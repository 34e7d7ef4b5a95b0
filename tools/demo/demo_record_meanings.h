#pragma once
// Demo values that show how the programs read a record field: the top
// storey's own live-load participation (zovdemo --roof-live-factor=F), the
// tie value of the surveyed columns' existing-bar records (--survey-tie-value=N)
// a column marked for the orthogonal earthquake share (--orthogonal-column)
// and two columns with starter-bar lap options (--column-lap-options).

#include <cstdint>

#include "tools/demo/demo_building.h"

namespace demo {

// The live-load participation factor n the project text gives storey s:
// the building's factor, or BuildingSpec::roofLiveLoadFactor for the top
// storey when that is above 0.
double StoreyLiveLoadFactorOf(const DemoBuilding& b, int s);

// The column table's orthogonal-share flag of column k: 1 on column 1 under
// BuildingSpec::orthogonalColumn, else 0.
std::uint8_t OrthogonalFlagOf(const DemoBuilding& b, int k);

// The column table's lap options of column k under
// BuildingSpec::columnLapOptions: bit value 2 (the second option) on the
// first storey's fourth column, bit value 1 (the first) on its fifth, none
// elsewhere.
std::uint8_t LapOptionsOf(const DemoBuilding& b, int k);

}  // namespace demo
