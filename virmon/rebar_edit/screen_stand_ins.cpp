/*
 * Defines a body for each name in the header's three lists, so a call reaches common::ReachStandIn
 * with that name. The lists are empty now, so no function results.
 */
#include "virmon/rebar_edit/screen_stand_ins.h"

#include "virmon/commands/command_services.h"

namespace virmon {

#define ZOV_DEFINE_SCREEN_MEMBER(Name) \
    void Name(std::int32_t argument) { common::ReachStandIn(common::StandIn::Name, argument); }
#define ZOV_DEFINE_SCREEN_ROUTINE(Name) \
    void Name() { common::ReachStandIn(common::StandIn::Name); }
#define ZOV_DEFINE_SCREEN_SAVE(Name)      \
    std::int32_t Name() {                 \
        common::ReachStandIn(common::StandIn::Name); \
        return 1;                         \
    }
// A listed name must also exist in common::StandIn, or the expansion does not compile.
ZOV_SCREEN_MEMBER_STAND_INS(ZOV_DEFINE_SCREEN_MEMBER)
ZOV_SCREEN_ROUTINE_STAND_INS(ZOV_DEFINE_SCREEN_ROUTINE)
ZOV_SCREEN_SAVE_STAND_INS(ZOV_DEFINE_SCREEN_SAVE)
#undef ZOV_DEFINE_SCREEN_MEMBER
#undef ZOV_DEFINE_SCREEN_ROUTINE
#undef ZOV_DEFINE_SCREEN_SAVE

}  // namespace virmon
