#pragma once
// The checks the start-up runs: the strong-column check with its storey
// ratios, and the set of shear and joint checks after a redesign. Until the
// checks are built the strong-column check passes and nothing is checked.
// Tests reset the state with `CheckRuns = CheckRunState{}`.

#include <cstdint>

namespace virmon {

struct CheckRunState {
    int32_t StrongColumnResult = 0;     // 0 passed, 1 failures found, 2 error
    int32_t DuctilityCheckRunning = 0;  // 1 while DuctilityCheck runs the checks
    int32_t StrongColumnRuns = 0;
    int32_t DuctilityCheckRuns = 0;
};

extern CheckRunState CheckRuns;

// The strong-column check at every joint; the result in StrongColumnResult.
void RunStrongColumnCheck();
// After a failed check: the storey shares of the failing columns.
void StrongColumnStoreyRatios();
// The shear and joint checks of the whole building, then the member check
// and the redraws (mode 0 with the progress display).
void DuctilityCheck(int32_t mode);

}  // namespace virmon
