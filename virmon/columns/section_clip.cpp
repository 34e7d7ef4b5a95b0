/*
 * Copies the shared work polygon, whose points count from 1, into vectors counting from 0 and has
 * the engineering routine of the same name clip them.
 */
#include "virmon/columns/section_clip.h"

#include <vector>

#include "common/geometry/work_polygon.h"
#include "engineering/design/outline_clipping.h"

namespace virmon {

void ClipSectionOutline(int kind, double cut, std::int32_t& count, double& area, double& centroid) {
    count = 0;
    area = 0;
    centroid = 0;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const int n = w.WorkPolygonCount;
    if (n < 3 || kind < 1 || kind > 4) return;
    std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        x[static_cast<std::size_t>(i - 1)] = w.WorkPolygonX[i];
        y[static_cast<std::size_t>(i - 1)] = w.WorkPolygonY[i];
    }
    const engineering::ClippedOutline c = engineering::ClipSectionOutline(kind, cut, x, y);
    // Fewer than two points count as nothing left, so all three results keep the zeros set on
    // entry.
    if (c.PointCount < 2) return;
    count = c.PointCount;
    area = c.Area;
    centroid = c.Centroid;
}

}  // namespace virmon
