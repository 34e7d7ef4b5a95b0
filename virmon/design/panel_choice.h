#pragma once
// The panel choice list of a prestressed precast panel slab: every panel of
// the slab's catalogue with the outcome of its full design, listed in the
// size window tool3, whose apply button makes the chosen panel the slab's.
// Tests reset the state with `PanelChoice = PanelChoiceState{}`.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

struct PanelChoiceState {
    std::int32_t Slab = 0;   // the slab listed, 0 none
    // The slab's thickness and dead load when command 20 was given, which
    // the restore button puts back (the thickness).
    float KeptThickness = 0, KeptDeadLoad = 0;
    std::int32_t Catalogue = 0;
    // The list's lines and the selected line (0-based, -1 none), also when
    // no window is open.
    std::vector<std::string> Lines;
    std::int32_t Selected = -1;
};

extern PanelChoiceState PanelChoice;

// Command 20 for a floor slab: keeps its thickness and dead load, then lists
// the entries of the catalogue of a slab-system slab (slab type 2), or runs
// the thickness optimisation of any other slab.
void SlabOptimisationCommand(std::int32_t slab);

// Fills the list with one design per catalogue entry (mode 2), selects the
// slab's own entry and shows it in tool3; the slab's system code is its own
// again at the end.
void SlabOptimisationReport(std::int32_t slab);

// The apply button (a slab-system slab; any other slab takes the thickness
// optimisation's apply): the selected panel becomes the slab's (system code,
// thickness = panel height, dead load = panel weight + 2.05 t/m³ of
// topping) and is designed into the slab's record; then the slab's sheet.
void ApplyPanelChoice();
// The restore button: the kept thickness goes back.
void RestorePanelChoice();

}  // namespace virmon
