/*
 * Gives continuous footings an empty design step, so calling it changes nothing.
 */
#include "virmon/design/foundation_run_services.h"

namespace virmon {

void DesignContinuousFooting(std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace virmon
