#pragma once
// The section analysis of a design case drawn on the second result picture
// (the turned section with its compression zone, ties, bars, axes, moment
// vectors, the stress diagram with the concrete block and one arrow per
// bar, the neutral axis, the capacity line and the direction cell) and its
// bar forces listed in the report list.

#include "virmon/seismic/report_lines.h"

namespace virmon {

// After AnalyseCombinationSection: the drawing of the case's forces N (t),
// Mx, My (t·m) on the current result picture.
void DrawCombinationAnalysis(double N, double Mx, double My);

// The design strengths, the compression zone and the box-framed table of
// the bar forces (sorted by lever arm), with the steel, concrete and total
// rows.
void CombinationForceTable(ReportLines& lines);

}  // namespace virmon
