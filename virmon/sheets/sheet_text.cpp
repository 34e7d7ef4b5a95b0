/*
 * Writes texts on the sheet, plan and tool pictures and stores labels for later drawing. Most
 * public writers only choose a target and a font and hand them to PlainWriter or ArialWriter,
 * which skip a null target, set the font and place the text above the given point. TextOutFont and
 * DrawNumberText instead turn a column and row into pixels, and the print writers set the current
 * position before they print. AddDiagramLabel draws nothing and only appends to the list in
 * Sheets. Font settings persist on a picture, so a setting a writer leaves alone comes from
 * whoever drew there before.
 */
#include "virmon/sheets/sheet_text.h"

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {

namespace {

constexpr int TurkishCharset = 162;

// Unchanged keeps whatever weight the picture has; OnThenOff always ends with bold off, even if it
// was on before the call.
enum class Bold { Unchanged, OnThenOff };

struct WriterFont {
    const char* name;
    double size;
    // When false the character set is left as it is, not reset.
    bool turkish;       // set character set 162
    double up;          // pixels from the point to the text's top
    Bold bold = Bold::Unchanged;
};

// The screen-scale rule: the larger size on a 96 dots-per-inch screen.
double ScaleRule(double large, double small) { return SheetHost.ScreenScale == 1.0f ? large : small; }

// True while EnglishFlag is 0; read at each call, so a language change takes effect with the next
// text.
bool TurkishTexts() { return common::Language.EnglishFlag == 0; }

void DrawAt(gui::Picture& p, std::string_view text, double x, double top) {
    p.ExtTextOut(rt::CLng(x), rt::CLng(top), gui::ETO_OPAQUE, nullptr, text);
}

// Shared body of the fixed-style writers. A null picture is allowed and draws nothing. The top is
// y minus f.up: DrawSmallText at y = 100 writes from 93.
void PlainWriter(gui::Picture* p, std::string_view text, double x, double y, int colour, const WriterFont& f) {
    if (!p) return;
    p->SetFontName(f.name);
    p->SetForeColor(gui::QBColor(colour));
    p->SetFontSize(f.size);
    if (f.turkish) p->SetFontCharset(TurkishCharset);
    if (f.bold == Bold::OnThenOff) p->SetFontBold(true);
    DrawAt(*p, text, x, y - f.up);
    if (f.bold == Bold::OnThenOff) p->SetFontBold(false);
}

// Tests only the anchor point, not the extent of the text, with the limits themselves counted as
// inside. The left limit is a parameter because symbols may start up to 20 pixels before the edge
// while Arial texts may not.
bool InsideDrawArea(double x, double y, double left) {
    return !(x < left || x > SheetHost.DrawAreaWidth || y < 0 || y > SheetHost.DrawAreaHeight);
}

// Differs from PlainWriter in lifting the text by its own font size. Only bold = 1 switches bold
// on and afterwards off; other values leave the picture's weight alone.
void ArialWriter(gui::Picture* p, std::string_view text, double x, double y, int colour, double size, int bold,
                 bool turkish) {
    if (!p) return;
    p->SetFontName("Arial");
    p->SetForeColor(gui::QBColor(colour));
    p->SetFontSize(size);
    if (turkish) p->SetFontCharset(TurkishCharset);
    if (bold == 1) p->SetFontBold(true);
    DrawAt(*p, text, x, y - size);
    if (bold == 1) p->SetFontBold(false);
}

}  // namespace

void DrawTinyText(std::string_view text, double x, double y, int colour) {
    PlainWriter(SheetHost.PlanPicture, text, x, y, colour, {"Tahoma", 5, false, 6});
}

void DrawBoldLabel(std::string_view text, double x, double y, int colour) {
    PlainWriter(SheetHost.PlanPicture, text, x, y, colour, {"Arial", 8, TurkishTexts(), 10, Bold::OnThenOff});
}

void DrawSmallText(std::string_view text, double x, double y, int colour) {
    PlainWriter(CurrentResultPicture(), text, x, y, colour, {"Tahoma", ScaleRule(7, 6), true, 7});
}

void DrawSmallTextOn(gui::Picture& picture, std::string_view text, double x, double y, int colour) {
    PlainWriter(&picture, text, x, y, colour, {"Tahoma", ScaleRule(7, 6), true, 7});
}

void DrawCourierText(std::string_view text, double x, double y, int colour) {
    PlainWriter(CurrentResultPicture(), text, x, y, colour, {"Courier ZOV", ScaleRule(9, 8), true, 8});
}

void DrawScaledText(std::string_view text, double x, double y, int colour) {
    // The point size is divided by the screen scale but the lift is not: DetailScale 100 with
    // ScreenScale 1.25 gives 6.4 points, still 8 pixels up. This keeps the text about the same
    // height in pixels on denser screens.
    const double b = SheetHost.DetailScale >= 100 ? 8 : 7;
    PlainWriter(CurrentResultPicture(), text, x, y, colour,
                {"Tahoma", b / static_cast<double>(SheetHost.ScreenScale), true, b});
}

void DrawSymbolText(std::string_view text, double x, double y, int colour, double size) {
    if (!InsideDrawArea(x, y, -20)) return;
    PlainWriter(CurrentResultPicture(), text, x, y, colour, {"ZOV light", size, true, size});
}

void DrawArialText(std::string_view text, double x, double y, int colour, double size, int bold) {
    if (!InsideDrawArea(x, y, 0)) return;
    ArialWriter(CurrentResultPicture(), text, x, y, colour, size, bold, true);
}

// Draws on the given picture without the drawing-area test of DrawArialText and without setting
// the character set.
void DrawArialTextOn(gui::Picture& picture, std::string_view text, double x, double y, int colour, double size,
                     int bold) {
    ArialWriter(&picture, text, x, y, colour, size, bold, false);
}

void DrawTool1Text(std::string_view text, double x, double y, int colour) {
    PlainWriter(SheetHost.Tool1Picture, text, x, y, colour, {"Tahoma", ScaleRule(7, 6), false, 7});
}

void DrawTool6Text(std::string_view text, double x, double y, int colour) {
    PlainWriter(SheetHost.Tool6Picture, text, x, y, colour, {"Tahoma", ScaleRule(7, 6), false, 7});
}

// Decodes face and weight from mode, then writes on the character grid in the picture's present
// foreground colour. Column 5, row 3 gives x = 30 and top = 28.
void TextOutFont(std::string_view text, double column, double row, std::int32_t& mode) {
    gui::Picture* p = CurrentResultPicture();
    double size = ScaleRule(9, 7);
    const char* face;
    // The higher range is tested first, and what remains in mode is the bold flag: 5 becomes
    // Tahoma with 1, 3 becomes "Courier Zov" with 1. This happens before the null test, so the
    // caller's variable changes even when nothing is drawn, and it must be set again before a
    // further call that wants the same face.
    if (mode > 3) {
        mode -= 4;
        face = "Tahoma";
        size = 8;
    } else if (mode > 1) {
        mode -= 2;
        face = "Courier Zov";
    } else {
        face = "Microsoft Sans Serif";
        size = 8;
    }
    if (!p) return;
    p->SetFontName(face);
    p->SetFontSize(size);
    // Sets the character set only for Turkish texts and only if it differs; with English texts the
    // picture keeps the one it has.
    if (p->FontCharset() != TurkishCharset && TurkishTexts()) p->SetFontCharset(TurkishCharset);
    const bool bold = mode == 1;
    if (bold) p->SetFontBold(true);
    DrawAt(*p, text, 8 * column - 10, 16 * row - 20);
    if (bold) p->SetFontBold(false);
}

// Builds a number pattern from width and decimals, then shifts the result right to align it. The
// sign of decimals is dropped in the caller's variable even if there is no picture.
void DrawNumberText(double value, double column, double row, std::int32_t width, std::int32_t& decimals) {
    if (decimals < 0) decimals = -decimals;
    // A field too narrow for its decimals gets no optional digits.
    const long hashes = width - decimals - 1;
    // Width 8 with 2 decimals gives five optional digits, "#####0.00". The 0 before the point
    // keeps a leading zero for values below 1.
    const std::string pattern = rt::String(hashes > 0 ? hashes : 0, '#') + "0." + rt::String(decimals, '0');
    const std::string text = common::FormatNum(value, pattern);
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->SetFontName("Courier Zov");
    p->SetFontSize(ScaleRule(10, 8));
    // Each unused character moves the start by 10 * 0.8 = 8 pixels, one grid column: a text of 4
    // characters in a field of 8 starts 32 pixels further right. The top is 2 pixels higher than
    // TextOutFont uses for the same row.
    const double x = (8 * column - 10) + (width - rt::Len(text)) * 10 * 0.8;
    DrawAt(*p, text, x, 16 * row - 22);
}

void PrintOnPicture(std::string_view text) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->SetFontName("Microsoft Sans Serif");
    p->SetFontSize(10);
    p->SetForeColor(gui::RGB(240, 66, 74));
    // Print starts at the current position, so this must be set before it; the title always goes
    // to (20, 3).
    p->SetCurrentX(20);
    p->SetCurrentY(3);
    p->SetFontBold(true);
    p->Print(text);
    p->SetFontSize(8);
    p->SetFontBold(false);
}

