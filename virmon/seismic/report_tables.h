#pragma once
// Three small tables of the seismic report: the seismic isolators under the
// columns, the torsional mass moments of inertia of the storey rows
// (".MASS"), and the storey wind forces with their eccentricities.

#include <cstdint>
#include <vector>

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// A column carrying isolators: its member number, isolator code (the last
// two digits name the library type) and isolator count.
struct IsolatedColumn {
    int32_t Number = 0;
    int32_t Code = 0;
    int32_t Count = 0;
};

// The columns of the project's column table whose isolator code is above 0,
// in table order.
std::vector<IsolatedColumn> IsolatedColumnsOfModel();

void SeismicIsolatorTable(ReportLines& out, const SeismicReportInputs& in, const std::vector<IsolatedColumn>& columns);
void TorsionalInertiaTable(ReportLines& out, const SeismicReportInputs& in);
void WindForceTable(ReportLines& out, const SeismicReportInputs& in);

// The short-period design spectral acceleration of the chosen ground-motion
// level; the design level's when that is 0.
float LevelSds(const SeismicReportInputs& in);

}  // namespace virmon
