// Lines, boxes, circles and small labels on report pages.

#include "dralip/engine/page_primitives.h"

#include <cmath>
#include <string>

#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "platform/gui/colors.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"

namespace dralip {

namespace {

// The edges count as on the page.
bool OnPage(double x, double y) {
    return x >= 0 && x <= Engine.PageWidthMm && y >= 0 && y <= Engine.UsablePageHeight;
}

// Page records hold whole tenths of a millimetre: 12.5 mm becomes 125.
std::int16_t Tenths(double mm) { return rt::CInt(mm * 10); }

}  // namespace

void PrintLineSegment(double x1, double y1, double x2, double y2, int colour, int kind, double width, int style) {
    if (Engine.OutputMode == OutputTextFile) return;
    if (Engine.OutputMode == OutputGraphicFile) {
        // A segment with either end off the page is dropped whole, not clipped. A picture
        // placement passes 0, 0 as its second point, so only its corner decides.
        if (!OnPage(x1, y1) || !OnPage(x2, y2)) return;
        LineRecord r;
        r.Page = rt::CInt(Engine.PageCounter);
        r.X1 = Tenths(x1);
        r.Y1 = Tenths(y1);
        r.X2 = Tenths(x2);
        r.Y2 = Tenths(y2);
        r.Colour = rt::CByte(colour);
        r.Kind = rt::CInt(kind);
        // In the page file any kind other than -1, -2 and -3 becomes a filled box, kind 0
        // included, while the printer branch draws nothing for 0.
        r.Code = kind == -1 ? CodeLine : kind == -2 ? CodeBox : kind == -3 ? CodePicture : CodeFilledBox;
        r.Width = rt::CByte(width * 10);
        r.Style = rt::CInt(style);
        AppendLineRecord(r);
        return;
    }
    print::Printer& p = print::ProgramPrinter();
    // A picture placement draws nothing here: its style is a picture number,
    // no line style of the printer.
    if (style > 0 && kind != -3) p.SetDrawStyle(style);
    const double ox = Engine.PageOffsetX, oy = Engine.PageOffsetY;
    // Only the low four bits choose the colour, so 17 draws as 1; the page file record keeps the
    // number as passed.
    const gui::Color c = gui::QBColor(colour & 15);
    if (kind == -1) p.Line(x1 + ox, y1 + oy, x2 + ox, y2 + oy, c, print::LineShape::Line);
    else if (kind == -2) p.Line(x1 + ox, y1 + oy, x2 + ox, y2 + oy, c, print::LineShape::Box);
    else if (kind > 0) p.Line(x1 + ox, y1 + oy, x2 + ox, y2 + oy, c, print::LineShape::FilledBox);
    // The printer object is shared, so the line style goes back to solid or it would carry over
    // into later drawing.
    p.SetDrawStyle(0);
}

void PrintCircle(double x, double y, double r, int colour, int fill, double width, int style) {
    if (Engine.OutputMode == OutputTextFile) return;
    if (Engine.OutputMode == OutputGraphicFile) {
        // Only the centre is tested, so a circle near the edge may reach past it.
        if (!OnPage(x, y)) return;
        LineRecord rec;
        rec.Page = rt::CInt(Engine.PageCounter);
        rec.X1 = Tenths(x);
        rec.Y1 = Tenths(y);
        // A circle has no second point, so X2 carries the radius and Y2 stays 0.
        rec.X2 = Tenths(r);
        rec.Y2 = 0;
        rec.Colour = rt::CByte(colour);
        rec.Kind = rt::CInt(fill);
        rec.Code = CodeCircle;
        rec.Width = rt::CByte(width * 10);
        rec.Style = rt::CInt(style);
        AppendLineRecord(rec);
        return;
    }
    print::Printer& p = print::ProgramPrinter();
    if (style > 0) p.SetDrawStyle(style);
    // Fill style 0 is solid and 1 transparent; the latter is restored at the end, so later shapes
    // are not filled.
    if (fill < 0) p.SetFillStyle(0);
    else p.SetForeColor(gui::QBColor(fill & 15));
    // Rounded to whole dots and never below one: 0.3 rounds to 0 and is drawn as 1.
    p.SetDrawWidth(std::max(1, static_cast<int>(rt::CLng(width))));
    p.Circle(x + Engine.PageOffsetX, y + Engine.PageOffsetY, r, gui::QBColor(colour & 15));
    p.SetDrawWidth(1);
    p.SetFillStyle(1);
}

void PrintSmallTextAt(std::string_view text, double x, double y) {
    if (Engine.OutputMode == OutputTextFile) return;
    if (Engine.OutputMode == OutputGraphicFile) {
        // Keeps the tenths within a 16-bit integer, whose highest value is 32767: up to 3000 mm
        // passes. Unlike lines and circles, a label outside the page edges is still recorded.
        if (std::fabs(x) * 10 > 30000 || std::fabs(y) * 10 > 30000) return;
        TextRecord r;
        r.Page = rt::CInt(Engine.PageCounter);
        r.Text = std::string(text);
        r.X = Tenths(x);
        r.Y = Tenths(y - 2);
        r.Size = 5;
        r.Font = 0;
        AppendTextRecord(std::move(r));
        return;
    }
    print::Printer& p = print::ProgramPrinter();
    p.SetFontName("Calibri");
    p.SetFontSize(5);
    p.SetCurrentX(x + Engine.PageOffsetX);
    p.SetCurrentY(y - 2 + Engine.PageOffsetY);
    p.Print(text);
    // Name and character set return to the report font. The size stays at 5, which PrintLine
    // corrects by comparing the current size with the one it is given.
    p.SetFontName(Engine.PrinterFontName);
    p.SetFontCharset(Engine.PrinterFontCharset);
}

}  // namespace dralip
