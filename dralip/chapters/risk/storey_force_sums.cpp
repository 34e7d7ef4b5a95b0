/*
 * Defines the one table object that the header declares for sharing.
 */
#include "dralip/chapters/risk/storey_force_sums.h"

namespace risk {

StoreyForceTable StoreyForceSums;

}  // namespace risk
