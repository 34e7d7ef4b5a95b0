#pragma once
// The storey rows most base-check tests start from: three rows 3 m apart on
// storeys 1..3 of one block, linked upward and downward, with storey forces
// of 10 t at row 2 and 20 t at row 3 in both directions, under TBDY 2018;
// the report state and the English texts reset.

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon::testing_rows {

inline void SetThreeStoreyRows(SeismicReportInputs& in) {
    using namespace ::model;
    SeismicResults = SeismicResultsState{};
    DiaphragmBlocks = DiaphragmBlockState{};
    common::NumberText = common::NumberTextState{};
    ReportRun = SeismicReportRun{};
    common::Language.EnglishFlag = 1;
    SeismicResultsState& s = SeismicResults;
    s.DiaphragmCount = s.AnalysisStoreyCount = 3;
    // The row table of the results as its reader keeps it: one row per storey.
    common::NumberText.StoreyCount = common::NumberText.SeismicStoreyCount = 3;
    for (int d = 1; d <= 3; ++d) {
        s.DiaphragmLevel[d] = 3.0 * d;
        s.DiaphragmStorey[d] = d;
        s.DiaphragmLinkA[d] = d - 1;              // the row below
        s.DiaphragmLinkB[d] = d < 3 ? d + 1 : 0;  // the row above
        DiaphragmBlocks.BlockOf[d] = 1;
    }
    s.DesignForceX[2] = s.DesignForceY[2] = 10;
    s.DesignForceX[3] = s.DesignForceY[3] = 20;
    DiaphragmBlocks.BlockCount = 1;
    in.SeismicCode = 6;
    in.StoreyCount = 3;
    for (int k = 1; k <= 3; ++k) in.StoreyLevel[k] = 3.0f * k;
}

}  // namespace virmon::testing_rows
