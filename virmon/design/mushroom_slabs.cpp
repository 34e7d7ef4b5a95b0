// Mushroom-slab strips of the design run. Their strips are designed as the
// beam-table entries above the beam count by the beam run's flexural pass;
// the strip pass of their own (span bars, top bars, support extras and the
// deflection check per strip) is not built yet.

#include "virmon/design/design_passes.h"

namespace virmon {

void DesignMushroomSlabs() {}

}  // namespace virmon
