#include "virmon/wall/wall_services.h"

#include "virmon/beam/beam_companion_windows.h"

namespace virmon {

WallSheetState WallSheets;

void DrawPanelDesignResults(std::int32_t member, std::int16_t mode) {
    ++WallSheets.PanelSheetRuns;
    WallSheets.LastPanel = member;
    OpenBeamToolWindow(member, mode);
}

}  // namespace virmon
