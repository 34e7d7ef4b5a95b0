#pragma once
// Where a point lies against a segment or a polygon.

#include <cstdint>
#include <span>

namespace dralip {

struct PlanPoint {
    float x = 0, y = 0;
};

// 1 when Q lies on the segment R-S (less than 0.01 off its line and not
// beyond either end), else 0; a segment of length 0 gives 0.
std::int32_t PointOnSegmentCheck(PlanPoint q, PlanPoint r, PlanPoint s);

// Locates P against the polygon of `n` vertices (vertices[1..n]; edge k runs
// from vertex k to k + 1, edge n back to vertex 1): 10 + k when P is vertex
// k, 100 + k when it lies on edge k, 1 inside, 0 outside. `edgeMask` gets
// bit k for each edge touched (edges 1..23 only).
std::int32_t ClassifyPointInPolygon(PlanPoint p, std::int32_t n, std::span<const PlanPoint> vertices,
                                    std::int32_t& edgeMask);

}  // namespace dralip