namespace {

// Body of the two tool-window writers. It sets the Turkish character set in either language and
// places the top 8 pixels above y at both font sizes.
void FormPrint(gui::Picture& p, std::string_view text, double x, double y, int colour, const char* face) {
    p.SetFontName(face);
    p.SetFontCharset(TurkishCharset);
    p.SetForeColor(gui::QBColor(colour));
    p.SetFontSize(ScaleRule(8, 6));
    p.SetFontBold(true);
    p.SetCurrentX(x);
    p.SetCurrentY(y - 8);
    p.Print(text);
}

}  // namespace

void Tool3Text(std::string_view text, double x, double y, int colour) {
    if (SheetHost.Tool3Surface) FormPrint(*SheetHost.Tool3Surface, text, x, y, colour, "Tahoma");
}

// Flag 1 selects "Courier Zov"; other values give Tahoma.
void ToolFormText(std::string_view text, double x, double y, int colour, gui::Form& form, int flag) {
    FormPrint(form.Surface(), text, x, y, colour, flag == 1 ? "Courier Zov" : "Tahoma");
}

void AddDiagramLabel(std::string_view text, double x, double y, double colour, double size) {
    SheetState& s = Sheets;
    // A full list drops the label silently. The last one accepted comes at a count of 4999 and
    // fills element 5000, the table's upper bound.
    if (s.DiagramLabelCount >= DiagramLabelLimit) return;
    DiagramLabel& l = s.DiagramLabels[s.DiagramLabelCount + 1];
    // Brings the text to the 15-character field of DiagramLabel.
    l.LabelText = common::PadRight(text, 15);
    l.LabelX = rt::CLng(x);
    l.LabelY = rt::CLng(y);
    l.LabelColour = rt::CLng(colour);
    l.LabelSize = rt::CLng(size);
    // Counted only after its fields are filled, so elements 1 to DiagramLabelCount are complete
    // labels.
    ++s.DiagramLabelCount;
}

}  // namespace virmon
