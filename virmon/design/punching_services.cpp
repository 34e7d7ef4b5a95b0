#include "virmon/design/punching_services.h"

namespace virmon {

void DrawColumnPunchingSheet(std::int32_t& result) { result = 0; }

void DrawFootingPunchingCheck(std::int32_t, std::int32_t, std::int32_t& result, std::int32_t) { result = 0; }

}  // namespace virmon
