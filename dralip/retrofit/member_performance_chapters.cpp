/*
 * Enters the six member performance chapters in the registry under the names the retrofit
 * dispatcher calls them by, so a name changed here must change there too.
 */
#include "dralip/engine/chapter_registry.h"
#include "dralip/retrofit/member_performance_report.h"

namespace dralip::retrofit {

void RegisterMemberPerformanceChapters() {
    // The registry hands each chapter a number; these take none and drop it.
    RegisterChapter("PrintBeamCapacityRatioTable", [](double) { PrintBeamCapacityRatioTable(); });
    RegisterChapter("PrintBeamBendingCheck", [](double) { PrintBeamBendingCheck(); });
    RegisterChapter("PrintBeamStirrupCheck", [](double) { PrintBeamStirrupCheck(); });
    RegisterChapter("PrintColumnWallBendingCheck", [](double) { PrintColumnWallBendingCheck(); });
    RegisterChapter("PrintColumnWallShearCheck", [](double) { PrintColumnWallShearCheck(); });
    RegisterChapter("PrintColumnCapacityDiagram", [](double) { PrintColumnCapacityDiagram(); });
}

}  // namespace dralip::retrofit
