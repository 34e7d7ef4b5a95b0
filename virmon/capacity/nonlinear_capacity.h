#pragma once
// The capacity values of a nonlinear capacity run: the seismic cases of the
// second record set the analysis stores after the ordinary records (".BEA"
// records beam count + i, ".COL" records column count + i, ".SW2" record i
// for wall i) replace the moments, axial forces and shears of the linear
// computation, and the three member capacity files are written again.
// A project whose files lack that second set keeps the linear capacities,
// and the report list says which file lacks it.

#include <cstdint>

namespace virmon {

// mode is not used.
void LoadCapacityFromNonlinearRun(std::int32_t mode);

}  // namespace virmon
