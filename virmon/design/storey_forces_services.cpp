#include "virmon/design/storey_forces_services.h"

namespace virmon {

double MemberDirectionFactor(std::int32_t) { return 0; }

}  // namespace virmon
