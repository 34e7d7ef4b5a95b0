#include "dralip/chapters/seismic/structural_system_checks.h"

namespace dralip::seismic {

StructuralSystemResults StructuralSystemChecks(int) { return {}; }

}  // namespace dralip::seismic
