#pragma once
// The storey moments a column line's capacity is spread by: at each storey
// row, the row's height above the row below it (its level when it has none)
// times the storey force of the row plus those of the rows reached from it
// through the links to the row above. The walk ends at a row without a row
// above (0), after a row that links to itself, on coming back to the row it
// started from, or after as many steps as there are rows; a row that links
// to itself adds its own force once.

#include <cstdint>
#include <span>
#include <vector>

namespace model {
struct SeismicResultsState;
}

namespace engineering {

// A storey row: its level (m), the rows below and above it (0 none) and its
// storey forces (t).
struct StoreyRowForces {
    double Level = 0;
    std::int32_t Below = 0, Above = 0;
    double ForceX = 0, ForceY = 0;
};

// Both directions' storey moments by row, 0..row count (row 0 is 0).
struct StoreyRowMoments {
    std::vector<double> X, Y;
};

// The storey rows of the seismic results, 0..their row count (row 0 zeros).
std::vector<StoreyRowForces> StoreyRowsOf(const model::SeismicResultsState& results);

// rows: rows 0..count, row 0 not read.
StoreyRowMoments StoreyRowMomentsOf(std::span<const StoreyRowForces> rows);

}  // namespace engineering
