/*
 * Registers the building-views chapter by name, through a lambda that ignores the number it is
 * given.
 */
#include "dralip/chapters/layout/layout_chapters.h"

#include "dralip/chapters/layout/building_views.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::layout {

void RegisterLayoutChapters() {
    RegisterChapter("PrintBuildingViews", [](double) { PrintBuildingViews(); });
}

}  // namespace dralip::layout
