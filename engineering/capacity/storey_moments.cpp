/*
 * Copies the seismic results into linked storey rows and works out each row's moment as its height
 * times the force gathered upwards from it. Both functions leave row 0 as an empty slot, so a link
 * can be used directly as an index while 0 means no row.
 */
#include "engineering/capacity/storey_moments.h"

#include <algorithm>

#include "model/results/seismic_results.h"

namespace engineering {

std::vector<StoreyRowForces> StoreyRowsOf(const model::SeismicResultsState& s) {
    const std::int32_t count = s.DiaphragmCount;
    std::vector<StoreyRowForces> rows(static_cast<std::size_t>(std::max(count, 0)) + 1);
    for (std::int32_t i = 1; i <= count; ++i) {
        StoreyRowForces& row = rows[static_cast<std::size_t>(i)];
        row.Level = s.DiaphragmLevel[i];
        row.Below = s.DiaphragmLinkA[i];
        row.Above = s.DiaphragmLinkB[i];
        row.ForceX = s.DesignForceX[i];
        row.ForceY = s.DesignForceY[i];
    }
    return rows;
}

StoreyRowMoments StoreyRowMomentsOf(std::span<const StoreyRowForces> rows) {
    const std::int32_t count = std::max<std::int32_t>(static_cast<std::int32_t>(rows.size()) - 1, 0);
    StoreyRowMoments m;
    m.X.assign(static_cast<std::size_t>(count) + 1, 0.0);
    m.Y = m.X;
    const auto at = [&](std::int32_t r) -> const StoreyRowForces& { return rows[static_cast<std::size_t>(r)]; };
    for (std::int32_t i = 1; i <= count; ++i) {
        const StoreyRowForces& row = at(i);
        const double h = row.Below >= 1 && row.Below <= count ? row.Level - at(row.Below).Level : row.Level;
        double fx = row.ForceX, fy = row.ForceY;
        std::int32_t j = row.Above;
        // Forces of 10, 20 and 30 t on rows linked 1 to 2 to 3 give row 1, 3 m high, 60 · 3 = 180
        // t·m. The step limit ends loops that never come back to row i, such as 1, 2, 3, 2.
        for (std::int32_t steps = 0; j >= 1 && j <= count && j != i && steps < count; ++steps) {
            fx += at(j).ForceX;
            fy += at(j).ForceY;
            if (at(j).Above == j) break;
            j = at(j).Above;
        }
        m.X[static_cast<std::size_t>(i)] = h * fx;
        m.Y[static_cast<std::size_t>(i)] = h * fy;
    }
    return m;
}

}  // namespace engineering
