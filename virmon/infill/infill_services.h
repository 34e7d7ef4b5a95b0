#pragma once
// What the viewer uses of the infill-wall analysis: the seismic report with
// the walls' effect. Until the analysis is built it is a stand-in of the
// registry that counts its runs.
// Tests reset the state with `InfillReports = InfillReportState{}`.

#include <cstdint>

namespace virmon {

struct InfillReportState {
    std::int32_t WallEffectRuns = 0;
};

extern InfillReportState InfillReports;

// The seismic report with the wall effect, into the main window's report list.
void ReportWallEffectSeismic();

}  // namespace virmon
