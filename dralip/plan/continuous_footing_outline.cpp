/*
 * Derives a continuous footing's rectangle by crossing four lines, two faces parallel to its axis
 * and two ends square to it, and stores the corners in the shared work polygon. A separate helper
 * drops a perpendicular on a line.
 */
#include "dralip/plan/continuous_footing_outline.h"

#include <cmath>

#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"

namespace dralip {

void AxisCornerPoints(std::int32_t footing) {
    common::WorkPolygonState& w = common::WorkPolygon;
    const model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[footing];
    // Footing width B, own axis, start and end crossing axes, extensions (cm),
    // offset code (mm).
    const std::int32_t width = f.V4, axis = f.V5, startAxis = f.V6, endAxis = f.V7;
    const double startExt = f.V8, endExt = f.V9;
    const std::int32_t code = f.V10;
    // Axis numbers up to 1000 count as not set; leaving here keeps them out of the axis lookups
    // below.
    if (axis <= 1000 || startAxis <= 1000 || endAxis <= 1000) {
        w.WorkPolygonCount = 0;
        return;
    }
    const double p1x = common::AxisCrossX(axis, startAxis), p1y = common::AxisCrossY(axis, startAxis);
    const double p2x = common::AxisCrossX(axis, endAxis), p2y = common::AxisCrossY(axis, endAxis);
    double f1 = 0, f2 = 0;
    model::FaceOffsets(width, code, f1, f2);
    const common::LineValue along = common::AxisLine(axis);
    // The two faces lie on opposite sides of the axis, hence the opposite signs.
    const common::LineValue face1 = common::ParallelLine(along, -f1);
    const common::LineValue face2 = common::ParallelLine(along, f2);
    // Extensions are in cm and line shifts in metres: a start extension of 120 moves the line by
    // -1.2.
    const common::LineValue start = common::ParallelLine(common::SquareLineThrough(along, p1x, p1y), -startExt / 100);
    const common::LineValue end = common::ParallelLine(common::SquareLineThrough(along, p2x, p2y), endExt / 100);
    // The pairs run round the rectangle; another order could make the outline cross itself.
    const common::LineValue* corners[4][2] = {{&face1, &start}, {&face2, &start}, {&face2, &end}, {&face1, &end}};
    for (int k = 0; k < 4; ++k) {
        double x = 0, y = 0;
        if (!common::CrossLines(*corners[k][0], *corners[k][1], x, y)) x = y = 0;
        w.WorkPolygonX[k + 1] = static_cast<float>(x);
        w.WorkPolygonY[k + 1] = static_cast<float>(y);
    }
    w.WorkPolygonX[5] = w.WorkPolygonX[1];
    w.WorkPolygonY[5] = w.WorkPolygonY[1];
    w.WorkPolygonCount = 5;
}

double LineIntersectionParam(double x1, double y1, double x2, double y2, double& px, double& py) {
    // The projection overwrites px and py, so the starting point is kept for the distance. For the
    // line (0, 0) to (10, 0), the point (3, 4) moves to (3, 0) and 4 is returned.
    const double ox = px, oy = py;
    common::ProjectPointOnLine(x1, y1, x2, y2, px, py);
    return std::hypot(px - ox, py - oy);
}

}  // namespace dralip
