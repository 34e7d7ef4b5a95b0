// Two sketches of the detail picture store drawn by the assessment sheets and
// reports: a column bent in double curvature with a plastic hinge at each
// end, and the infill wall with its openings and diagonal that the wall
// effect control measures.

#include "virmon/report/risk_detail_pictures.h"

#include <cmath>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"

namespace virmon {

namespace {

void Label(gui::Picture& p, double x, double y, gui::Color colour, std::string_view text, bool symbols = false) {
    p.SetFontName(symbols ? "Courier Zov" : "Tahoma");
    p.SetFontBold(true);
    p.SetFontSize(8);
    p.SetForeColor(colour);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
    p.SetFontName("Tahoma");
}

// An arrow head at (x, y) pointing along (dx, dy).
void ArrowHead(gui::Picture& p, double x, double y, double dx, double dy, gui::Color colour) {
    const double len = std::hypot(dx, dy);
    if (len == 0) return;
    const double ux = dx / len, uy = dy / len;
    p.Line(x, y, x - 6 * ux + 3 * uy, y - 6 * uy - 3 * ux, colour);
    p.Line(x, y, x - 6 * ux - 3 * uy, y - 6 * uy + 3 * ux, colour);
}

// A dimension line from (x1, y1) to (x2, y2) with arrow heads at both ends.
void Dimension(gui::Picture& p, double x1, double y1, double x2, double y2, gui::Color colour) {
    p.Line(x1, y1, x2, y2, colour);
    ArrowHead(p, x1, y1, x1 - x2, y1 - y2, colour);
    ArrowHead(p, x2, y2, x2 - x1, y2 - y1, colour);
}

}  // namespace

void DrawPlasticHingeColumn(gui::Picture& p) {
    const gui::Color slab = gui::RGB(140, 140, 140), face = gui::RGB(235, 235, 235), hinge = gui::RGB(255, 0, 0);
    const gui::Color text = gui::RGB(255, 255, 128), measure = gui::RGB(128, 200, 255);
    p.SetBackColor(gui::QBColor(0));
    p.Cls();
    // The two floors the column spans.
    const double top = 42, bottom = 356;
    p.Line(8, 28, 196, top, slab, gui::BoxMode::Filled);
    p.Line(8, bottom, 196, 370, slab, gui::BoxMode::Filled);
    // The column's axis in double curvature: the top end sways by 26 pixels,
    // with zero slope at both ends and the turn at mid-height.
    const auto axisX = [&](double y) {
        const double t = (bottom - y) / (bottom - top);
        return 88 + 26 * (3 * t * t - 2 * t * t * t);
    };
    p.SetDrawWidth(2);
    for (double y = top; y < bottom; y += 2) {
        p.Line(axisX(y) - 12, y, axisX(y + 2) - 12, y + 2, face);
        p.Line(axisX(y) + 12, y, axisX(y + 2) + 12, y + 2, face);
    }
    p.SetDrawWidth(1);
    for (double y = top; y < bottom; y += 6) p.Line(axisX(y), y, axisX(y + 3), y + 3, gui::QBColor(8));
    // A plastic hinge at each end, the plastic-hinge length Lpl beside each.
    const double hingeTop = top + 16, hingeBottom = bottom - 16;
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(hinge);
    p.Circle(axisX(hingeTop), hingeTop, 7, hinge);
    p.Circle(axisX(hingeBottom), hingeBottom, 7, hinge);
    p.SetFillStyle(gui::vbFSTransparent);
    Dimension(p, 150, top, 150, top + 32, measure);
    Dimension(p, 150, bottom - 32, 150, bottom, measure);
    Label(p, 156, top + 10, text, "Lpl");
    Label(p, 156, bottom - 22, text, "Lpl");
    // The plastic moment turning about each hinge.
    for (const double y : {hingeTop, hingeBottom}) {
        const double x = axisX(y);
        p.Circle(x, y, 22, text, 0.6, 2.6);
        ArrowHead(p, x + 22 * std::cos(2.6), y - 22 * std::sin(2.6), -std::sin(2.6), -std::cos(2.6), text);
    }
    Label(p, 44, hingeTop + 4, text, "Mpl");
    Label(p, 34, hingeBottom - 18, text, "Mpl");
    // The plastic rotation at the lower hinge: the chord of the bent
    // column against its end tangent.
    const double xb = axisX(hingeBottom);
    p.Line(xb, hingeBottom, xb, hingeBottom - 90, measure);
    p.Line(xb, hingeBottom, xb + 14, hingeBottom - 90, measure);
    p.Circle(xb, hingeBottom, 70, measure, 1.5708 - 0.153, 1.5708);
    Label(p, xb + 14, hingeBottom - 86, text, "\xE9pl", true);
}

void DrawInfillWallEffect(gui::Picture& p) {
    const gui::Color edge = gui::QBColor(0), wall = gui::RGB(226, 170, 140), hole = gui::RGB(255, 255, 255);
    const gui::Color diagonal = gui::QBColor(1), measure = gui::QBColor(4);
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.Cls();
    // The wall of length L and height H with two openings Bi x Di.
    const double left = 30, top = 20, right = 230, bottom = 160;
    p.Line(left, top, right, bottom, wall, gui::BoxMode::Filled);
    p.Line(left, top, right, bottom, edge, gui::BoxMode::Box);
    const double openings[2][4] = {{55, 40, 95, 100}, {145, 45, 200, 110}};
    for (const auto& o : openings) {
        p.Line(o[0], o[1], o[2], o[3], hole, gui::BoxMode::Filled);
        p.Line(o[0], o[1], o[2], o[3], edge, gui::BoxMode::Box);
    }
    Label(p, 68, 102, measure, "B1");
    Label(p, 97, 62, measure, "D1");
    Label(p, 164, 112, measure, "B2");
    Label(p, 203, 70, measure, "D2");
    // The diagonal Rd from corner to corner.
    p.SetDrawWidth(2);
    p.Line(left, bottom, right, top, diagonal);
    p.SetDrawWidth(1);
    Label(p, 118, 68, diagonal, "Rd");
    // L under the wall, H beside it, the thickness B at its end.
    Dimension(p, left, bottom + 12, right, bottom + 12, measure);
    Label(p, (left + right) / 2 - 3, bottom + 14, measure, "L");
    Dimension(p, left - 14, top, left - 14, bottom, measure);
    Label(p, left - 26, (top + bottom) / 2 - 6, measure, "H");
    p.Line(right + 12, top, right + 22, bottom, wall, gui::BoxMode::Filled);
    p.Line(right + 12, top, right + 22, bottom, edge, gui::BoxMode::Box);
    Dimension(p, right + 12, top - 8, right + 22, top - 8, measure);
    Label(p, right + 13, top - 20 < 0 ? 0 : top - 20, measure, "B");
    // The two conditions and the three areas.
    Label(p, 200, bottom + 34, edge, "Rd/B < 40");
    Label(p, 200, bottom + 50, edge, "Ab/Aw < 0.05");
    Label(p, left, bottom + 34, edge, "Aw = L x H");
    Label(p, left, bottom + 50, edge, "Ab = \xE4(Bi x Di)", true);
    Label(p, left, bottom + 66, edge, "Akn = L x B");
}

}  // namespace virmon
