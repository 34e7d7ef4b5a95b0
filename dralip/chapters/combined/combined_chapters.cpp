#include "dralip/chapters/combined/combined_chapters.h"

#include "dralip/engine/chapter_registry.h"

namespace dralip::combined {

void RegisterCombinedChapters() {
}

}  // namespace dralip::combined
