/*
 * Makes the given beam the whole chain and returns zero values throughout.
 */
#include "virmon/design/seismic_report_services.h"

#include "virmon/design/beam_line.h"

namespace virmon {

BeamCapacityValues BeamCapacity(std::int32_t beam, std::int32_t) {
    BeamLine.ChainFirst = BeamLine.ChainLast = beam;
    return {};
}

}  // namespace virmon
