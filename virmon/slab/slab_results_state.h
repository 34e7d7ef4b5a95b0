#pragma once
// The project values the slab sheet, the slab plan and the slab thickness
// check read, loaded with the other project values (LoadSlabResultsValues).
// Tests reset it with `SlabResults = SlabResultsState{}`.

#include <cstdint>

namespace virmon {

struct SlabResultsState {
    // 1: a slab carried by strip members may count as beamless.
    std::int32_t BeamlessOption = 1;
    // The rib stirrup of the section sketch: 0 closed box, 1 lattice, else open.
    std::int32_t RibStirrupShape = 0;
    // Not 0: the slab sheet opens the slab editor below itself; the sheet
    // turns it off when the editor took more than 1.5 s to open.
    std::uint8_t EditorAutoOpen = 1;
};

extern SlabResultsState SlabResults;

}  // namespace virmon
