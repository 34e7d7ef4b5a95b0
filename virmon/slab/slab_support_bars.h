#pragma once
// The additional bars over the four supports of a slab of span kind 0 to 2:
// the need of each support section less the bars that already cross it
// (its own bent and top bars, the neighbour's bent and additional bars),
// kept once, in the neighbour's record when the neighbour already carries
// additional bars over that support.

#include <cstdint>

namespace virmon {

// Works on SlabDesign.Work (records of `slab` read); a neighbour's record is
// written back only with writeFlag 1.
void DesignSlabSupportBars(std::int32_t slab, std::int32_t writeFlag);

// The additional bars for the area N (cm²/m, or cm² per rib when `ribbed`):
// diameter or packed mesh code, and spacing (cm) or count per rib.
void ChooseSupportBars(double N, bool ribbed, double& code, double& second);

}  // namespace virmon
