/*
 * Measures the part of a closed outline on one side of an axis-parallel cut. CapacityIteration
 * feeds the shared work polygon to OutlineZone, then refreshes the bar coordinates in CapacityWork
 * along the same axis.
 */
#include "virmon/design/capacity_iteration.h"

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/outline_clipping.h"
#include "virmon/checks/section_moment_capacity.h"

namespace virmon {

void OutlineZone(std::int32_t direction, double cut, const float* x, const float* y, std::size_t n, double& area,
                 double& centroid) {
    // A direction outside 1 to 4 counts as 1, so 0 or 5 keeps X >= cut.
    const int mode = direction < 1 || direction > 4 ? 1 : direction;
    area = 0;
    centroid = 0;
    if (n >= 2) engineering::ClippedSectionArea(mode, cut, x, y, n, area, centroid, engineering::CutPoints::Double);
}

void CapacityIteration(std::int32_t direction, double cut, double& area, double& centroid) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const int mode = direction < 1 || direction > 4 ? 1 : direction;
    const std::int32_t n = w.WorkPolygonCount;
    // Tested while still signed: a negative count cast to size_t would become huge.
    OutlineZone(mode, cut, &w.WorkPolygonX[1], &w.WorkPolygonY[1], n >= 2 ? static_cast<std::size_t>(n) : 0, area,
                centroid);
    const auto& s = engineering::MemberSection;
    for (std::int32_t j = 1; j <= s.SectionBarCount; ++j)
        CapacityWork.BarCoordinate[j] = mode <= 2 ? s.SectionBars[j].X : s.SectionBars[j].Y;
}

}  // namespace virmon
