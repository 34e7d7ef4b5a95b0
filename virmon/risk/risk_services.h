#pragma once
// The risky-building report the start-up runs. Until it is built it is a
// stand-in of the registry that counts its runs.

#include <cstdint>

namespace virmon {

extern int32_t RiskyBuildingReportRuns;

void ReportRiskyBuilding();

}  // namespace virmon
