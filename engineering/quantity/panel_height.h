#pragma once
// The height of a wall panel in the quantity take-off, as both programs'
// take-offs measure a panel: the height its wall record (".SWL") holds, else
// (a record without one) its storey's level less the level of the storey it
// stands on.

#include <cstdint>
#include <functional>

#include "model/results/records.h"

namespace engineering {

// `storey` the panel's storey; level(s) the level (m) of floor s.
double PanelQuantityHeight(const model::VerticalMemberRecord& wall, std::int32_t storey,
                           const std::function<double(std::int32_t)>& level);

}  // namespace engineering
