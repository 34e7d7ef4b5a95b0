#pragma once
// The wall-panel shear capacity check of the shear-wall checks; a stand-in
// of the registry that changes nothing until it is built.

#include <cstdint>

namespace virmon {

void DrawPanelShearCapacityCheck(std::int32_t beam, std::int32_t show);

// The panel design's neighbours in the wall sheets and checks; stand-ins
// until those are built. The out-of-plane moment per metre of panel `beam`
// (0: nothing acts across it). The stand-in gives 0 (nothing acts) and tells
// that the feature is not available.
void PanelBarLayout(std::int32_t beam, double& moment, double clearLength);

}  // namespace virmon
