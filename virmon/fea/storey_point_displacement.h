#pragma once
// The displacement of a plan point of a storey from the storey's rigid
// diaphragm motion under a seismic case: its displacement plus its rotation
// times the point's distance from the storey's reference coordinate. The
// points are the plan extremes the storey seismic forces leave per storey
// row; the smaller and larger seismic load levels are model::Lower- and
// UpperBasementLevel.

namespace virmon {

// Row s of the displacement and rotation tables at case column c (1..4),
// the point being row p, column k (1 least, 2 greatest) of the plan points'
// Y-coordinate table (RowEdgeY), measured from the row's CentreY. 0 for
// storey row 0 (no table read); rows outside 0..1111 and columns outside
// their tables read 0.
double StoreyPointDisplacement(double p, double s, double k, double c);
// The same with the X-coordinate table (RowEdgeX) and CentreX.
double StoreyPointDisplacementB(double p, double s, double k, double c);

}  // namespace virmon
