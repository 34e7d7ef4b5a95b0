#pragma once
// A column whose tie legs follow its shear demand (BuildingSpec::lapZoneTies):
// the first column of the first storey gets many bars per face and a shear
// steel demand above what two legs carry, so that the lap-splice option of
// the confinement zone (option 20.6), which lengthens the zone of dense ties,
// changes the legs its shear needs before the face bar counts cap them.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The column's ".SMX" values: bars on the governing faces, their diameter
// (mm), the shear steel demand, the tie spacings of the middle and the
// confinement zones (cm) and the tie diameter (mm).
inline constexpr int LapZoneTieMainBars = 12;
inline constexpr int LapZoneTieWebBars = 10;
inline constexpr int LapZoneTieBarDiameter = 26;
inline constexpr float LapZoneTieShearDemand = 120;
inline constexpr int LapZoneTieSpacing = 15;
inline constexpr int LapZoneTieSpacingConfined = 10;
inline constexpr int LapZoneTieDiameter = 8;

// The column's entry of the column table.
inline constexpr int LapZoneTieColumn = 1;

void WriteLapZoneTieColumn(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
