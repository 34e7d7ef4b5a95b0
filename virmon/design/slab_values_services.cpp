/*
 * Stands in for the slab bar choice by returning zeros and reporting itself.
 */
#include "virmon/design/slab_values_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void ChooseBarsForArea(double, double& d, double& s, double, std::int32_t) {
    d = 0;
    s = 0;
    common::ReachStandIn(common::StandIn::ChooseBarsForArea);
}

}  // namespace virmon
