#include "virmon/foundation/foundation_services.h"

#include "model/project/project_model.h"
#include "model/project/structural_system_flags.h"

namespace virmon {

StructuralSystemState StructuralSystem;

void SetStructuralSystemFlags() {
    const model::StructuralSystemFlagValues f = model::StructuralSystemFlags(model::Model);
    StructuralSystem.FlatSlabFlag = f.BeamlessWallSystem;
    StructuralSystem.StructuralSystemFlag = f.TwoStageSeismic;
}

}  // namespace virmon
