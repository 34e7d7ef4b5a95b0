#pragma once
// The wall-panel shear capacity check and the diaphragm transfer check of
// the shear-wall checks; stand-ins of the registry that change nothing until
// they are built.

#include <cstdint>

namespace virmon {

void DrawPanelShearCapacityCheck(std::int32_t beam, std::int32_t show);
void EnterDiaphragmTransferCheck();

// The panel design's neighbours in the wall sheets and checks; stand-ins
// until those are built. The out-of-plane moment per metre of panel `beam`
// (0: nothing acts across it); the wall's
// seismic design of panel record n computed without drawing: the two shear
// amplification values (0 when it did not run) and the wall shear it leaves (t).
// The stand-ins give 0 (nothing acts, no check bit, did not run) and tell
// that the feature is not available.
void PanelBarLayout(std::int32_t beam, double& moment, double clearLength);
void ShearWallSeismicDesign(std::int32_t record, double& f1, double& f2, double& wallShear);

}  // namespace virmon
