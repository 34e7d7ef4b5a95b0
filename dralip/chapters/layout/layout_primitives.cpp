/*
 * Sends plan lines, circles, rectangles and labels to the printer or, as records in tenths of a
 * millimetre, to the graphic page list. Points arrive in page millimetres and get the quarter turn
 * here, just before output, so callers must pass them unturned. A rectangle is worked out from
 * plan measures, kept in LayoutShape and then drawn as four lines.
 */
#include "dralip/chapters/layout/layout_primitives.h"

#include <algorithm>
#include <cmath>

#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/gui/colors.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"

namespace dralip::layout {

// Shared by all rectangles: copy the corners before drawing the next one if they are still needed.
LayoutShapePoints LayoutShape;

namespace {

// The page point of (x, y) on a turned plan.
void Turn(double& x, double& y) {
    if (PlanPage.PlanRotated != 1) return;
    // The old x is kept because it is overwritten before y needs it. With a usable height of 280,
    // point (30, 50) becomes (50, 230).
    const double px = x;
    x = y;
    y = Engine.UsablePageHeight - 20 - px;
}

// Tenths of a millimetre as a 16-bit field; false when out of its range.
bool Tenths(double mm, std::int16_t& out) {
    const double t = std::nearbyint(mm * 10);
    // Written as a negated range test so that a NaN fails too. 12.34 mm is stored as 123; the
    // limit is about 3276 mm either way.
    if (!(t >= -32768 && t <= 32767)) return false;
    out = static_cast<std::int16_t>(t);
    return true;
}

std::uint8_t ByteOf(double v) { return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

}  // namespace

void LayoutLine(double x1, double y1, double x2, double y2, int colour, int style, double width) {
    if (Engine.OutputMode == OutputTextFile) return;
    Turn(x1, y1);
    Turn(x2, y2);
    if (Engine.OutputMode == OutputGraphicFile) {
        LineRecord r;
        if (!Tenths(x1, r.X1) || !Tenths(y1, r.Y1) || !Tenths(x2, r.X2) || !Tenths(y2, r.Y2)) return;
        r.Page = static_cast<std::int16_t>(std::clamp<std::int32_t>(Engine.PageCounter, -32768, 32767));
        r.Colour = ByteOf(colour);
        r.Kind = -1;
        r.Code = CodeLine;
        // The width is stored in tenths, so 2 becomes 20 and anything above 25.5 is held at 255.
        r.Width = ByteOf(width * 10);
        r.Style = static_cast<std::int16_t>(style);
        AppendLineRecord(r);
        return;
    }
    print::Printer& p = print::ProgramPrinter();
    p.SetDrawStyle(std::clamp(style, 0, 6));
    p.SetDrawWidth(std::max(1, static_cast<int>(rt::CLng(width))));
    p.Line(x1, y1, x2, y2, gui::QBColor(colour & 15));
    // The program printer is shared, so style and width go back to their defaults for whoever
    // draws next.
    p.SetDrawStyle(0);
    p.SetDrawWidth(1);
}

void LayoutCircle(double x, double y, double radius, int colour, int fill, double width) {
    if (Engine.OutputMode == OutputTextFile) return;
    Turn(x, y);
    if (Engine.OutputMode == OutputGraphicFile) {
        LineRecord r;
        // The radius takes the place of the second x; it is a length, so it is not turned.
        if (!Tenths(x, r.X1) || !Tenths(y, r.Y1) || !Tenths(radius, r.X2)) return;
        r.Page = static_cast<std::int16_t>(std::clamp<std::int32_t>(Engine.PageCounter, -32768, 32767));
        r.Y2 = 0;
        r.Colour = ByteOf(colour);
        r.Kind = static_cast<std::int16_t>(fill);
        r.Code = CodeCircle;
        r.Width = ByteOf(width * 10);
        r.Style = 0;
        AppendLineRecord(r);
        return;
    }
    print::Printer& p = print::ProgramPrinter();
    p.SetFillStyle(0);
    p.SetDrawWidth(std::max(1, static_cast<int>(rt::CLng(width))));
    p.Circle(x, y, radius, gui::QBColor(colour & 15));
    p.SetDrawWidth(1);
    p.SetFillStyle(1);
}

void LayoutRectangle(double ux, double uy, double x0, double y0, double behind, double ahead, double side1, double side2,
                     int colour, double width) {
    const double S = PlanPage.PlanScale;
    // A positive side lies towards (uy, -ux). With direction (1, 0), scale 10, point (2, 3),
    // behind 20 and side1 30, corner 1 is at (18, 27) mm.
    const auto corner = [&](double along, double side, int k) {
        LayoutShape.X[k] = static_cast<float>(S * (x0 + (along * ux + side * uy) / 100));
        LayoutShape.Y[k] = static_cast<float>(S * (y0 + (along * uy - side * ux) / 100));
    };
    corner(-behind, side1, 1);
    corner(ahead, side1, 2);
    corner(ahead, -side2, 3);
    corner(-behind, -side2, 4);
    // Repeating the first corner lets the loop draw the closing edge like the others.
    LayoutShape.X[5] = LayoutShape.X[1];
    LayoutShape.Y[5] = LayoutShape.Y[1];
    for (int k = 1; k <= 4; ++k)
        LayoutLine(LayoutShape.X[k], LayoutShape.Y[k], LayoutShape.X[k + 1], LayoutShape.Y[k + 1], colour, 0, width);
}

void LayoutLabel(const std::string& text, double x, double y) {
    Turn(x, y);
    PrintSmallTextAt(text, x, y);
}

}  // namespace dralip::layout
