#pragma once
// The beam capacity of the seismic report that the capacity-shear check
// calls. A stand-in until the seismic report's capacities are built: it
// finds no supports, so the check passes every beam by.

#include <cstdint>

namespace virmon {

// Line values of beam `beam`'s line (and BeamLine.ChainFirst/ChainLast):
// top and bottom steel at its start and end (cm²), clear length (cm),
// width and the two total depths (cm), and the supports at its two ends.
struct BeamCapacityValues {
    double TopStart = 0, BottomStart = 0, TopEnd = 0, BottomEnd = 0;
    double ClearLength = 0;
    double Width = 0, DepthStart = 0, DepthEnd = 0;
    std::int32_t SupportStart = 0, SupportEnd = 0;
};

BeamCapacityValues BeamCapacity(std::int32_t beam, std::int32_t mode);

}  // namespace virmon
