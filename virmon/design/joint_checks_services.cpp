#include "virmon/design/joint_checks_services.h"

namespace virmon {

void JointShearCheck(std::int32_t, std::int32_t&) {}

}  // namespace virmon
