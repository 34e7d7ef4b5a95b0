#pragma once
// Geometry services of the 3D builders: a plane outline split into convex
// pieces, a working axis through two plan points, and texts drawn in 3D with
// the stroke font.

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/vec_types.h"

namespace virmon {

// The convex pieces of an outline. A piece is drawn by starting at its start
// slot, emitting point PointIndex[slot] and following Next until the start
// comes back. Slots run 1..300; Starts 1..PieceCount.
struct ConvexPieces {
    std::int32_t PieceCount = 0;
    std::vector<std::int32_t> Starts;      // index 1..PieceCount
    std::vector<std::int32_t> PointIndex;  // per slot: the outline point 1..n
    std::vector<std::int32_t> Next;        // per slot
};

// Splits the outline pts[1..n] (x, y; pts[0] unused) along diagonals from its
// reflex corners. A reflex corner without a candidate stays (its piece is
// not convex). An outline needing more than 300 slots stops splitting there.
ConvexPieces SplitConvexPieces(std::int32_t n, const std::vector<common::Vec2>& pts);
// The outline points (1..n) of piece k (1..PieceCount) in their order.
std::vector<std::int32_t> PiecePoints(const ConvexPieces& pieces, std::int32_t k);

// The line through (x1, y1) and (x2, y2) into working slot `slot` of the
// axis tables: the second family (y = m x + c) when it runs more along x,
// else the first; `slot` becomes the axis id (slot + 2000 or slot + 1000).
// Two equal points leave the tables and the slot unchanged.
void LineThroughPoints(std::int32_t& slot, double x1, double y1, double x2, double y2);

// Draws `text` with the stroke font as line segments in the plane through
// position + 0.001 direction square to `direction`, running along its u
// axis, moved by the offsets and turned by `angleDeg` (clockwise in its
// plane), `height` units high. Vertices go out as (x, z, y) unless
// `axisMode` is "Z". At most 1000 segments are drawn.
void Draw3DStrokeText(const std::string& text, const common::Vec3& position, const common::Vec3& direction,
                      double uOffset, double vOffset, double angleDeg, double height, const std::string& axisMode);

}  // namespace virmon
