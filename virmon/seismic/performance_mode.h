#pragma once
// Whether the project is a performance assessment: an effective ground
// acceleration and an analysis kind above 1.

#include <cstdint>

#include "model/project/project_model.h"

namespace virmon {

inline std::int32_t PerformanceModeOf(const model::ProjectModel& m) {
    return m.ZoneCoefficient > 0 && m.AnalysisMethod > 1 ? 1 : 0;
}

}  // namespace virmon
