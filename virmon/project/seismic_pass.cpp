/*
 * Defines the shared diaphragm block state; its pass changes nothing.
 */
#include "virmon/project/seismic_pass.h"

namespace virmon {

DiaphragmBlockState DiaphragmBlocks;

void DiaphragmBlockPass() {}

}  // namespace virmon
