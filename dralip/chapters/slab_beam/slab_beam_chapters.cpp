#include "dralip/chapters/slab_beam/slab_beam_chapters.h"

#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::slab_beam {

void RegisterSlabBeamChapters() {
    RegisterChapter("PrintMemberLoads", [](double) { PrintMemberLoads(); });
}

}  // namespace dralip::slab_beam
