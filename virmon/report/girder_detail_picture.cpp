#include "virmon/report/girder_detail_picture.h"

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"

namespace virmon {

namespace {

void Label(gui::Picture& p, double x, double y, gui::Color c, const char* text) {
    p.SetForeColor(c);
    p.SetFontBold(true);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
}

}  // namespace

void DrawLatticeGirder(gui::Picture& p) {
    const gui::Color bar = gui::QBColor(1), diagonal = gui::QBColor(4), concrete = gui::RGB(200, 200, 200);
    const gui::Color edge = gui::QBColor(0), note = gui::QBColor(8);
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.Cls();
    p.SetDrawWidth(1);
    // Elevation: the bottom bars in the panel's concrete strip, the top bar
    // (its diameter written above it, right of the middle) and the diagonals
    // between them every 40 pixels.
    constexpr int left = 40, right = 490, top = 30, bottom = 150;
    p.Line(left - 20, bottom - 8, right + 10, bottom + 14, concrete, gui::BoxMode::Filled);
    p.Line(left - 20, bottom - 8, right + 10, bottom + 14, edge, gui::BoxMode::Box);
    p.SetDrawWidth(3);
    p.Line(left, top, right, top, bar);
    p.Line(left - 10, bottom, right + 5, bottom, bar);
    p.SetDrawWidth(2);
    for (int x = left; x + 40 <= right; x += 40) {
        p.Line(x, top, x + 20, bottom, diagonal);
        p.Line(x + 20, bottom, x + 40, top, diagonal);
    }
    // H between the bars' axes, on the left.
    p.SetDrawWidth(1);
    p.Line(18, top, 18, bottom, note);
    p.Line(12, top, 24, top, note);
    p.Line(12, bottom, 24, bottom, note);
    Label(p, 4, (top + bottom) / 2 - 8, edge, "H");
    // Cross-section: the top bar over the two bottom bars.
    constexpr int cx = 256, cy = 230, half = 60, height = 110;
    p.Line(cx - half - 30, cy + height - 10, cx + half + 30, cy + height + 14, concrete, gui::BoxMode::Filled);
    p.Line(cx - half - 30, cy + height - 10, cx + half + 30, cy + height + 14, edge, gui::BoxMode::Box);
    p.SetDrawWidth(2);
    p.Line(cx, cy, cx - half, cy + height, diagonal);
    p.Line(cx, cy, cx + half, cy + height, diagonal);
    p.SetDrawWidth(1);
    for (const int x : {cx, cx - half, cx + half}) {
        const int y = x == cx ? cy : cy + height;
        p.SetFillStyle(0);
        p.SetFillColor(bar);
        p.Circle(x, y, 6, bar);
    }
    p.SetFillStyle(1);
}

}  // namespace virmon
