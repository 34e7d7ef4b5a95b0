/*
 * Passes the run on to the engineering routine with the viewer's settings; the two depths are
 * changed in place through their references, while the hanger flags come back in the returned
 * struct.
 */
#include "virmon/beam/beam_end_support_depth.h"

#include "engineering/geometry/beam_end_support_depth.h"

namespace virmon {

EndSupportDepth BeamEndSupportDepth(std::int32_t beam, std::int32_t first, std::int32_t last,
                                    const model::BeamRecord& f, const model::BeamRecord& l, double& leftDepth,
                                    double& rightDepth) {
    EndSupportDepth out;
    out.HangerFlags = engineering::BeamEndSupportDepth(beam, first, last, f, l, leftDepth, rightDepth,
                                                       engineering::ViewerEndSupportDepth);
    return out;
}

}  // namespace virmon
