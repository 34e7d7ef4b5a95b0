#pragma once
// What the risky-building report calls of the member checks, the masonry
// reports and the capacity run. The masonry storey capacity report and the
// marking of the balanced-capacity columns are stand-ins of the registry
// until they are built. A pass whose member checks did not run states no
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
// The columns of the balanced-capacity report (2019 rules).
void MarkBalancedCapacityColumns();

}  // namespace virmon
