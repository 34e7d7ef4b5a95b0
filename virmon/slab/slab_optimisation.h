#pragma once
// The thickness optimisation of a slab on the size window tool3: seven trial
// thicknesses around the present one, each redesigned and priced per square
// metre, drawn as a row of cost bars; a click makes a trial the present
// thickness, the apply button keeps it with its design.

#include <cstdint>

namespace virmon {

void ShowSlabOptimisation(std::int32_t slab);

// The trial of a clicked cell becomes the slab's thickness (true when `cell`
// is one of the trials).
bool PickSlabThicknessCell(std::int32_t cell);

// The apply button for a slab that is not a prestressed panel: the design
// at the present thickness kept in ".DMX", the dead load following the
// thickness, and the slab's sheet.
void ApplySlabOptimisation(std::int32_t slab);

}  // namespace virmon
