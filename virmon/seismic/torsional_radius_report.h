#pragma once
// The Eurocode storey checks of the seismic report: torsional radii from the
// storey stiffness matrix, the eccentricity of the mass centre against
// 0.3 r, the torsional flexibility test against the floor mass's radius of
// gyration and the second-order criterion θ.

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// Needs the storey drifts at the first plan edge (ReportRun.EdgeDrift).
// Keeps the floor areas of ".MASS" in SeismicResults.StoreyArea.
void TorsionalRadiusReport(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
