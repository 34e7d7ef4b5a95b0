/*
 * Links the names the dispatchers use to the chapter functions of this folder, so
 * RegisterMemberCheckChapters has to run before a chapter is called by name.
 */
#include "dralip/chapters/member_checks/member_check_chapters.h"

#include "dralip/chapters/member_checks/beam_deflection_chapter.h"
#include "dralip/chapters/member_checks/beam_shear_torsion.h"
#include "dralip/chapters/member_checks/overturning_check.h"
#include "dralip/chapters/member_checks/panel_capacity_check.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::member_checks {

void RegisterMemberCheckChapters() {
    RegisterChapter("PrintBeamShearTorsion", [](double) { PrintBeamShearTorsion(); });
    RegisterChapter("PrintBeamDeflectionCrack", [](double) { PrintBeamDeflectionCrack(); });
    // The registry passes a double. Only this chapter uses it, and the cast drops any fraction.
    RegisterChapter("PrintPanelCapacity", [](double mode) { PrintPanelCapacity(static_cast<int>(mode)); });
    RegisterChapter("PrintSeismicTurnOver", [](double) { PrintOverturningCheck(); });
}

}  // namespace dralip::member_checks
