#pragma once
// The combined (analysis and design) slab, beam and column chapters of the
// combined chapters tab and the panel and column total reactions, registered
// by the names the dispatchers call.

namespace dralip::combined {

void RegisterCombinedChapters();

}  // namespace dralip::combined
