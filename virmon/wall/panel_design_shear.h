#pragma once
// The design shear of a shear-wall panel in one of its two directions: of
// all the load combinations, the combined shear of largest magnitude.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// `wall` is the panel's ".SWL" record (read by the caller), `panel` its
// beam-table number, direction 1 its first shear block, 2 its second; any
// other direction gives 0. The result keeps its sign (t).
double PanelDesignShear(const model::VerticalMemberRecord& wall, std::int32_t panel, std::int32_t direction);

}  // namespace virmon
