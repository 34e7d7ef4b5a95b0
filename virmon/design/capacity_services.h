#pragma once
// The capacity files and the joint moment-capacity ratios of the
// existing-building capacities; stand-ins of the registry that write nothing
// until built.

#include <cstdint>

namespace virmon {

void WriteCapacityFiles(std::int32_t mode);
// Sets DesignRuns.JointCapacityRatioX / Y (left as they are by the stand-in).
void ReportJointMomentCapacity(std::int32_t a, std::int32_t b);

}  // namespace virmon
