#pragma once
// The faces of a footing cut by the outline of a neighbouring footing: an
// edge list (the segments of one face, in plan, m) loses the parts that lie
// inside the neighbour's outline, and a long side that runs into the
// neighbour is brought to it. The outline and the marks of the end faces
// are kept in their own store, the clip outline.

#include <cstdint>
#include <vector>

namespace engineering {

// One face of a footing: at most 100 segments, in order (segment 1's start
// and the last segment's end are the face's two ends).
struct EdgeSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct EdgeList {
    std::vector<EdgeSegment> Segments;
    double Length() const;
};
inline constexpr std::size_t EdgeListLimit = 100;

// The neighbour's outline, points 1..5 (5 = 1; polygon edge k from point
// k to k + 1: edges 1 and 3 its long sides, 2 and 4 its ends), and the
// marks of the clipped footing's two end faces (index 1, 2): the number
// (2 or 4) of the neighbour's end edge that the end face crossed, 0 none,
// and whether that end is covered (its end face is then dropped).
struct ClipOutline {
    double X[6] = {}, Y[6] = {};
    std::int32_t EndEdge[3] = {};
    std::int32_t Covered[3] = {};
};

// 1 when (x, y) lies inside the outline and at least 0.001 from every edge
// line, else 0: points on the outline are outside.
std::int32_t PointInsideWorkPolygon(const ClipOutline& o, double x, double y);

// Cuts the list against the outline: endFlag 0 a long side, 1 or 2 end
// face 1 or 2 (whose two marks are reset first).
void ClipEdgesByOutline(EdgeList& list, ClipOutline& o, std::int32_t endFlag);

}  // namespace engineering
