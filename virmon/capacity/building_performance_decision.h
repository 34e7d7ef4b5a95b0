#pragma once
// The building performance section of the capacity ratio run: the
// building's performance level (immediate occupancy, life safety, collapse
// prevention, collapse) decided once from the worst storey and case of each
// damage share, its reason, verdict and sufficiency lines, the storey table
// of the members that do not satisfy life safety, and the level recorded as
// the viewer's level text and as the performance code in ".SMX".

namespace virmon {

class ReportLines;

// The level 1..4 the shares of CapacityRatios give with the tolerance t
// (the options' damage share tolerance, model::OptionsState::DamageShareTolerance).
int DecidePerformanceLevel(double t);

void ReportBuildingPerformance(ReportLines& out);

}  // namespace virmon
