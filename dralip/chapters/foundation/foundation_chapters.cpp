#include "dralip/chapters/foundation/foundation_chapters.h"

#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/mat_design.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::foundation {

void RegisterFoundationChapters() {
    RegisterChapter("PrintFoundationLoads", [](double) { PrintFoundationLoads(); });
    RegisterChapter("PrintRaftDesign", [](double) { PrintMatFoundationDesign(); });
}

}  // namespace dralip::foundation
