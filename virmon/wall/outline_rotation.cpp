#include "virmon/wall/outline_rotation.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"

namespace virmon {

namespace {

constexpr double DegreesPerRadian = 57.2957795130823;

// One point turned by `delta` radians about the origin, kept in single
// precision as the tables hold it.
void TurnPoint(float& x, float& y, double delta) {
    const double theta = common::VectorAngle(0, x, 0, y) + delta;
    const double q = static_cast<double>(x) * x + static_cast<double>(y) * y;
    const double r = q > 0 ? std::sqrt(q) : 0;
    x = static_cast<float>(r * std::cos(theta));
    y = static_cast<float>(r * std::sin(theta));
}

}  // namespace

void RotateOutlineByMemberAngle(std::int32_t node, double angle) {
    const auto& nodes = model::Model.NodeTable;
    const double stored = nodes.InRange(node) ? nodes[node].Angle : 0;
    const double delta = (stored - angle) / DegreesPerRadian;
    auto& w = common::WorkPolygon;
    auto& bars = engineering::MemberSection;
    // A turn by nothing leaves every point exactly where it is.
    if (delta != 0) {
        for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) TurnPoint(w.WorkPolygonX[i], w.WorkPolygonY[i], delta);
        for (std::int32_t i = 1; i <= bars.SectionBarCount; ++i)
            TurnPoint(bars.SectionBars[i].X, bars.SectionBars[i].Y, delta);
    }
    if (w.WorkPolygonCount >= 1) {
        w.WorkPolygonX[w.WorkPolygonCount] = w.WorkPolygonX[1];
        w.WorkPolygonY[w.WorkPolygonCount] = w.WorkPolygonY[1];
    }
    common::PolygonExtents();
}

}  // namespace virmon
