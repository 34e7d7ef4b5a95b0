/*
 * Offsets the shared work polygon in place by moving each corner along the bisector of its two
 * sides. The sign of the outline's area decides which way is outward. The stored extents are not
 * refreshed, and the VectorAngle calls overwrite the last direction kept in Axes.
 */
#include "common/geometry/polygon_offset.h"

#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"

namespace common {

void OffsetPolygon(double distance) {
    if (distance == 0) return;
    WorkPolygonState& w = WorkPolygon;
    const std::int32_t m = w.WorkPolygonCount - 1;
    if (m < 1) return;
    const double kPi = 4 * std::atan(1.0);

    double area = 0;
    for (std::int32_t i = 1; i <= m; ++i) {
        const std::int32_t j = i == m ? 1 : i + 1;
        area += (static_cast<double>(w.WorkPolygonX[i]) * w.WorkPolygonY[j] -
                 static_cast<double>(w.WorkPolygonY[i]) * w.WorkPolygonX[j]) / 2;
    }
    // The area is positive for a counter-clockwise outline. The bisector below then points
    // outward; for a clockwise one it points inward, so the sign is turned.
    const double e = area < 0 ? -distance : distance;

    // The moved points are gathered apart and written back at the end, so
    // that every corner is computed from the outline as it was.
    std::vector<float> mx(static_cast<std::size_t>(m) + 1), my(static_cast<std::size_t>(m) + 1);
    for (std::int32_t i = 1; i <= m; ++i) {
        const std::int32_t p = i == 1 ? m : i - 1;
        const std::int32_t q = i == m ? 1 : i + 1;
        const double xi = w.WorkPolygonX[i], yi = w.WorkPolygonY[i];
        const double a1 = VectorAngle(xi, w.WorkPolygonX[p], yi, w.WorkPolygonY[p]);
        double a2 = VectorAngle(xi, w.WorkPolygonX[q], yi, w.WorkPolygonY[q]);
        // Keeps the sweep from the previous side to the next one counter-clockwise, so the
        // bisector stays on the same side at every corner.
        if (a2 < a1) a2 += 2 * kPi;
        const double b = a1 + (a2 - a1) / 2;
        const double s = std::sin((a2 - a1) / 2);
        // Sides move by e, so the corner moves farther: at a square corner e / sin(135 degrees) =
        // 1.414 e.
        const double len = s != 0 ? e / s : e;
        mx[static_cast<std::size_t>(i)] = static_cast<float>(xi + len * std::cos(b));
        my[static_cast<std::size_t>(i)] = static_cast<float>(yi + len * std::sin(b));
    }
    for (std::int32_t i = 1; i <= m; ++i) {
        w.WorkPolygonX[i] = mx[static_cast<std::size_t>(i)];
        w.WorkPolygonY[i] = my[static_cast<std::size_t>(i)];
    }
    w.WorkPolygonX[w.WorkPolygonCount] = w.WorkPolygonX[1];
    w.WorkPolygonY[w.WorkPolygonCount] = w.WorkPolygonY[1];
}

}  // namespace common
