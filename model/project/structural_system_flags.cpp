#include "model/project/structural_system_flags.h"

#include "model/project/project_flags.h"

namespace model {

StructuralSystemFlagValues StructuralSystemFlags(const ProjectModel& m) {
    StructuralSystemFlagValues f;
    const std::int32_t system = m.Setting10_7;
    f.BeamlessWallSystem = system == 2 || system == 3 || system == 11 ? 1.0 : 0.0;
    if (m.FloorCount == 0 || RetrofitProject(m) == 1) f.BeamlessWallSystem = 0;
    f.TwoStageSeismic = 0.25 < f.BeamlessWallSystem ? 1 : 0;
    // The beam records are the real beams followed by the strips of the
    // beamless slabs.
    const std::int32_t records = m.BeamTotal, strips = m.BeamTotal - m.BeamCount;
    if (records > m.FloorCount && records > strips && m.FloorCount > strips) f.BeamlessWallSystem = 0;
    return f;
}

}  // namespace model
