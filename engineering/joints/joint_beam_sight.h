#pragma once
// The line of a beam at a column's joint: its centre line set off its axis
// by the offset of its faces (a curved beam keeps its own axis), its two
// end points on its start and end axes, and the near and far points its
// direction is taken from. A straight beam looks from the end at the joint
// to its other end; a curved beam on its axis looks from the end at the
// joint along the tangent of its arc (to the crossing of the end tangents),
// one set off its axis from the end of the offset arc at the joint to the
// offset arc's point on the apex side. One routine for the viewer's joint
// check and the printed joint chapter.

#include <cstdint>

namespace model {
struct BeamEntry;
}

namespace engineering {

struct JointBeamSight {
    double Offset = 0;                 // m, the centre line from the axis
    double P1x = 0, P1y = 0;           // the start point (m)
    double P2x = 0, P2y = 0;           // the end point (m)
    double NearX = 0, NearY = 0;       // the point the direction is taken from
    double FarX = 0, FarY = 0;         // the point it is taken to
};

// `atStart`: the joint is at the beam's start.
JointBeamSight JointBeamSightOf(const model::BeamEntry& e, bool atStart);

}  // namespace engineering
