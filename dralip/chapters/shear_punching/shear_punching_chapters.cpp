/*
 * Loads the option values of the shear checks, then hands three chapter printers to the registry
 * by name and the footing check to the combined foundations as a callback.
 */
#include "dralip/chapters/shear_punching/shear_punching_chapters.h"

#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/shear_punching/beam_shear_check.h"
#include "dralip/chapters/shear_punching/column_punching_chapter.h"
#include "dralip/chapters/shear_punching/footing_punching.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_check.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::shear_punching {

void RegisterShearPunchingChapters() {
    LoadShearPunchingSettings();
    RegisterChapter("PrintBeamShearCheck", [](double) { PrintBeamShearCheck(); });
    RegisterChapter("PrintWallShearCheck", [](double) { PrintWallShearCheck(); });
    RegisterChapter("PrintColumnPunching", [](double) { PrintColumnPunchingCheck(); });
    // The lambda drops the returned FootingPunchingResult, so a caller through this hook gets no
    // verdict back.
    combined::PrintFootingPunching = [](std::int16_t footing, std::int32_t record) { CheckFootingPunching(footing, record); };
}

}  // namespace dralip::shear_punching
