/*
 * Fills the shared work polygon from the project's point list, cuts segments to drawn polygons and
 * measures polygon columns. Loading replaces whatever outline the work polygon held, and the
 * measuring relies on the caller having loaded and turned the right one beforehand.
 */
#include "dralip/plan/outline_points.h"

#include <cmath>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"

namespace dralip {

void LoadElementPolygon(std::int32_t number) {
    common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t i = 1; i <= 50; ++i) w.WorkPolygonX[i] = w.WorkPolygonY[i] = 0;
    w.WorkPolygonCount = 0;
    if (number < 100) return;
    const auto& list = common::PolygonSections.PolygonPointList;
    using List = std::remove_cvref_t<decltype(list)>;
    std::int32_t empty = 0;
    for (long i = 1; i <= List::Upper; ++i) {
        const common::PolygonPoint& p = list[i];
        if (p.Tag == 0) {
            // Empty entries are counted over the whole walk, not in a row; points found in between
            // do not reset the count.
            if (++empty == 52) break;
            continue;
        }
        if (p.Tag != number) continue;
        const std::int32_t k = w.WorkPolygonCount + 1;
        w.WorkPolygonX[k] = p.X;
        w.WorkPolygonY[k] = p.Y;
        w.WorkPolygonCount = k;
    }
    // The closing point is included in the count, so an outline of 4 corners ends with
    // WorkPolygonCount = 5.
    const std::int32_t k = w.WorkPolygonCount + 1;
    w.WorkPolygonX[k] = w.WorkPolygonX[1];
    w.WorkPolygonY[k] = w.WorkPolygonY[1];
    w.WorkPolygonCount = k;
}

// `points` must hold n + 1 entries, the last one repeating the first for a closed polygon. A
// segment with one end inside has a single crossing and is left as it was.
std::int32_t ClipSegmentToPolygon(float& x1, float& y1, float& x2, float& y2, std::span<const gui::PointApi> points,
                                  std::int32_t n) {
    struct Crossing {
        float x = 0, y = 0;
    };
    Crossing found[10];
    int count = 0;
    const float dx = x2 - x1, dy = y2 - y1;
    for (std::int32_t i = 0; i < n && count < 10; ++i) {
        const gui::PointApi& a = points[static_cast<std::size_t>(i)];
        const gui::PointApi& b = points[static_cast<std::size_t>(i + 1)];
        const float ex = static_cast<float>(b.x - a.x), ey = static_cast<float>(b.y - a.y);
        const float den = dx * ey - dy * ex;
        // Parallel to the edge: no single crossing, and the divisions below would fail.
        if (den == 0) continue;
        const float ax = static_cast<float>(a.x) - x1, ay = static_cast<float>(a.y) - y1;
        // t is the position along the segment, s along the edge. Segment (0, 5)-(20, 5) against
        // the edge (15, 0)-(15, 10) gives den = 200, t = 0.75, s = 0.5 and the crossing (15, 5).
        // The half-open ranges give a shared vertex to one edge only.
        const float t = (ax * ey - ay * ex) / den;
        const float s = (ax * dy - ay * dx) / den;
        if (t >= 0 && t < 1 && s >= 0 && s < 1) found[count++] = {x1 + dx * t, y1 + dy * t};
    }
    if (count < 2) return 0;
    const bool byX = std::fabs(x1 - x2) > std::fabs(y1 - y2);
    const auto key = [byX](const Crossing& c) { return byX ? c.x : c.y; };
    for (int i = 0; i < count - 1; ++i)
        for (int j = i + 1; j < count; ++j)
            if (key(found[j]) < key(found[i])) std::swap(found[i], found[j]);
    x1 = found[0].x;
    y1 = found[0].y;
    x2 = found[count - 1].x;
    y2 = found[count - 1].y;
    return 1;
}

void PolygonColumnSize(std::int32_t column, float& across, float& along) {
    model::ColumnEntry& c = model::Model.ColumnTable[column];
    std::int32_t signature = 0;  // the printing program keeps no outline signature
    common::PolygonColumnDirection(c.SizeX, c.SizeY, signature, across, along);
}

}  // namespace dralip
