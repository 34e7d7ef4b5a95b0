#pragma once
// The storey drift tables of the seismic report: for each storey row and
// each of the four seismic cases (X ±5 %, Y ±5 % eccentricity) the drifts at
// the two plan extremes of the floor, their mean, ηbi, ηki, the amplified
// drift ratio, θ and the storey type; the governing values go to ReportRun.
//
// The extreme elements of each row, the rows' gravity loads and the lower
// ends of the elements come from the storey-force section; they are handed
// in through DriftTableSource.

#include <functional>
#include <string>
#include <vector>

#include "engineering/seismic/drift_checks.h"
#include "virmon/seismic/element_lower_end.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

struct DriftExtremes {
    double Element1 = 0, Element2 = 0;  // element numbers (columns 1..9999, 10000 + panel), 0 none
    double Coord1 = 0, Coord2 = 0;      // their Y (X tables) or X (Y tables) coordinate, m
};

struct DriftTableSource {
    std::vector<DriftExtremes> X, Y;  // per storey row 0..N
    std::vector<double> Weight;       // gravity load W(d) per storey row 0..N
    // The row below an element's lower end and its level; false: unknown
    // (the row's own lower link is used).
    std::function<bool(int element, int& lowerRow, double& lowerLevel)> LowerEnd;
    // The eight-character label of an element for the table.
    std::function<std::string(int element)> Label;
    // The label ElementLowerEnd gives an element, for the worked lines;
    // unset, the table's label is used.
    std::function<std::string(int element)> LowerEndLabel;
    // The stiffness coefficient's rule for the row above: its elements that
    // are columns (1..ColumnCount) start at the row of ElementLowerEnd in the
    // X tables and at the lower-end row field of their ".COL" record as it
    // stands in the Y tables; other elements at the row below the row above.
    int ColumnCount = 0;
    std::function<int(int column)> ColumnLowerRow;
    // Finite-element results: the drift of an element between its end
    // joints under case 1..4 (the displacement factor applied) and a
    // column's own height (m), which the element height is never below.
    std::function<EndDisplacements(int element, int caseNo)> EndDrift;
    std::function<double(int column)> ColumnHeight;
    // The rigid-floor displacement of row `below` under case 1..4 at
    // extreme point `point` (1, 2) of row `row`, X tables (`x`) or Y; unset,
    // the table works it out from the extremes above and the seismic tables.
    std::function<double(int row, int below, int point, int caseNo, bool x)> PointDisplacement;
};

// Writes the four tables (mode 0) or only computes (mode 1); sets the
// governing values of ReportRun and ReportRun.DriftTableWritten.
void StoreyDriftReport(ReportLines& out, const SeismicReportInputs& in, const DriftTableSource& source,
                       const engineering::DriftLimits& limits, int mode);

}  // namespace virmon
