#pragma once
// The opening of the existing-building capacity report in the main
// window's report list: the caption and title, the code chapter of a
// masonry building, the assessment parameters the capacities were worked
// out with, the existing materials, the performance-level lines of a
// nonlinear run, the coring rule of the knowledge level and the shear
// distribution of a mixed building; then the capacity schedules and the
// joint table staged in the hidden list.

#include <cstdint>

namespace virmon {

// mode: 0 the designed bars, 1 the existing bars, 2 a retrofit project.
void ReportCapacityHeading(std::int32_t mode);
// The beam chains' capacity schedule, then the staged joint table moved
// into the report list.
void ReportBeamCapacitySchedule(std::int32_t mode);
// The percentage of exceedance in 50 years that the design spectrum
// multiplier m stands for: "2", "10" or "50".
const char* ExceedancePercent(float m);
// The number of cores of the medium (factor below 1) or comprehensive
// knowledge level for a building of `storeys` storeys and plan area sum S.
std::int32_t CoreCount(double S, double factor, std::int32_t storeys);

}  // namespace virmon
