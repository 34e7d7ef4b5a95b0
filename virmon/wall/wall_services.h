#pragma once
// What the beam sheet uses of the shear-wall results: the panel design
// sheet of a beam-table member that lies inside a shear wall
// (panel_design_sheet.cpp), with the count of its runs.
// Tests reset the state with `WallSheets = WallSheetState{}`.

#include <cstdint>

namespace virmon {

struct WallSheetState {
    std::int32_t PanelSheetRuns = 0;
    std::int32_t LastPanel = 0;
};

extern WallSheetState WallSheets;

// The panel design result sheet of beam-table member `member` (mode as the
// beam sheet's: 0 show, 1 redraw in place).
void DrawPanelDesignResults(std::int32_t member, std::int16_t mode);

}  // namespace virmon
