/*
 * Scans the rows and returns the last that passes: with base level 3.0, a row at 3.4 passes, 3.5
 * fails.
 */
#include "engineering/seismic/seismic_base_row.h"

#include <algorithm>

#include "model/results/seismic_results.h"

namespace engineering {

int SeismicBaseRow(double baseLevel) {
    const auto& sr = model::SeismicResults;
    int row = 0;
    for (int r = 1; r <= std::clamp<int>(sr.DiaphragmCount, 0, model::MaxDiaphragmRows); ++r)
        if (sr.DiaphragmLevel[r] - 0.5 < baseLevel) row = r;
    return row;
}

}  // namespace engineering
