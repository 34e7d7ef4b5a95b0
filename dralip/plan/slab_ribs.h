#pragma once
// The rib direction of a floor slab on the storey plan.

#include <cstdint>

namespace dralip {

struct RibDirectionState {
    double RibAngle = 0;                 // degrees
    std::int32_t RibReferenceBeam = 0;   // the beam (table index) the ribs take their line from; 0 none
    std::int32_t RibReferenceEdge = 0;   // the side whose axis they follow: 1 side 1-2, 2 2-3, 3 3-4, 4 4-1; 0 none
};
extern RibDirectionState RibDirection;

// The direction of the ribs of slab `slab` whose corners 1..4 are given in
// plan pixels: the slab's span direction (its rib member's, a neighbour's,
// or that of the supported side the edge rules pick), with the reference
// beam and side it comes from, the same side as the viewer's rib layout
// takes.
double SlabRibDirection(std::int32_t slab, double x11, double y11, double x12, double y12, double x13, double y13,
                        double x14, double y14);

// The slope of the line the ribs of a pass follow for the rib angle `a`
// (radians): within 45 degrees of the axes tan(a) for pass Y and tan(-a) for
// pass X; beyond them tan(a + 90 deg) and tan(90 deg - a), so that the two
// passes swap the lines they follow.
double RibLineSlope(double a, bool yPass);

// The rib angle (degrees) turned by half a turn into -90..90.
double RibAngleInRange(double angle);

// The dimension (cm) written from the last rib to the beam face beyond it:
// `v` when it lies within 10..spacing; when the face lies on the side the
// ribs step to, the label moves one spacing on and shows spacing - v, again
// only within 10..spacing. -1: no label.
double RibLabelValue(double v, double spacing, bool faceOnStep);

}  // namespace dralip
