#include "virmon/design/quantity_services.h"

namespace virmon {

void ReportBeamShearTorsion(std::int32_t, std::int32_t) {}

}  // namespace virmon
