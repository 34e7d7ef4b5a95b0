#pragma once
// The two flags the start-ups of both programs work out from the project's
// structural system and its slabs and beams: the beamless (wall-carried)
// slab system and the two-stage seismic analysis that follows from it.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

struct StructuralSystemFlagValues {
    // 1.0 when the slab reinforcement options about top bars in the column
    // strips of beamless systems apply; else 0.
    double BeamlessWallSystem = 0;
    // 1 when the seismic analysis ran in two stages (columns hinged at both
    // ends, the walls carrying all seismic effects in the first); else 0.
    std::int32_t TwoStageSeismic = 0;
};

// The flags of `m`: the structural systems whose seismic load the walls
// carry (2, 3 and 11) with slabs and outside a retrofit project analyse in
// two stages; the beamless flag is then dropped again for a building of
// real beams with more slabs than strips of beamless slabs.
StructuralSystemFlagValues StructuralSystemFlags(const ProjectModel& m);

}  // namespace model
