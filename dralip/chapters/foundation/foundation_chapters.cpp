#include "dralip/chapters/foundation/foundation_chapters.h"

#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::foundation {

void RegisterFoundationChapters() {
    // The foundation loads chapter ends with the soil pressure check.
    RegisterChapter("PrintFoundationLoads", [](double) { PrintSoilPressureCheck(); });
    RegisterChapter("PrintSoilPressureCheck", [](double) { PrintSoilPressureCheck(); });
}

}  // namespace dralip::foundation
