#pragma once
// The project values the slab sheet, the slab plan and the slab thickness
// check read, loaded with the other project values (LoadSlabResultsValues).
// Tests reset it with `SlabResults = SlabResultsState{}`.

#include <cstdint>

namespace virmon {

struct SlabResultsState {
    // 1: a slab carried by strip members may count as beamless.
    std::int32_t BeamlessOption = 1;
};

extern SlabResultsState SlabResults;

}  // namespace virmon
