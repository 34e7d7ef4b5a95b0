#pragma once
// The seismic force correction factor λ of a EUROCODE project, shown in the
// header of the viewer's seismic report and of the printed one: 0.85 while
// the storey that ends the building height is below 3 (0, not set,
// included), 1.0 from storey 3 on.

#include <cstdint>

namespace engineering {

double EurocodeForceCorrection(int32_t heightStorey);

}  // namespace engineering
