#pragma once
// The strong-column check the start-up runs, with its storey ratios. Until
// the check is built both are stand-ins of the registry: the check answers
// StrongColumnNotAvailable (neither passed nor failed) and leaves no
// diaphragm sums.
// Tests reset the state with `CheckRuns = CheckRunState{}`.

#include <cstdint>
#include <vector>

namespace virmon {

// Per diaphragm row d (1..DiaphragmCount, index 0 unused): the earthquake
// shear of the row's columns and walls (Vk) and the part of it carried by the
// walls and by the columns that pass the check (Vs), in X and in Y.
struct StrongColumnSums {
    std::int32_t DiaphragmCount = 0;
    std::vector<double> Vsx, Vkx, Vsy, Vky;

    // Sized for `count` rows, all sums 0.
    void Reset(std::int32_t count);
};

struct CheckRunState {
    int32_t StrongColumnResult = 0;  // 0 passed, 1 failures found, 2 error, -1 not available
    int32_t StrongColumnRuns = 0;
    StrongColumnSums Sums;
    // Set by the storey ratios after a failed check, cleared by the cancel of
    // the report window's adjustments.
    bool StrongColumnFailure = false;
};

inline constexpr int32_t StrongColumnNotAvailable = -1;

extern CheckRunState CheckRuns;

// The strong-column check at every joint; the result in StrongColumnResult.
void RunStrongColumnCheck();
// After a failed check: the storey shares of the failing columns.
void StrongColumnStoreyRatios();

}  // namespace virmon
