#pragma once
// Shares of a wide neighbour's additional support bars that a narrower beam
// of the same line needs where the two meet over a support.

#include <cstdint>

namespace virmon {

// beam, neighbour: beam-table indices (neighbour at least 1); side 1 the
// start support of `beam`, 2 its end support. topShare and bottomShare come
// back from 0 (none of the neighbour's bars runs on into the beam) to 1
// (all of them). Reads ".BEA" and ".KMX".
void WideNeighbourBarShares(std::int32_t beam, std::int32_t neighbour, std::int32_t side, double& topShare,
                            double& bottomShare);

}  // namespace virmon
