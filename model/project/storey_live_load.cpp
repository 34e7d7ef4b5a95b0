/*
 * Looks up a storey's live-load factor with a range check and uses it to weight a result row.
 */
#include "model/project/storey_live_load.h"

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace model {

double StoreyLiveLoadFactor(std::int32_t s) {
    if (s < 0 || s > decltype(Model.StoreyTable)::UBound()) return 0;
    return Model.StoreyTable[s].LiveLoadFactor;
}

double SeismicRowWeight(long r) {
    const SeismicResultsState& s = SeismicResults;
    // With G 100, Q 50 and a factor of 0.3 the row weighs 115; a storey outside the table leaves G
    // alone.
    return s.WeightG[r] + StoreyLiveLoadFactor(s.DiaphragmStorey[r]) * s.WeightQ[r];
}

}  // namespace model
