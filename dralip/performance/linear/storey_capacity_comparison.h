#pragma once
// The comparison of the existing and the retrofitted building's storey
// capacities: per building block and storey row above the basement, the
// seismic storey shear against the existing building's mechanism capacity
// (the moment capacity of the storey and everything above it over the lever
// arm of the force pattern, times the forces, up to the storey's shear limit)
// and against the retrofitted building's capacity, with a verdict per block.

#include <cstdint>
#include <vector>

namespace dralip::linear {

struct StoreyComparisonResults {
    // The force sums above each printed row, X and Y (index the row).
    std::vector<float> StoreyForceAboveX, StoreyForceAboveY;
    // Per block (index the block): the highest row where the existing and
    // where the retrofitted building falls short; 0 none.
    std::vector<std::int32_t> ExistingShortRow, RetrofitShortRow;
};
extern StoreyComparisonResults StoreyComparison;

// Prints nothing when no beam line has columns at both ends. `mode` is
// passed on and not otherwise used.
void PrintStoreyCapacityComparison(std::int32_t mode);

}  // namespace dralip::linear
