/*
 * Finds the beam's two end points from axis crossings, then takes the arc routine's angle or the
 * chord's slope.
 */
#include "engineering/joints/beam_plan_direction.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace engineering {

double BeamPlanDirection(const model::BeamEntry& e, ArcTangentAngle arc) {
    const common::AxisPoint p1 = common::AxisCrossing(e.LineAxis, e.StartAxis);
    const common::AxisPoint p2 = common::AxisCrossing(e.LineAxis, e.EndAxis);
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    if (e.V16 != 0) {
        double rise = e.V16 / 1000.0;
        if (e.LineAxis < 2000) rise = -rise;
        double tx = 0, ty = 0;
        return arc(x1, y1, x2, y2, rise, tx, ty);
    }
    // Avoids dividing by zero; atan ignores which end comes first, so swapping the ends gives the
    // same angle.
    if (x2 == x1) return 2 * std::atan(1.0);
    return std::atan((y2 - y1) / (x2 - x1));
}

}  // namespace engineering
