#pragma once
// The wall-panel shear capacity check and the diaphragm transfer check of
// the shear-wall checks; stand-ins that change nothing until they are built.

#include <cstdint>

namespace virmon {

void DrawPanelShearCapacityCheck(std::int32_t beam, std::int32_t show);
void EnterDiaphragmTransferCheck();

}  // namespace virmon
