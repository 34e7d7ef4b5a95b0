#pragma once
// The contour levels of a plate picture: ten levels L1..L10 (nine bands)
// fitted to the values of the shown plate component at the joints of the
// shown storey, with L0 and L11 half a step outside them: sparse tails are
// trimmed, a band holding most values is zoomed into, and zero is made a
// level. Leaves FeaLevels, the band colours, and the extremes Gmin/Gmax
// (free slab joints of the storey) and of Q12 in the display state.

#include <array>

namespace virmon {

// L0..L11.
std::array<double, 12> FeaPlateContourLevels();

// The page the main window's top bar shows (1 the analysis results, 3 the
// diaphragm irregularity).
int FeaShownTopBarPage();

// The storeys a plate picture shows in only-storey mode: A the current
// storey (0 when none), B the same except on the first storey while no
// member view is open, whose picture takes the base joints (B = 0).
void FeaPictureStoreys(int& storeyA, int& storeyB);

}  // namespace virmon
