/*
 * Picks between two constants: storey 2 gives 0.85, storey 3 gives 1.0.
 */
#include "engineering/seismic/force_correction_factor.h"

namespace engineering {

double EurocodeForceCorrection(int32_t heightStorey) { return heightStorey < 3 ? 0.85 : 1.0; }

}  // namespace engineering
