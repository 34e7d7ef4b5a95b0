/*
 * Binds the shared end-depth rule to the run held in BeamRun and to two work records, so both must
 * already describe this beam's run; d1 and d2 are changed in place.
 */
#include "dralip/chapters/member_checks/beam_end_depth.h"

#include "dralip/chapters/member_checks/beam_run.h"
#include "engineering/geometry/beam_end_support_depth.h"
#include "model/results/records.h"

namespace dralip::member_checks {

void BeamEndSupportDepth(std::int32_t beam, double& d1, double& d2) {
    engineering::BeamEndSupportDepth(beam, BeamRun.RunFirstBeam, BeamRun.RunLastBeam, model::WorkBuffers.Beam[0],
                                     model::WorkBuffers.Beam[1], d1, d2, engineering::PrintedEndSupportDepth);
}

}  // namespace dralip::member_checks
