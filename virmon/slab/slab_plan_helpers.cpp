/*
 * Converts plan positions to pixels, fills polygons on the current result picture and turns line
 * directions into one half circle. FillRotatedRect writes its corners into Sheets.ScreenPoints and
 * hands them to FillSlabPolygon, which reads that shared buffer, so whatever stood in its first
 * five points is lost. The two angle routines share Upright and differ in the signs of the
 * differences they pass to it.
 */
#include "virmon/slab/slab_plan_helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {

namespace {

gui::Color Code(std::int32_t c) { return c < 16 ? gui::QBColor(c) : gui::Color(static_cast<std::uint32_t>(c)); }

// The quadrant rule of the two angle routines for dx and dy as they give them.
float Upright(double dx, double dy, double& x1, double& y1, double& x2, double& y2, double& radians,
              double& degrees) {
    // The angle is first taken without signs and then moved to its quadrant: dx = -1, dy = 1 gives
    // 45, then 135, which the turn below makes 315. A vertical line skips the division and ends at
    // 90 or 270.
    double angle = dx == 0 ? 90 : std::fabs(std::atan(dy / dx)) * 180 / 3.14159;
    if (dx < 0 && dy >= 0) angle = 180 - angle;
    else if (dx <= 0 && dy <= 0) angle = angle + 180;
    else if (dx > 0 && dy < 0) angle = 360 - angle;
    double working = angle;
    if (angle > 105 && angle < 285) {
        working = rt::Int(angle + 180);
        angle += 180;
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Just the radians use the reduced value: a direction of 200 is returned as 380 degrees, while
    // working goes from 380 to 20.
    if (working > 360) working -= 360;
    degrees = angle;
    radians = working * 3.14159 / 180;
    return static_cast<float>(angle);
}

}  // namespace

void FillSlabPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || count < 1) return;
    p->SetFillStyle(0);
    p->SetFillColor(Code(fill));
    p->SetForeColor(Code(fore));
    if (fore == 11) p->SetDrawStyle(2);
    p->Polygon(Sheets.ScreenPoints.begin(), std::min<std::int32_t>(count, 5001));
    p->SetFillStyle(1);
    p->SetFillColor(gui::QBColor(0));
    p->SetForeColor(gui::QBColor(0));
    p->SetDrawStyle(0);
}

void FillRotatedRect(double u, double v, double x0, double y0, double a, double b, double c, double d,
                     std::int32_t fill) {
    const double s = SheetHost.PlanScale;
    const double local[4][2] = {{-a, -c}, {b, -c}, {b, d}, {-a, d}};
    std::int32_t x[4], y[4];
    for (int k = 0; k < 4; ++k) {
        const double l1 = local[k][0], l2 = local[k][1];
        x[k] = static_cast<std::int32_t>(rt::Int((x0 + (l1 * u - l2 * v) / 100) * s));
        y[k] = static_cast<std::int32_t>(rt::Int((y0 + (l1 * v + l2 * u) / 100) * s));
    }
    auto all = [&](auto test) {
        for (int k = 0; k < 4; ++k)
            if (!test(k)) return false;
        return true;
    };
    const std::int32_t W = MainState.ScreenWidthPx, H = MainState.ScreenHeightPx;
    // The shape is dropped only when all four corners lie beyond the same side, so one that spans
    // the screen without a corner on it is still filled.
    if (all([&](int k) { return x[k] > W; }) || all([&](int k) { return x[k] < 0; }) ||
        all([&](int k) { return y[k] > H; }) || all([&](int k) { return y[k] < 0; }))
        return;
    for (int k = 0; k < 4; ++k) Sheets.ScreenPoints[k] = {x[k], y[k]};
    Sheets.ScreenPoints[4] = Sheets.ScreenPoints[0];
    FillSlabPolygon(5, 0, fill);
}

float LineAngleUpright(double& x1, double& y1, double& x2, double& y2, double& radians, double& degrees) {
    return Upright(x1 - x2, y2 - y1, x1, y1, x2, y2, radians, degrees);
}

float BarLineAngle(double& x1, double& y1, double& x2, double& y2, double& radians, double& degrees) {
    return Upright(x2 - x1, y1 - y2, x1, y1, x2, y2, radians, degrees);
}

}  // namespace virmon
