/*
 * Each name in ZOV_COMMAND_STAND_INS becomes a function that forwards its argument to
 * common::ReachStandIn.
 */
#include "virmon/commands/command_services.h"

namespace virmon {

#define ZOV_DEFINE_STAND_IN(Name) \
    void Name(int32_t argument) { common::ReachStandIn(common::StandIn::Name, argument); }
ZOV_COMMAND_STAND_INS(ZOV_DEFINE_STAND_IN)
#undef ZOV_DEFINE_STAND_IN

}  // namespace virmon
