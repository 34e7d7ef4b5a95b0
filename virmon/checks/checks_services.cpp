#include "virmon/checks/checks_services.h"

namespace virmon {

CheckRunState CheckRuns;

void StrongColumnSums::Reset(std::int32_t count) {
    DiaphragmCount = count < 0 ? 0 : count;
    const std::size_t n = static_cast<std::size_t>(DiaphragmCount) + 1;
    Vsx.assign(n, 0);
    Vkx.assign(n, 0);
    Vsy.assign(n, 0);
    Vky.assign(n, 0);
}

void RunStrongColumnCheck() {
    ++CheckRuns.StrongColumnRuns;
    CheckRuns.StrongColumnResult = 0;
    CheckRuns.Sums.Reset(0);
}

void StrongColumnStoreyRatios() { CheckRuns.StrongColumnFailure = CheckRuns.StrongColumnResult != 0; }

}  // namespace virmon
