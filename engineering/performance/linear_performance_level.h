#pragma once
// The performance level of the building in the linear assessment of an
// existing building, decided once from the largest damage shares of its
// storeys (fractions 0..1): 1 immediate occupancy, 2 life safety, 3
// collapse prevention, 4 collapse. The viewer's capacity ratio report and
// the printed linear performance tables decide by it.

#include <cstdint>

namespace engineering {

struct LinearDamageShares {
    double BeamLS = 0, BeamCP = 0, BeamCC = 0;  // beams in zones 2, 3, 4
    double ColumnLS = 0, ColumnCP = 0, ColumnCC = 0;  // of the storey column shear
    double TopColumnCP = 0, TopColumnCC = 0;    // the top storey's
    double PlasticColumn = 0;    // columns beyond the limit at both ends
    double PlasticColumnCC = 0;  // the collapse share of those
};

// A comparison with the tolerance (or a tenth of it) rounds the share to
// single precision; the life-safety column limits fail at the limit
// itself, the beam limits only above it.
std::int32_t LinearPerformanceLevel(const LinearDamageShares& s, float tolerance);

}  // namespace engineering
