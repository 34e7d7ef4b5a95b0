#pragma once
// The beam reinforcement detail drawing that the shear and torsion sheet
// puts above its rows. Draws nothing yet: the detail sheet's own drawing
// replaces this file.

#include <cstdint>

namespace virmon {

void DrawBeamRebarDetail(std::int32_t beam, std::int32_t mode);

}  // namespace virmon
