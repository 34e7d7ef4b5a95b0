#pragma once
// The soil loads on the basement panels: the coefficients of the earth
// pressure, a picture, and two rows per panel (the factored static row and
// the seismic row) with the depths below the soil surface and the bars.

#include <cstdint>
#include <vector>

namespace dralip::combined {

// The walk up a retaining wall from panel record `start`: the records of the
// panels above it through which the wall goes on, in order; the walk stops
// at a panel whose continuation flag is 0 and at a link back to a panel
// already met.
std::vector<std::int32_t> WallPanelsAbove(std::int32_t start);

void PrintPanelSoilLoads();

}  // namespace dralip::combined
