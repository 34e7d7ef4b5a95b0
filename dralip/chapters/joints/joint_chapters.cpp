#include "dralip/chapters/joints/joint_chapters.h"

#include "dralip/chapters/joints/confinement_check.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::joints {

void RegisterJointChapters() {
    LoadJointSettings();
    RegisterChapter("PrintColumnConfinementCheck", [](double) { PrintColumnConfinementCheck(); });
}

}  // namespace dralip::joints
