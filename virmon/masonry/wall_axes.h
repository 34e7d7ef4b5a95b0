#pragma once
// The centre line of a masonry wall and the lines through its start and its
// end, as the masonry reports measure a wall: the wall's ends are the
// crossings of the centre line with the two end lines. The lines are kept
// here, apart from the axis tables, so that no project axis is overwritten.
// Tests reset with `WallAxes = WallAxesState{}`.

#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"

namespace virmon {

struct WallAxesState {
    model::BeamEntry WorkBeam;          // the beam-table entry of the wall in work
    common::LineValue CentreLine;       // the wall's axis moved to the middle of its faces
    common::LineValue StartLine;        // square to the axis through the wall's start
    common::LineValue EndLine;          // and through its end
};

extern WallAxesState WallAxes;

// Builds the three lines of the wall on beam-table entry `wall` (1..30001;
// another index raises 9) and reads its ".BEA" record into the shared beam
// buffer (model::WorkBuffers.Beam[0]). An end with a column has its line
// moved along the wall by half the difference of the support's two extents.
void BuildWallCentreAxes(std::int32_t wall);

// The line square to axis `axis` through its crossing with `crossAxis`,
// moved by `distance` (m) along the axis: towards growing x for a line of
// the X family, growing y for one of the Y family.
common::LineValue PerpendicularAxisAt(std::int32_t axis, std::int32_t crossAxis, double distance);

// The start and the end point (m) of the wall of the last BuildWallCentreAxes;
// (0, 0) for an end whose lines are parallel.
void WallEnds(double& x1, double& y1, double& x2, double& y2);

}  // namespace virmon
