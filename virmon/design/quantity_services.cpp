#include "virmon/design/quantity_services.h"

namespace virmon {

void ReportBeamShearTorsion(std::int32_t, std::int32_t) {}

double RequiredStirrupRatio() { return 0; }

}  // namespace virmon
