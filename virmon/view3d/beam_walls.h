#pragma once
// The brick walls standing on beams: each beam with a wall gets a second
// display list, a box on the beam top along the beam, up to the wall
// height or under the beam above, in the brick colour (or see-through),
// written to the 3D DXF export while it runs.

#include <cstdint>
#include <vector>

#include "virmon/view3d/beam_wall_openings.h"

namespace virmon {

// Distances (m) of the wall's two faces from the beam axis, each 5 mm
// inside its nominal place: eccentricity `e` (mm) of the beam, wall
// thickness `t` (cm); a line member passes its width (cm) in `memberWidth`,
// a beam 0.
void BeamWallFaces(double e, double t, double memberWidth, bool lineMember, double& d1, double& d2);

// Puts the cut openings of one wall in order of their start along the wall;
// of two with the same start the later one may come first.
void SortCutOpeningsByStart(std::vector<BeamWallOpening>& cut);

}  // namespace virmon
