#include "model/project/storey_live_load.h"

#include "model/project/project_model.h"

namespace model {

double StoreyLiveLoadFactor(std::int32_t s) {
    if (s < 0 || s > decltype(Model.StoreyTable)::UBound()) return 0;
    return Model.StoreyTable[s].LiveLoadFactor;
}

}  // namespace model
