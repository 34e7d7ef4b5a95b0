#include "virmon/design/slab_values_services.h"

namespace virmon {

void BeamRebarShortfallMasks(std::int32_t, std::int32_t& shortMask, std::int32_t& overMask) {
    shortMask = 0;
    overMask = 0;
}

}  // namespace virmon
