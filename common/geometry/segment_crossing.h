#pragma once
// Crossing of the lines through two segments P1-P2 and P3-P4, with the point
// snapped to a shared end point and classified against the segments.
// Parallel, both-vertical or both-horizontal segments give no point: the
// routines then return early and leave the outputs as stated.

#include <cstdint>

namespace common {

// status: 0 the lines cross outside segment 2, 1 on segment 2 only, 2 on
// both segments. nearEnd (1 or 2) is the end of segment 1 nearer the point
// and nearDistance its distance. `scale` sets the tolerances: end points
// closer than scale * 0.001 in both coordinates are taken as shared, and a
// point within scale * 0.01 (on the sum of its end distances) lies on a
// segment. status and nearDistance are set to 0 first; X, Y and nearEnd are
// written only when a point is found.
void SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double& X, double& Y, std::int32_t& status, std::int32_t& nearEnd, double& nearDistance,
                         std::int32_t scale);

// The same crossing with fixed tolerances (0.001); onSecond is 1 when the
// point lies on segment 2, else 0 (segment 1 is not tested).
void SegmentCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& X, double& Y, std::int32_t& onSecond);

// The same crossing giving the distances of the point from P3 and P4, both
// negated when the point lies off segment 2. Nothing is written when there
// is no point.
void SegmentCrossPointEx(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double& X, double& Y, float& d3, float& d4);

// The crossing of P1-P2 and P3-P4 in single precision, as the footing
// sheets cut outlines: a shared end point (both coordinates within 0.001)
// first, then the lines (parallel: code 0, nothing written). code 1: the
// point lies on both segments; 0: on segment 2 only (or parallel); -1: not
// on segment 2. The point is written whenever one is found.
void IntersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& X,
                       float& Y, std::int32_t& code);

}  // namespace common
