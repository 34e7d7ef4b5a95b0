#pragma once
// The share of a neighbouring beam's support bars that counts for a beam at
// the support they share.

#include <cstdint>

namespace dralip::capacity {

// topShare, bottomShare (0..1) of the bars of `neighbour` at the support at
// end `side` of `beam` (1 its start, 2 its end): 0 when the tops (bottoms)
// of the two lie more than 5 cm apart, a part not below the width ratio
// when the neighbour is over 1.5 times as wide and `beam` needs fewer of its
// bars; the project's neighbour-bar option 0 leaves out both rules but the
// depth test. Reads ".BEA" and ".KMX".
void NeighbourBarShare(std::int32_t beam, std::int32_t neighbour, std::int32_t side, double& topShare,
                       double& bottomShare);

}  // namespace dralip::capacity
