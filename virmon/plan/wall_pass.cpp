/*
 * Paints the walls of one storey as bands on the plan picture. A wall's end points are axis
 * crossings turned into whole pixels; its offset and thickness give two face distances, and the
 * quad between the faces is painted in layers, later ones on top.
 */
#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"

using namespace model;

namespace virmon {

using namespace planfields;

namespace {

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }
std::int32_t Floor(double v) { return static_cast<std::int32_t>(std::floor(v)); }

}  // namespace

void DrawPlanWalls(std::int32_t storey) {
    gui::Picture* pp = PlanPicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const double s = PlanScale();
    const double pw = PlanPicWidth(), ph = PlanPicHeight();
    for (std::int32_t i = 1; i <= 10001; ++i) {
        // The first wall with axis 0 ends the list, whichever storey is asked for.
        const std::int32_t axis = WallAxis(i);
        if (axis == 0) break;
        if (WallStorey(i) != storey) continue;
        const double x1 = Nearest(ToPixelX(common::AxisCrossX(axis, WallStartAxis(i))));
        const double y1 = Nearest(ToPixelY(common::AxisCrossY(axis, WallStartAxis(i))));
        const double x2 = Nearest(ToPixelX(common::AxisCrossX(axis, WallEndAxis(i))));
        const double y2 = Nearest(ToPixelY(common::AxisCrossY(axis, WallEndAxis(i))));
        // A wall is dropped when both ends lie beyond the same edge, so one that spans the picture
        // with both ends outside is still drawn.
        if ((x1 > pw && x2 > pw) || (x1 < 0 && x2 < 0) || (y1 > ph && y2 > ph) || (y1 < 0 && y2 < 0)) continue;
        const double e = WallOffset(i), t = WallThickness(i);
        std::int32_t a, b;
        // With s 100, t 20 and e 50, b is 5 and a is 15, together the full 20 pixels; with e 0
        // both are 10. A negative e measures a instead.
        if (e > 0) {
            b = Floor(s * e / 1000);
            a = Floor((t - e / 10) * s / 100);
        } else if (e == 0) {
            a = b = Floor(s * t / 200);
        } else {
            a = Floor(s * -e / 1000);
            b = Floor((t + e / 10) * s / 100);
        }
        // Takes one pixel off both faces; a face of 0 or 1 pixel ends at 0, not below.
        a = std::max(a, 1) - 1;
        b = std::max(b, 1) - 1;
        std::int32_t left = a, right = b;
        if (axis / 1000 != 1) std::swap(left, right);
        const double th = common::VectorAngle(x1, x2, y1, y2);
        // 1.57 and 4.712 are about a quarter and three quarters of a turn, so the two faces fall
        // on opposite sides of the axis.
        const std::int32_t lx = Nearest(left * std::cos(th + 1.57)), ly = Nearest(left * std::sin(th + 1.57));
        const std::int32_t rx = Nearest(right * std::cos(th + 4.712)), ry = Nearest(right * std::sin(th + 4.712));
        const std::int32_t ex = Nearest(-2 * std::cos(th)), ey = Nearest(-2 * std::sin(th));
        const gui::PointApi q[4] = {{static_cast<std::int32_t>(x1) + lx - ex, static_cast<std::int32_t>(y1) + ly - ey},
                                    {static_cast<std::int32_t>(x1) + rx - ex, static_cast<std::int32_t>(y1) + ry - ey},
                                    {static_cast<std::int32_t>(x2) + rx + ex, static_cast<std::int32_t>(y2) + ry + ey},
                                    {static_cast<std::int32_t>(x2) + lx + ex, static_cast<std::int32_t>(y2) + ly + ey}};
        p.SetFillStyle(0);
        p.SetFillColor(gui::RGB(43, 149, 227));
        if (s > 50) {
            p.SetForeColor(0);
            // The wide dark pen goes first and leaves a rim around the thin outline drawn over it;
            // the width must be back at 1 by then.
            p.SetDrawWidth(3);
            p.Polygon(q, 4);
            p.SetDrawWidth(1);
        }
        p.SetForeColor(gui::RGB(215, 231, 255));
        p.Polygon(q, 4);
        p.SetFillStyle(7);
        p.SetFillColor(gui::RGB(255, 255, 255));
        p.Polygon(q, 4);
    }
}

}  // namespace virmon
