#pragma once
// The detailed column and shear-wall chapters of the member chapters tab,
// registered by the names the dispatchers call.

namespace dralip::column_wall {

void RegisterColumnWallChapters();

}  // namespace dralip::column_wall
