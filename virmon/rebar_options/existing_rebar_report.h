#pragma once
// The report of existing members whose existing bars are missing or faulty,
// written into the report list at start-up, and the storey from which a
// storey addition starts.

#include <cstdint>

namespace virmon {

class ReportLines;

struct ExistingRebarCounts {
    std::int32_t MissingBeams = 0;     // beams and panels
    std::int32_t MissingColumns = 0;   // columns and walls
    std::int32_t MissingWebBars = 0;   // columns of 61 cm and more without web bars
    std::int32_t FaultyBeams = 0;      // negative bar counts
    std::int32_t FaultyColumns = 0;
    std::int32_t FirstAddedStorey = 0;
};

// Examines every existing member through its ".MED" records and writes the
// report into `lines` when bars are missing (nothing otherwise).
// `assessmentPurpose` 1 takes the top storey as the added storey when no
// other is found.
ExistingRebarCounts WriteExistingRebarReport(ReportLines& lines, int assessmentPurpose);

}  // namespace virmon
