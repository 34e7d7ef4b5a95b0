#pragma once
// The design runs the start-up asks for: the whole-building redesign of the
// member kinds in the redesign mask, and the start-up set-up of the slab
// design tables. Until the design runs are built they only count their runs.
// Tests reset the state with `DesignRuns = DesignRunState{}`.

#include <cstdint>

namespace virmon {

struct DesignRunState {
    int32_t RedesignMask = 0;     // member kinds to redesign (the start mode, or 4 after a failed strong-column check)
    int32_t BuildingRuns = 0;     // DesignBuilding calls
    int32_t LastBuildingMode = -1;
    int32_t LastBuildingMask = 0;
};

extern DesignRunState DesignRuns;

// Whole-building reinforcement design of the kinds in RedesignMask (mode 0 at
// start-up, 1 after a failed strong-column check).
void DesignBuilding(int32_t mode);

// Start-up set-up of the slab design tables.
void InitSlabTables();

}  // namespace virmon
