/*
 * Both functions report the same registry entry; only the first passes the beam number on, and its
 * mode is ignored.
 */
#include "virmon/design/quantity_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void ReportBeamShearTorsion(std::int32_t beam, std::int32_t) { common::ReachStandIn(common::StandIn::ReportBeamShearTorsion, beam); }

double RequiredStirrupRatio() {
    common::ReachStandIn(common::StandIn::ReportBeamShearTorsion);
    return 0;
}

}  // namespace virmon
