#include "engineering/quantity/slab_group_neighbours.h"

namespace engineering {

bool SlabNextInGroup(const SlabEdgeLinks& s, const std::int32_t (&markerOfEdge)[4], const SlabEdgeLinks& j) {
    for (int k = 0; k < 4; ++k)
        if ((s.Neighbour[k] == j.Index && markerOfEdge[k] == 0) || j.Neighbour[k] == s.Index) return true;
    return false;
}

bool SlabBarsRunOn(const SlabEdgeLinks& j, int direction, const SlabGroupRules& rules) {
    const int a = direction == 1 ? 0 : 2, b = a + 1;  // the edges the bars run between
    const int la = rules.LengthOfCrossedEdges ? a : 2 - a, lb = la + 1;
    const bool supported = j.Support[a] + j.Support[b] != 0;
    const bool both = j.Neighbour[a] > 0 && j.Neighbour[b] > 0;
    return supported || both || j.Length[la] + j.Length[lb] >= 4;
}

}  // namespace engineering
