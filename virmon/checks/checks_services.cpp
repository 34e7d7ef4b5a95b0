/*
 * Each run counts itself, marks the result not available and empties the sums, but leaves
 * StrongColumnFailure as it was.
 */
#include "virmon/checks/checks_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

CheckRunState CheckRuns;

void StrongColumnSums::Reset(std::int32_t count) {
    DiaphragmCount = count < 0 ? 0 : count;
    // Rows count from 1, so count 3 needs four elements; a negative count still leaves one.
    const std::size_t n = static_cast<std::size_t>(DiaphragmCount) + 1;
    Vsx.assign(n, 0);
    Vkx.assign(n, 0);
    Vsy.assign(n, 0);
    Vky.assign(n, 0);
}

void RunStrongColumnCheck() {
    ++CheckRuns.StrongColumnRuns;
    CheckRuns.StrongColumnResult = StrongColumnNotAvailable;
    CheckRuns.Sums.Reset(0);
    common::ReachStandIn(common::StandIn::RunStrongColumnCheck);
}

void StrongColumnStoreyRatios() { common::ReachStandIn(common::StandIn::StrongColumnStoreyRatios); }

}  // namespace virmon
