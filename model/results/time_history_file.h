#pragma once
// The time-history result file ".TH2d": 8-byte records; the first 4 bytes
// of record 1 hold the number D of records before the data, the first 4
// bytes of record 21 the number of time steps S; from record D + 1 one
// 64-bit real per record, step after step, 3n values per step (n storey
// rows). Values n, 2n and 3n of a step are the X, Y and torsional
// displacements the report plots.

#include <string>
#include <vector>

namespace model {

inline constexpr long MaxTimeHistorySteps = 6000;

struct TimeHistoryDisplacements {
    bool Present = false;
    long Steps = 0;  // S, at most 6000
    // Steps 0..Steps (step 0 stays 0): values n, 2n and 3n of each step.
    std::vector<double> X, Y, Torsion;
};

// Reads the file once, read-only; steps past the step count are not read,
// values past the end of the file read as 0.
TimeHistoryDisplacements ReadTimeHistoryFile(const std::string& path, long storeyRows);

// Every degree of freedom of one load case: records 1..20 hold in their
// first four bytes the number B(k) of records before the data of load case
// k, records 21..40 its step count; value j (1..dofs) of step s is record
// B(k) + (s - 1) x dofs + j. Only what the file holds is taken: a negative
// offset or one past the end gives no steps, a count beyond the end the
// whole steps the file has.
struct TimeHistoryCaseValues {
    bool Present = false;
    long Steps = 0;              // steps stored for the case
    std::vector<double> Values;  // Steps x dofs, step after step
};
inline constexpr int TimeHistoryLoadCaseCount = 20;
// Read on file number `fileNumber`, opened and closed here.
TimeHistoryCaseValues ReadTimeHistoryCase(int fileNumber, const std::string& path, int loadCase, long dofs);

}  // namespace model
