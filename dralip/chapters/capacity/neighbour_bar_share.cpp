/*
 * Forwards the request to the engineering routine and adds the neighbour-bar option from
 * CapacitySettings, so callers need not know it; both shares travel through the reference
 * arguments.
 */
#include "dralip/chapters/capacity/neighbour_bar_share.h"

#include "dralip/chapters/capacity/capacity_settings.h"
#include "engineering/capacity/span_support_steel.h"

namespace dralip::capacity {

void NeighbourBarShare(std::int32_t beam, std::int32_t neighbour, std::int32_t side, double& topShare,
                       double& bottomShare) {
    engineering::NeighbourBarShares(beam, neighbour, side, CapacitySettings.NeighbourBarOption, topShare, bottomShare);
}

}  // namespace dralip::capacity
