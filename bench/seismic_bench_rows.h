#pragma once
// The storey rows of the seismic benchmarks: rows 1..n stacked one on the
// other, one storey row per storey up to 99 storeys (the rest share the top
// storey), with weights, forces and displacements growing upwards.

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

inline void SeismicBenchRows(long n) {
    model::SeismicResultsState& s = model::SeismicResults;
    s = model::SeismicResultsState{};
    s.DiaphragmCount = static_cast<std::int32_t>(n);
    model::Model.StoreyCount = 99;
    for (long k = 0; k <= 99; ++k) model::Model.StoreyTable[k].Level = 3.0f * static_cast<float>(k);
    for (long r = 1; r <= n; ++r) {
        s.DiaphragmStorey[r] = static_cast<int>(std::min(r, 99L));
        s.DiaphragmLevel[r] = 3.0 * static_cast<double>(r);
        s.DiaphragmLinkA[r] = static_cast<int>(r - 1);
        s.DiaphragmLinkB[r] = static_cast<int>(r + 1);
        s.WeightG[r] = 100;
        s.WeightQ[r] = 20;
        s.ModalForceX[r] = s.CodeForceX[r] = s.DesignForceX[r] = 1;
        s.ModalForceY[r] = s.CodeForceY[r] = s.DesignForceY[r] = 1;
        for (int c = 1; c <= 4; ++c) s.SeismicDisp[c][r] = 0.001 * static_cast<double>(r);
    }
}
