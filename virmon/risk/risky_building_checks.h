#pragma once
// What the risky-building report calls of the member checks, the masonry
// reports and the capacity run. A pass whose member checks did not run states no
// verdict (RiskyReport.MembersChecked stays false).

#include <cstdint>

namespace virmon {

class ReportLines;
struct RiskyReportInputs;

// The columns, then the shear walls of RiskyReport.CheckedStorey against
// their limits: the rows of the pass's check table and its counts and sums.
// The column check opens the table (when the storey has reinforced-concrete
// members), the wall check closes it.
void CheckColumnRiskLimits(ReportLines& out, const RiskyReportInputs& in);
void CheckShearWallRiskLimits(ReportLines& out, const RiskyReportInputs& in);
// The printed shear-wall classification and limit tables (2013 rules).
// part 1 the classification table, 2 the limit tables.
void WriteWallClassTables(ReportLines& out, std::int32_t part);
// The masonry performance calculation: its heading and the masonry reports.
void WriteMasonryPerformance(ReportLines& out);

}  // namespace virmon
