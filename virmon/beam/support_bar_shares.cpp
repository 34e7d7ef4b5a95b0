/*
 * Forwards the share calculation for two beams meeting over a support to the engineering layer,
 * adding the wide-neighbour option from BeamChecks, defined here.
 */
#include "virmon/beam/support_bar_shares.h"

#include "engineering/capacity/span_support_steel.h"
#include "virmon/beam/beam_check_options.h"

namespace virmon {

BeamCheckOptions BeamChecks;

void WideNeighbourBarShares(std::int32_t beam, std::int32_t neighbour, std::int32_t side, double& topShare,
                            double& bottomShare) {
    engineering::NeighbourBarShares(beam, neighbour, side, BeamChecks.WideNeighbourOption, topShare, bottomShare);
}

}  // namespace virmon
