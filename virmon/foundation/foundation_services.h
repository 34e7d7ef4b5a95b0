#pragma once
// Foundation results as far as the start-up needs them: the two structural
// system flags.
// Tests reset the state with `StructuralSystem = StructuralSystemState{}`.

#include <cstdint>

namespace virmon {

struct StructuralSystemState {
    // 1.0 for a wall system with slabs whose beams are the strips of beamless
    // slabs: the start-up reminds of the slab rebar options.
    float BeamlessWallSystemFlag = 0;
    // 1: the seismic analysis ran in two stages (columns hinged at both ends).
    std::int32_t TwoStageSeismicFlag = 0;
};

extern StructuralSystemState StructuralSystem;

// Sets the two flags from the project's structural system, its slabs and
// beams and whether it is a retrofit project (model::StructuralSystemFlags).
void SetStructuralSystemFlags();

}  // namespace virmon
