#include "virmon/beam/rebar_detail_stand_in.h"

namespace virmon {

void DrawBeamRebarDetail(std::int32_t, std::int32_t) {}

}  // namespace virmon
