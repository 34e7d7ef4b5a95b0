/*
 * Registers two printing chapters under the names they are called by; the number handed to a
 * chapter is ignored, as neither of the two takes one.
 */
#include "dralip/chapters/capacity/capacity_chapters.h"

#include "dralip/chapters/capacity/existing_rebar_chapter.h"
#include "dralip/chapters/capacity/plastic_hinge_chapter.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::capacity {

void RegisterCapacityChapters() {
    RegisterChapter("PrintBeamPlasticHinges", [](double) { PrintPlasticHingeResults(); });
    RegisterChapter("PrintExistingBeamRebars", [](double) { PrintExistingBeamRebars(); });
}

}  // namespace dralip::capacity
