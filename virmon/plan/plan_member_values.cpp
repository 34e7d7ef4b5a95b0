/*
 * Defines the one PlanMembers object that the plan's field accessors reach into.
 */
#include "virmon/plan/plan_member_values.h"

namespace virmon {

PlanMemberValueState PlanMembers;

}  // namespace virmon
