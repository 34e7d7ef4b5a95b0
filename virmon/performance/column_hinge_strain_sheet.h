#pragma once
// The column plastic-hinge strain capacity sheet of the linear assessment
// (ReportColumnPlasticHinge, declared with the other performance reports).

namespace gui {
class Picture;
}

namespace virmon {

// One capacity diagram of the column's ".CAP" record in ColumnCurves (set 1
// bending in X, 2 in Y) in the panel (l, t)-(r, b) pixels: the area under
// the curve, the curve, the grid lines of its points, the axes and the
// labels. Both sets take the vertical scale of set 1. A set without a
// positive moment or a curve without an axial-force range draws nothing.
void DrawHingeCapacityDiagram(gui::Picture& p, int set, double l, double t, double r, double b);

}  // namespace virmon
