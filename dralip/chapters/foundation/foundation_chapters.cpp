#include "dralip/chapters/foundation/foundation_chapters.h"

#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::foundation {

void RegisterFoundationChapters() {
    for (const int entry : {FoundationLoadsChapter, FoundationLoadsOtherTabChapter})
        RegisterChapterTitle(entry, "TEMELLERE GELEN KOLON YÜKLERİ", "COLUMN LOADS ON FOUNDATIONS");
    RegisterChapter("PrintFoundationLoads", [](double) { PrintFoundationLoads(); });
}

}  // namespace dralip::foundation
