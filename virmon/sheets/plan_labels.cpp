/*
 * Writes text labels at an angle or in a filled box onto the plan picture, a given picture or the
 * current result picture. The angled routines share one font builder and one corner calculation,
 * and each selects its font, draws, then puts the previous font back. The two plan label entries
 * differ only in how they choose colours before handing over to the same drawing helper. Where the
 * host has no picture, the routines that look one up return without drawing.
 */
#include "virmon/sheets/plan_labels.h"

#include <cmath>
#include <optional>

#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

namespace {

using gui::Color;
using gui::RGB;

constexpr double kDegPerRad = 57.2957795130823;
constexpr Color White = RGB(255, 255, 255);

gui::LogFont RotatedFont(double height, double angle, const char* face) {
    gui::LogFont f;
    f.height = rt::CLng(height);
    f.width = 0;
    // Escapement counts tenths of a degree, so 30 degrees becomes 300.
    f.escapement = rt::CLng(angle * 10);
    f.orientation = 0;
    f.weight = 0;
    f.charSet = 0;
    f.faceName = face;
    return f;
}

// The text's top-left corner: 0.8 of the height up from (x, y) along the
// text's up direction.
void ReferencePoint(double x, double y, double height, double angle, double& tx, double& ty) {
    // At 0 degrees a height of 10 moves the corner 8 up, since y grows downwards; at 90 degrees it
    // moves 8 to the left.
    const double a = angle / kDegPerRad;
    const double u = 0.8 * height;
    tx = x - u * std::sin(a);
    ty = y - u * std::cos(a);
}

// Values below 16 are palette numbers; from 16 on the number is itself the colour.
Color ColourValue(int colour) { return colour < 16 ? gui::QBColor(colour) : static_cast<Color>(colour); }

}  // namespace

void DrawBoxedLabel(std::string_view text, double x, double y, double highlight) {
    gui::Picture* p = SheetHost.PlanPicture;
    if (!p) return;
    const double size = SheetHost.AxisTextSize;
    Color box = gui::QBColor(15);
    Color outline = 0;
    if (highlight > 0) {
        box = RGB(255, 238, 238);
        outline = RGB(255, 187, 187);
    }
    // The width is estimated at half the text size per character, not measured: 5 characters at
    // size 9 give 22.5, rounded to the even 22. The box is drawn before the text so that it does
    // not cover it.
    const double w = rt::RoundEven(size * 0.5 * rt::Len(text));
    p->Line(x - 1, y - size, x + w + 3 + highlight, y + 4, box, gui::BoxMode::Filled);
    if (highlight > 0) p->Line(x - 2, y - size - 1, x + w + 4 + highlight, y + 5, outline, gui::BoxMode::Box);
    p->ExtTextOut(rt::CLng(x), rt::CLng(y - size), gui::ETO_OPAQUE, nullptr, text);
}

namespace {

void PlanLabel(gui::Picture& p, std::string_view text, double x, double y, double height, Color fore,
               std::optional<Color> tint, double angle) {
    p.SetForeColor(fore);
    if (p.FontBold()) p.SetFontBold(false);
    const auto kept = p.SelectFont(RotatedFont(height, angle, "ZOV Light"));
    double tx, ty;
    ReferencePoint(x, y, height, angle, tx, ty);
    p.ExtTextOut(rt::CLng(tx), rt::CLng(ty), gui::ETO_OPAQUE, nullptr, text);
    // The tint goes over the black text one unit up and to the left, leaving the black as a
    // shadow. On a white background the second pass is left out and the label stays black.
    if (tint && p.ForeColor() == 0 && p.BackColor() != White) {
        p.SetForeColor(*tint);
        p.ExtTextOut(rt::CLng(tx - 1), rt::CLng(ty - 1), gui::ETO_OPAQUE, nullptr, text);
    }
    p.SelectFont(kept);
}

}  // namespace

void DrawPlanLabel(std::string_view text, double x, double y, double height, int colour, double angle) {
    gui::Picture* p = SheetHost.PlanPicture;
    if (!p) return;
    Color fore = 0, tint = 0;
    // These light colours keep fore at 0, which is what lets PlanLabel apply the tint. In the last
    // branch tint stays 0 and matters only if the colour itself is black.
    if (colour == 15 || colour == 16777215) {
        tint = White;
    } else if (colour == 14) {
        tint = RGB(255, 255, 128);
    } else if (colour == 12) {
        tint = RGB(255, 128, 128);
    } else if (colour == 13) {
        tint = RGB(255, 128, 255);
    } else if (colour == 10) {
        tint = RGB(96, 255, 96);
    } else {
        fore = ColourValue(colour);
    }
    PlanLabel(*p, text, x, y, height, fore, tint, angle);
}

void DrawPlanLabelOn(gui::Picture& picture, std::string_view text, double x, double y, double height, int colour,
                     double angle) {
    Color fore;
    // No tint is passed here, so the text is drawn once, in the chosen colour, whatever the
    // background.
    if (colour == 14) {
        fore = RGB(255, 255, 128);
    } else if (colour == 12) {
        fore = RGB(254, 153, 16);
    } else {
        fore = ColourValue(colour);
    }
    PlanLabel(picture, text, x, y, height, fore, std::nullopt, angle);
}

void DrawAngledText(std::string_view text, double x, double y, double height, int colour, double angle, int face) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    // Text colour and font are restored at the end, but the bold setting changed below stays as
    // this call leaves it.
    const Color keptFore = p->ForeColor();
    p->SetForeColor(ColourValue(colour));
    const char* faceName;
    if (face == 0) {
        faceName = "ZOV light";
        if (p->FontBold()) p->SetFontBold(false);
    } else {
        faceName = "Tahoma";
        if (!p->FontBold()) p->SetFontBold(true);
    }
    const auto kept = p->SelectFont(RotatedFont(height, angle, faceName));
    double tx, ty;
    ReferencePoint(x, y, height, angle, tx, ty);
    // Print starts at the picture's current position, so the corner has to be set first.
    p->SetCurrentX(tx);
    p->SetCurrentY(ty);
    p->Print(text);
    p->SelectFont(kept);
    p->SetForeColor(keptFore);
}

}  // namespace virmon
