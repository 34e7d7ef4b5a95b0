#pragma once
// The storey plan of the printing program's main window: the slabs of the
// storey filled, the beams as lines along their axes and the columns as
// small squares, fitted into the picture.

#include <cstdint>

namespace gui {
class Picture;
}

namespace dralip {

void DrawMainWindowPlan(gui::Picture& picture, int storey);

// The fill code and the preset hatch code with which the plan draws floor
// slab `slab`: catalogue systems 501..899 light blue (22 with a stair code),
// other catalogue slabs the slab blue (26, grey, for a catalogue of type 3),
// class 4 the cross-hatched blue, stairs 20, slabs below the storey 28,
// every other slab 1; ribbed slabs hatch along their ribs, stairs across
// their run.
struct PlanSlabCodes {
    std::int32_t Fill = 1;
    std::int32_t Hatch = 0;
};
PlanSlabCodes MainPlanSlabCodes(std::int32_t slab);

}  // namespace dralip
