#pragma once
// The pushover section of the seismic report: the code of the performance
// calculation, the spectral displacement demand of both directions with the
// mark of the performance point, the vertical-load plastic analysis, the
// legend and, per direction, the pushing curve picture and the table of the
// nonlinear iteration steps.

#include <functional>
#include <string>

#include "model/results/seismic_results.h"
#include "platform/gui/picture.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

struct PushoverReportInputs {
    int SeismicCode = 0;
    int PerformanceMethod = 0;         // 0 TDY2007, 1 FEMA356, other ATC40
    double VerticalPlasticResult = 0;  // 1: the vertical-load plastic analysis holds
    int PerformanceMode = 0;
    int AnalysisKind = 0;              // 3 with PerformanceMode 1: the period column
    float ForceUnit = 1;
    std::string UnitSystemLabel;
    const model::PushoverList* X = nullptr;
    const model::PushoverList* Y = nullptr;
    int MarkX = 0, MarkY = 0;          // the steps of the performance points, 0 not attained
    double SumFx = 0, SumFy = 0;       // the storey seismic force totals
    // The spectral acceleration (m/s2) and displacement (m) demand of
    // direction 1 (X) or 2 (Y).
    std::function<void(int direction, double& sa, double& sd)> Demand;
};

PushoverReportInputs PushoverReportInputsOfProject();

// The design base shear of direction 1 (X) or 2 (Y): the storeys' seismic
// design forces summed.
double DesignBaseShear(int direction);

void AnalyticalPerformanceLevelReport(ReportLines& out, const PushoverReportInputs& in);

// Draws the base shear over the displacement of the steps of `list` on a
// 770 x 300 picture; false (nothing drawn) below two steps or when the last
// step has no displacement or no shear.
bool DrawPushoverCurve(gui::Picture& p, int direction, const model::PushoverList& list);

// The curve of direction 1 (X) or 2 (Y) as a picture line of the report;
// nothing for other directions or a curve that cannot be drawn.
void PushoverCurvePlot(ReportLines& out, int direction, const model::PushoverList& list);

// The end cell of an iteration row: "IO" at the last elastic step, "PS" at
// characters 2 and 3 at the performance step.
std::string PushoverEndCell(bool immediateOccupancy, bool performance);

}  // namespace virmon
