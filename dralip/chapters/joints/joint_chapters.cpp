/*
 * Loads the joint settings and ties four check printers to the names they are called by.
 */
#include "dralip/chapters/joints/joint_chapters.h"

#include "dralip/chapters/joints/column_shear_check.h"
#include "dralip/chapters/joints/confinement_check.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "dralip/chapters/joints/strong_column_chapter.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::joints {

void RegisterJointChapters() {
    LoadJointSettings();
    // Chapters are called with a number; these printers take none, so the lambdas drop it. The
    // settings are loaded first, before any chapter can run.
    RegisterChapter("PrintStrongColumnCheck", [](double) { PrintStrongColumnCheck(); });
    RegisterChapter("PrintColumnConfinementCheck", [](double) { PrintColumnConfinementCheck(); });
    RegisterChapter("PrintColumnShearCheck", [](double) { PrintColumnShearCheck(); });
    RegisterChapter("PrintJointShearCheck", [](double) { PrintJointShearCheck(); });
}

}  // namespace dralip::joints
