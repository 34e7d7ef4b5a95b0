#include "virmon/performance/hinge_performance_state.h"

namespace virmon {

HingeReportState HingeReport;

void ClearHingeReport() {
    HingeReportState s;
    const auto rows = static_cast<std::size_t>(HingeReportRows) + 1;
    for (auto& t : s.BeamDamageCount) t.assign(rows, {});
    s.BeamDirectionCount.assign(rows, {});
    s.VerticalShearSum.assign(rows, {});
    HingeReport = std::move(s);
}

}  // namespace virmon
