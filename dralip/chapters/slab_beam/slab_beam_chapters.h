#pragma once
// The detailed slab, beam and member load chapters of the member chapters
// tab, registered by the names the dispatchers call.

namespace dralip::slab_beam {

void RegisterSlabBeamChapters();

}  // namespace dralip::slab_beam
