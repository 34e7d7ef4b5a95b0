#pragma once
// The plan direction of a beam at a joint: the angle of the line between
// the crossings of its axis with its start and end axes, or for a curved
// beam the angle its arc routine gives for the chord and the rise.

#include "model/project/project_model.h"

namespace engineering {

// The program's arc routine: for the chord (x1, y1) -> (x2, y2) and the
// signed rise, the angle from the chord to the tangents' meeting point (its
// point written to the last two arguments).
using ArcTangentAngle = double (*)(double x1, double y1, double x2, double y2, double& rise, double& tx, double& ty);

// Radians; pi / 2 for a line along the y axis. The rise of a curved beam is
// its arc value / 1000, turned for a beam on the first axis family.
double BeamPlanDirection(const model::BeamEntry& e, ArcTangentAngle arc);

}  // namespace engineering
