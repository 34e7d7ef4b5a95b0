/*
 * Builds a slab's four corners by taking the axis line of each edge, shifting it by the distance
 * SlabEdgeMoves derives from the slab's record, and crossing the lines in pairs.
 */
#include "engineering/punching/slab_quadrilateral.h"

#include "common/helpers/axis_geometry.h"
#include "model/geometry/model_fields.h"

namespace engineering {

namespace {

// The signed distance (m) of each edge 1..4 off its axis, as ParallelLine
// takes it; 0 for an edge that is not moved.
std::array<double, 5> SlabEdgeMoves(const model::SlabResultRecord& rec, std::int32_t beamCount,
                                    const SlabEdgeRules& rules) {
    using SR = model::SlabResultRecord;
    std::array<double, 5> move{};
    for (int k = 1; k <= 4; ++k) {
        const bool furtherLine = rec.Get(SR::EdgeSupportMember(k)) > beamCount;
        // move[k] is still 0 here, so skipping the edge leaves it on its axis.
        if (rec.Get(SR::EdgeNeighbourSlab(k)) != 0) continue;
        if (rules.MoveOnlyFurtherLineEdges && !furtherLine) continue;
        double width = rec.Get(SR::EdgeOuterWidth(k));
        if (furtherLine && rules.HalveFurtherLineEdges) width /= 2;
        move[static_cast<std::size_t>(k)] = (k == 1 || k == 3 ? -1 : 1) * width;
    }
    return move;
}

}  // namespace

bool SlabQuadrilateral(std::int32_t slab, const model::SlabResultRecord& rec, std::int32_t beamCount,
                       const SlabEdgeRules& rules, std::array<double, 4>& x, std::array<double, 4>& y) {
    const std::array<double, 5> move = SlabEdgeMoves(rec, beamCount, rules);
    std::array<common::LineValue, 5> e{};
    for (int k = 1; k <= 4; ++k) {
        const auto at = static_cast<std::size_t>(k);
        e[at] = common::AxisLine(model::sheetfields::SideAxis(slab, k));
        if (move[at] != 0) e[at] = common::ParallelLine(e[at], move[at]);
    }
    // Edges 1 and 2 face each other, as do 3 and 4. Neighbouring corners share an edge (C1 and C2
    // share 3, C2 and C3 share 2), so the order runs round the outline; another order could make
    // it cross itself.
    const int pairs[4][2] = {{1, 3}, {2, 3}, {2, 4}, {1, 4}};
    for (std::size_t k = 0; k < 4; ++k) {
        x[k] = y[k] = 0;
        // On failure x and y may already hold some corners, so the caller must not use them.
        if (!common::CrossLines(e[std::size_t(pairs[k][0])], e[std::size_t(pairs[k][1])], x[k], y[k])) return false;
    }
    return true;
}

}  // namespace engineering
