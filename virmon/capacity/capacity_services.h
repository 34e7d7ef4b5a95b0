#pragma once
// Existing-building capacity services the start-up uses: the three capacity
// tables of the performance reports and the capacity report. Until the
// reports are built the report is a stand-in of the registry that counts its runs.
// Tests reset the state with `Capacity = CapacityState{}`.

#include <cstdint>
#include <vector>

namespace virmon {

struct CapacityState {
    int32_t CapacityFilesOpen = 0;  // 1 while ".GKO", ".GKI", ".GKW" are open
    std::vector<double> CapacityTables[3];
    int32_t ReportRuns = 0;
};

extern CapacityState Capacity;

// Empties each capacity table to one entry.
void ResetCapacityTables();
// Sets up and builds the capacity reports (-2 at start-up).
void ShowCapacityReport(int32_t mode);

}  // namespace virmon
