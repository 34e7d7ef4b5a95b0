// Capacity shear of the beams, not built yet: the pass changes nothing.

#include "virmon/design/design_passes.h"

namespace virmon {

void CheckBeamShear(std::int32_t) {}

}  // namespace virmon
