#pragma once
// One column designed again from its size, material, design forces and the
// options: the new reinforcement goes into its ".SMX" record buffer, and
// with mode 1 or 2 into the file together with the joint-shear and shear
// checks and the check state.

#include <cstdint>

namespace virmon {

// Mode 0: the design stays in the record buffer (the caller decides about
// the file; nothing is written unless the bar-diameter bit was set on
// entry, which is cleared in the file with the old design). Mode 1: the
// check bits, the record written, the checks run. Mode 2: as 1, and the
// check state change reported for the 3D view.
void RedesignColumn(std::int32_t column, std::int32_t mode);

// The check state of the last redesign changed (mode 2).
extern bool RedesignStateChanged;

}  // namespace virmon
