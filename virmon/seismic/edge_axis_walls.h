#pragma once
// The 4/5 R reduction of TBDY 2018: the edge-axis shear-wall groups of each
// block with their share of the base overturning moment (below 1/6 asks for
// the reduction), the walls above M/Mo = 1/3, and the button under the
// report list that opens the behaviour factor arrangement.
//
// The reduction is judged per direction: a direction whose R is already
// reduced clears only its own request.

#include <cstdint>

#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

struct EdgeAxisState {
    int32_t ReductionNeeded = 0;  // 1: an edge group below 1/6
    std::vector<int32_t> BlockFlag = std::vector<int32_t>(201);
};

extern EdgeAxisState EdgeAxis;

// After the block loop, when the building has walls.
void EdgeAxisWalls(ReportLines& out, const SeismicReportInputs& in, const BaseCheckInputs& bc);
// In every case, then the button.
void WallsAboveOneThird(ReportLines& out, const SeismicReportInputs& in);
void ArrangementButton(const SeismicReportInputs& in);

}  // namespace virmon
