#pragma once
// The section of a rectangular shear wall for the section capacity routine:
// its outline in the work polygon (about the section's centre) and its
// longitudinal bars in the section workspace: the end-zone bars of both ends
// in rows across the thickness, the web bars on both faces, or the wires of
// a welded mesh. It computes no capacity itself.

#include "model/results/records.h"

namespace dralip::linear {

// sizeX, sizeY: the wall's extents along the section's x and y (cm); the
// larger is the wall length, the smaller the thickness. `bars` is the wall's
// rebar record with the member's existing bars laid over it. A square
// section gets its outline and no bar; a mesh code naming no row of the mesh
// library, or a mesh spacing of 0, adds no web bar; the list stops at its
// last slot.
void WallCapacityRatios(double sizeX, double sizeY, const model::VerticalRebarRecord& bars);

}  // namespace dralip::linear
