/*
 * Defines a shared counter, initially zero, and a call that leaves it unchanged.
 */
#include "virmon/design/beam_detail_services.h"

namespace virmon {

std::int32_t DeflectionShortCount = 0;

void DrawBeamDetail(std::int32_t, std::int32_t) {}

}  // namespace virmon
