#pragma once
// The linear performance report of an existing building: the member
// capacities computed, the balanced-capacity performance printed, the member
// codes of the capacity files loaded into the member tables, then the
// tables of the linear performance assessment in their fixed order.

#include <cstdint>

namespace dralip::linear {

void PrintLinearPerformanceReport();

// The report's mode: 2 for a retrofit project, else 0.
std::int32_t LinearReportMode();

// Registers the report as the chapter "PrintLinearPerformance" and the
// balanced-capacity chapter beside it.
void RegisterLinearPerformanceChapters();

}  // namespace dralip::linear
