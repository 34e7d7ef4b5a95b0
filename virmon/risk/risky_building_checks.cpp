/*
 * Writes the masonry performance heading, lets WriteMasonryReports add its reports, and ends with
 * a blank line.
 */
#include "virmon/risk/risky_building_checks.h"

#include "virmon/masonry/masonry_report_output.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

void WriteMasonryPerformance(ReportLines& out) {
    out.AddItem("YIGMA YAPILARIN PERFORMANS HESABI", 12);
    WriteMasonryReports(out, 2, 10);
    out.AddItem("");
}

}  // namespace virmon
