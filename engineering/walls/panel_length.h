#pragma once
// The length of a wall panel as its cross-section counts it: the distance
// between its two axis crossings with the two end extensions of its ".BEA"
// record that carry the wall beyond those crossings. The viewer's axial
// stress table of the risky-building check and the printed application
// principles take a panel's area from it alike.

namespace engineering {

// m, from the axis length and the two extensions (m).
double PanelLength(double axisLength, double startExtension, double endExtension);

}  // namespace engineering
