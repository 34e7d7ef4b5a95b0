#pragma once
// Two more fields of the ".COL" VerticalMemberRecord (records.h): the sums
// of length x thickness of a polygon wall's legs running along x and of
// those running along y (cm²), written before the column run.

#include "model/results/records.h"

namespace model {

struct PolygonLegFields {
    static constexpr R32 PolygonLegAreaX{800};
    static constexpr R32 PolygonLegAreaY{804};
};

}  // namespace model
