#pragma once
// The chapters of the wall, shear and slab module under the names the
// dispatchers and the other chapters call.

namespace dralip::wall_effect {

void RegisterWallEffectChapters();

}  // namespace dralip::wall_effect
