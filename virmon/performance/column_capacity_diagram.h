#pragma once
// The two axial force - moment capacity diagrams (bending in X and in Y)
// under the table of the column plastic-hinge check: each curve of the
// column's ".CAP" record as a thin band from the capacity to 105 % of it,
// the dead-load and live-load axial forces as two bands, the demand points
// of the linear and the nonlinear analysis joined by a line, the end-fixity
// ratios and the elastic-modulus percentage.

#include <cstdint>

#include "virmon/performance/capacity_curves.h"

namespace virmon {

// The values both diagrams share, set up from ColumnCurves (the ".CAP"
// record in ColumnCapacityBuffer, its first value replaced by the
// elastic-modulus percentage; the first-block ".COL" record in
// CurrentColumnRecord) and the governing demand points.
struct NonlinearDiagramValues {
    double MaxMomentX = 0, MaxMomentY = 0;  // largest moment of curve 1 and 2
    double AxialRange = 0;                  // curve 1's first less last axial force
    double DeadAxial = 0, LiveAxial = 0;    // Ng and n × Nq
    AxisPassTable GovN{}, GovM{};
};

NonlinearDiagramValues NonlinearDiagramValuesOf(const AxisPassTable& govN, const AxisPassTable& govM);

// One diagram: d 1 (X) or 2 (Y) in the box (x1, y1)-(x2, y2) pixels of the
// current result picture. A curve without moment or axial-force range
// leaves the box empty.
void DrawNonlinearCapacityDiagram(std::int32_t d, double x1, double y1, double x2, double y2,
                                  const NonlinearDiagramValues& v);

// Both boxes at the bottom of a result surface width × height pixels, with
// their heading.
void DrawNonlinearCapacityDiagrams(double width, double height, const NonlinearDiagramValues& v);

}  // namespace virmon
