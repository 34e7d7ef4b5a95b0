#include "dralip/chapters/combined/combined_chapters.h"

#include "dralip/chapters/combined/slab_crack_width.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::combined {

void RegisterCombinedChapters() {
    // The detailed slab analysis chapter prints the crack width of this module.
    slab_beam::Services.SlabCrackWidth = [](int slab) { return static_cast<double>(SlabCrackWidth(slab)); };
}

}  // namespace dralip::combined
