#pragma once
// A joint where the larger top bars of one beam meet the smaller ones of the
// beam it continues (BuildingSpec::throughTopBars): on the second storey's
// second X line (above the basement, below the top storey), the first span
// carries 2 bars of 12 mm on top and the second span 4 bars of 12 mm,
// neither running its top bars through the support they share; both have 3
// straight bars of 14 mm at the bottom running through it, and neither has
// bent bars or support bars. The joint is the top joint of the column under
// that support.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The two spans (the second continues the first beyond its end); 0 when the
// building has not three storeys, two spans and two lines.
int ThroughTopBarsFirstRow(const DemoBuilding& b);
int ThroughTopBarsSecondRow(const DemoBuilding& b);

// Their bars into the written ".KMX".
void WriteThroughTopBars(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
