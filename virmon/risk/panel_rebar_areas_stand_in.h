#pragma once
// The shear-wall checks' panel bar areas, waiting in the stand-in registry
// until the wall checks are built: the gross section area and the bar area
// of a column-table member (a panel's end column).

#include <cstdint>

namespace virmon {

// Registered stand-in: both areas 0.
void PanelRebarAreas(std::int32_t member, double& grossArea, double& barArea, std::int32_t existing);

}  // namespace virmon
