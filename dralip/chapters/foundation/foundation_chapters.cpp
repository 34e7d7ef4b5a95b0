/*
 * Binds the foundation chapters to the names under which the chapter registry calls them;
 * registering prints nothing.
 */
#include "dralip/chapters/foundation/foundation_chapters.h"

#include "dralip/chapters/foundation/foundation_analysis.h"
#include "dralip/chapters/foundation/foundation_design.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/mat_design.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::foundation {

void RegisterFoundationChapters() {
    // The number handed over by the registry is ignored.
    RegisterChapter("PrintFoundationLoads", [](double) { PrintFoundationLoads(); });
    RegisterChapter("PrintFoundationAnalysis", [](double) { PrintFoundationAnalysis(); });
    RegisterChapter("PrintFoundationDesign", [](double) { PrintFoundationDesign(); });
    // The registered name differs from the function's, so look for callers by the string.
    RegisterChapter("PrintRaftDesign", [](double) { PrintMatFoundationDesign(); });
}

}  // namespace dralip::foundation
