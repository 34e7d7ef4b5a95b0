#pragma once
// The work polygon: the one scratch outline that every outline builder fills
// and its caller reads right after the call (column and footing outlines,
// steel profiles, polygon columns, offset outlines), with its extents.
//
// Points are 1..WorkPolygonCount (position 0 is not used); a closed outline
// repeats its first point as its last. Tests reset the state with
// `WorkPolygon = WorkPolygonState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace common {

struct WorkPolygonState {
    rt::Table<float, 0, 500> WorkPolygonX;
    rt::Table<float, 0, 500> WorkPolygonY;
    std::int32_t WorkPolygonCount = 0;
    // Set by PolygonExtents.
    float PolygonMaxX = 0, PolygonMaxY = 0;
    float PolygonMinX = 0, PolygonMinY = 0;
    float PolygonMeanX = 0, PolygonMeanY = 0;
};

extern WorkPolygonState WorkPolygon;

// Turns points 1..WorkPolygonCount about the origin by `angle` radians,
// counter-clockwise (y up) for a positive angle; 0 changes nothing.
void RotatePolygon(double angle);
// Turns the point (x, y) about the origin as RotatePolygon turns each
// outline point, so a section's bars turned with it keep their places in
// its outline; 0 changes nothing.
void TurnAboutOrigin(double angle, double& x, double& y);

// Largest and smallest X and Y of points 1..WorkPolygonCount, starting from
// -1000 for the largest and 1000 for the smallest (so an empty polygon leaves
// those values), and the means of the points with the closing point counted
// (sum / (count - 1); the sums themselves for fewer than two points).
void PolygonExtents();
// The same for outline `w`.
void PolygonExtents(WorkPolygonState& w);

// The rectangle `width` (along X) by `height` (along Y) about the origin as
// the work polygon: corners (-w/2, -h/2), (-w/2, h/2), (w/2, h/2), (w/2, -h/2)
// and the first again, the point after them cleared, with its extents.
void CentredRectangle(double width, double height);
// The same as outline `w`.
void CentredRectangle(WorkPolygonState& w, double width, double height);

}  // namespace common
