#pragma once
// How a beam enters a polygon column at a joint: the outline's points
// tested against the band between the beam's two edge lines, five lines
// along the beam across its width cutting the outline's sides, the side
// that the band covers best giving the distances b1, b2 of the beam's
// centre line from the column's edges and the beam's width there, and the
// shortest chord of the lines through the outline giving the support width.

#include <array>
#include <vector>

namespace engineering {

struct JointPoint {
    double x = 0, y = 0;
};

struct PolygonBandInput {
    std::vector<JointPoint> Outline;  // closed: the last point is the first
    JointPoint Near, Far;             // the centre line (m)
    JointPoint NearFirst, FarFirst;   // the first edge line
    JointPoint NearSecond, FarSecond; // the second edge line
    double BeamWidth = 0;             // cm
};

struct PolygonBand {
    int Outside = 0;                  // outline points outside the band
    bool SideFound = false;           // a side gave b1, b2 and the width
    double B1 = 0, B2 = 0;            // m
    double Width = 0;                 // cm, the beam's width at the column
    bool ChordFound = false;          // a line gave a chord above 0.1 m
    double Chord = 0;                 // m: the larger of that chord along the beam and the mean chord
};

// Nothing but Outside is set when every outline point lies in the band.
PolygonBand PolygonBandOf(const PolygonBandInput& in);

}  // namespace engineering
