#pragma once
// The main window's reinforcement edit commands: command 19 shows tool2
// with the edit screen of the current slab, continuous footing, single
// footing, tie beam or raft; command 25 opens the beam tool, the slab-beam
// screen on tool2 or the wall panel editor for the current beam; the beam
// result sheet opens the beam tool or the beam screen.

#include <cstdint>

namespace virmon {

// Top of tool2 in pixels below the main window's top for command 19 by
// member kind; below 0: tool2 keeps its place.
double SlabEditorTopPx(std::int32_t kind);

void OpenSlabRebarEditor(std::int32_t member);
// The slab sheet's own opening: tool2 docked 330 pixels above the screen's
// bottom, on the slab.
void OpenSlabEditorBelowSheet(std::int32_t slab);
// Whether tool2 is shown holding a slab's screen.
bool SlabEditorShown();
void OpenBeamRebarEditor(std::int32_t member);


}  // namespace virmon
