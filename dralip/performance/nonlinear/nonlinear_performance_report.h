#pragma once
// The printed nonlinear (pushover) performance report: the preparation of
// the members' check codes and capacities, the title and the analysis data
// block, the pushover and shear blocks of the other chapters, the report
// figure, the member hinge tables, the storey tables and the decision.

#include <QImage>

namespace dralip::nonlinear {

// The chapter index entry of the report.
inline constexpr int NonlinearReportChapter = 52;
// The graphic page file's number of the report figure.
inline constexpr int NonlinearReportFigure = 23;

void PrintNonlinearPerformanceReport();

// The report figure: a hinge section with its strain chords.
QImage NonlinearReportFigureImage();

// Registers the report as the chapter "PrintNonlinearPerformanceReport".
void RegisterNonlinearPerformanceChapter();

}  // namespace dralip::nonlinear
