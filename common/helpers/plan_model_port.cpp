/*
 * Holds one pointer it does not own; a later registration replaces the earlier one.
 */
#include "common/helpers/plan_model_port.h"

namespace common {

namespace {
PlanModelPort* registered = nullptr;
}

void SetPlanModelPort(PlanModelPort* port) { registered = port; }
PlanModelPort* CurrentPlanModelPort() { return registered; }

}  // namespace common
