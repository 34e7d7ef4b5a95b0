#pragma once
// The strong-column check the start-up runs, with its storey ratios. Until
// the check is built it passes and nothing is checked.
// Tests reset the state with `CheckRuns = CheckRunState{}`.

#include <cstdint>

namespace virmon {

struct CheckRunState {
    int32_t StrongColumnResult = 0;  // 0 passed, 1 failures found, 2 error
    int32_t StrongColumnRuns = 0;
};

extern CheckRunState CheckRuns;

// The strong-column check at every joint; the result in StrongColumnResult.
void RunStrongColumnCheck();
// After a failed check: the storey shares of the failing columns.
void StrongColumnStoreyRatios();

}  // namespace virmon
