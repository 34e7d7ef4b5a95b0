#pragma once
// The chapters "CONTINUOUS SLAB DATA" (the slab strips of the project) and
// "SLAB PROPERTIES" (one row per slab: axes, kind, thickness, rib widths and
// loads with their shares in X and Y).

#include <cstdint>
#include <string>

namespace dralip::slab_beam {

void PrintContinuousSlabs();
void PrintSlabData();

// With the English member letters of the program, every "D" of the text
// becomes "S" (mode 0) or every "S" a "D" (any other mode).
void SwapSlabLetters(std::string& text, int mode);

// The 11-character kind cell of a slab, beginning with its "¡".
std::string SlabKindText(std::int32_t slab);

// The 8-character thickness cell: with the minimum thickness check, the
// thickness, "È" when it is at least `minimum` or "<", and the minimum.
std::string ThicknessCell(std::int32_t slab, bool check, double minimum);

// With printing by symmetry, whether the slab lies beyond a symmetry axis.
bool SlabBeyondSymmetry(std::int32_t slab);

}  // namespace dralip::slab_beam
