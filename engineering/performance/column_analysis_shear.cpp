/*
 * Limits a column's shear by the analysis shear of one direction.
 */
#include "engineering/performance/column_analysis_shear.h"

#include <algorithm>
#include <cmath>

namespace engineering {

double ColumnAnalysisShearOf(const ColumnAnalysisShearInput& in) {
    const double gravity = in.Dead + in.LiveFactor * in.Live;
    const double Va = std::abs(gravity + in.R * in.Sign * in.Seismic);
    // The whole Va can be the smaller: gravity 10 with an earthquake term of −12 gives 4 with half
    // of it and 2 with all.
    if (in.Wall) return std::min(std::abs(gravity + in.R * in.Sign * in.Seismic / 2), Va);
    return std::min(in.CapacityShear, Va);
}

}  // namespace engineering
