/*
 * Gives the edges of a slab their signed shifts from the support widths in its record, leaving 0
 * wherever a neighbour slab or the rules rule a move out.
 */
#include "engineering/punching/slab_edge_moves.h"

namespace engineering {

std::array<double, 5> SlabEdgeMoves(const model::SlabResultRecord& rec, std::int32_t beamCount,
                                    const SlabEdgeRules& rules) {
    using SR = model::SlabResultRecord;
    std::array<double, 5> move{};
    for (int k = 1; k <= 4; ++k) {
        const bool furtherLine = rec.Get(SR::EdgeSupportMember(k)) > beamCount;
        if (rec.Get(SR::EdgeNeighbourSlab(k)) != 0) continue;
        if (rules.MoveOnlyFurtherLineEdges && !furtherLine) continue;
        double width = rec.Get(SR::EdgeOuterWidth(k));
        if (furtherLine && rules.HalveFurtherLineEdges) width /= 2;
        // A width of 0.3 on a further line, halved, gives edge 1 a shift of -0.15 and edge 2 one
        // of 0.15.
        move[static_cast<std::size_t>(k)] = (k == 1 || k == 3 ? -1 : 1) * width;
    }
    return move;
}

}  // namespace engineering
