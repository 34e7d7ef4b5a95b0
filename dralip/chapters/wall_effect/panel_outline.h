#pragma once
// The plan outline of a shear-wall panel for the shear-wall to diaphragm
// transfer check (engineering/walls/panel_plan_outline.h) with the printed
// chapters' column outlines.

#include <cstdint>

namespace dralip::wall_effect {

// Leaves the outline of panel `beam` (a beam-table index) in the work polygon,
// in metres, closed (its first point repeated last). Reads the panel's beam
// record (its end columns).
void PanelOutline(std::int32_t beam);

}  // namespace dralip::wall_effect
