/*
 * Holds the shared work polygon and the routines that turn it, measure it or fill it with a
 * rectangle. CentredRectangle measures its outline itself, while RotatePolygon leaves the extents
 * as they were, so PolygonExtents must follow it before they are read. The turning goes through
 * VectorAngle and so also changes the last direction in Axes.
 */
#include "common/geometry/work_polygon.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace common {

WorkPolygonState WorkPolygon;

void TurnAboutOrigin(double angle, double& x, double& y) {
    if (angle == 0) return;
    const double s = x * x + y * y;
    const double r = s > 0 ? std::sqrt(s) : 0.0;
    // Works in polar form; VectorAngle takes both x values first. The point (1, 0) turned by pi /
    // 2 has r = 1 and goes to (0, 1).
    const double a = VectorAngle(0, x, 0, y) + angle;
    x = r * std::cos(a);
    y = r * std::sin(a);
}

void RotatePolygon(double angle) {
    if (angle == 0) return;
    WorkPolygonState& w = WorkPolygon;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        double x = w.WorkPolygonX[i], y = w.WorkPolygonY[i];
        TurnAboutOrigin(angle, x, y);
        w.WorkPolygonX[i] = static_cast<float>(x);
        w.WorkPolygonY[i] = static_cast<float>(y);
    }
}

void PolygonExtents() { PolygonExtents(WorkPolygon); }

void PolygonExtents(WorkPolygonState& w) {
    w.PolygonMaxX = w.PolygonMaxY = -1000;
    w.PolygonMinX = w.PolygonMinY = 1000;
    double sx = 0, sy = 0;
    // An empty outline leaves here with the starting limits set and its former means unchanged.
    if (w.WorkPolygonCount <= 0) return;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        const float x = w.WorkPolygonX[i], y = w.WorkPolygonY[i];
        if (x > w.PolygonMaxX) w.PolygonMaxX = x;
        if (y > w.PolygonMaxY) w.PolygonMaxY = y;
        if (x < w.PolygonMinX) w.PolygonMinX = x;
        if (y < w.PolygonMinY) w.PolygonMinY = y;
        sx += x;
        sy += y;
    }
    // A 2 by 4 rectangle from CentredRectangle has x values summing to -1 over five points, so the
    // mean X is -1 / 4 = -0.25.
    if (w.WorkPolygonCount >= 2) {
        sx /= w.WorkPolygonCount - 1;
        sy /= w.WorkPolygonCount - 1;
    }
    w.PolygonMeanX = static_cast<float>(sx);
    w.PolygonMeanY = static_cast<float>(sy);
}

void CentredRectangle(double width, double height) { CentredRectangle(WorkPolygon, width, height); }

void CentredRectangle(WorkPolygonState& w, double width, double height) {
    const float x = static_cast<float>(width / 2), y = static_cast<float>(height / 2);
    // The corners run clockwise with y up, which OffsetPolygon allows for by the sign of the area.
    const float xs[6] = {-x, -x, x, x, -x, 0};
    const float ys[6] = {-y, y, y, -y, -y, 0};
    for (int i = 0; i < 6; ++i) {
        w.WorkPolygonX[i + 1] = xs[i];
        w.WorkPolygonY[i + 1] = ys[i];
    }
    w.WorkPolygonCount = 5;
    PolygonExtents(w);
}

}  // namespace common
