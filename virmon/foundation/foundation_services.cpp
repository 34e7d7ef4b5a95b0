/*
 * Keeps two structural system flags as shared state and refills both from the current model, so a
 * changed model shows in them only after another call.
 */
#include "virmon/foundation/foundation_services.h"

#include "model/project/project_model.h"
#include "model/project/structural_system_flags.h"

namespace virmon {

StructuralSystemState StructuralSystem;

void SetStructuralSystemFlags() {
    const model::StructuralSystemFlagValues f = model::StructuralSystemFlags(model::Model);
    StructuralSystem.BeamlessWallSystemFlag = static_cast<float>(f.BeamlessWallSystem);
    StructuralSystem.TwoStageSeismicFlag = static_cast<std::int32_t>(f.TwoStageSeismic);
}

}  // namespace virmon
