#pragma once
// The state of the existing-building capacity run: the three member
// capacity tables (the memory form of ".GKO", ".GKI" and ".GKW"; element i
// belongs to column, beam or wall i, element 0 stays all zero and stands for
// a missing member), the run's marks and load factors, and the report's
// entry ShowCapacityReport.
// Tests reset the state with `Capacity = CapacityState{}`.

#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace virmon {

struct CapacityState {
    int32_t CapacityFilesOpen = 0;       // 1 while ".GKO", ".GKI", ".GKW" are open for the run's writes
    int32_t CapacityResultsPresent = 0;  // 1 once a run (or the start-up) found capacity files
    // 0 no capacity run since the project was loaded, 1 a run, 2 a nonlinear capacity run.
    std::uint8_t CapacityRunKind = 0;
    // The kind of assessment the last capacity report made: its mode + 1
    // (1 the designed bars, 2 the existing bars, 3 a retrofit project); 0
    // before any report. The joint shear check takes the capacity shears
    // of ".GKO" for kind 1 and the existing bars of every member above it.
    std::uint8_t AssessmentKind = 0;
    std::vector<model::MemberCapacityRecord> ColumnEndCapacities;
    std::vector<model::BeamEndCapacityRecord> BeamEndCapacities;
    std::vector<model::WallCapacityRecord> WallCapacities;
    double CapacityLoadFactorX = 0, CapacityLoadFactorY = 0;
    int32_t CapacityIterationCount = 0;  // balancing passes of the last run
    // What the last nonlinear capacity run found missing: 0 nothing, else the
    // files whose second record set is not there (1 ".BEA", 2 ".COL", 4 ".SW2").
    int32_t MissingNonlinearSets = 0;
    int32_t ReportRuns = 0;
    // The first beam of the last chain the beam capacity schedule listed.
    int32_t LastScheduledBeam = 0;
};

extern CapacityState Capacity;

// Empties each capacity table to its zero element.
void ResetCapacityTables();
// The capacity report: mode 0 the designed bars, 1 the existing bars, 2 a
// retrofit project; a negative mode runs silently (-2 at start-up, which
// also hides the report list at the end).
void ShowCapacityReport(int32_t mode);

}  // namespace virmon
