#include "virmon/design/capacity_services.h"

namespace virmon {

void WriteCapacityFiles(std::int32_t) {}
void ReportJointMomentCapacity(std::int32_t, std::int32_t) {}

}  // namespace virmon
