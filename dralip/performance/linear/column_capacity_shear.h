#pragma once
// The shear a column must carry when its end moments are limited by
// capacity design: at each end joint the column's own moment capacity,
// unless the columns of the joint are at least 1.2 times as strong as its
// beams, when the column takes its share of the beams' capacities (by the
// earthquake moments of the two columns at the joint), capped at its own.
// A second shear comes from the balanced beam sums of the joints.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::linear {

struct ColumnCapacityShear {
    double Ve = 0;      // t, (M1 + M2) / clear height
    double Second = 0;  // t, from the balanced beam sums over the column height
};

// `column`: the column's ".COL" record; case 1..4 (1, 2 X; 3, 4 Y); mr its
// moment capacity (t·m); ln the clear height and h the height (m). The
// column above and below are read from ".COL". A length of 0 gives a shear
// of 0; a column without a lower joint takes mr at that end for both shears.
ColumnCapacityShear ColumnShearDemandRatio(const model::VerticalMemberRecord& column, std::int32_t earthquakeCase,
                                           double mr, double ln, double h);

}  // namespace dralip::linear
