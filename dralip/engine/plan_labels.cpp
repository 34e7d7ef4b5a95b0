#include "dralip/engine/plan_labels.h"

#include <cmath>

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"

namespace dralip {

void DrawTinyText(gui::Picture& scr, std::string_view text, double x, double y, int colour) {
    scr.SetFontName("Calibri");
    scr.SetForeColor(gui::QBColor(colour & 15));
    scr.SetFontSize(5);
    scr.SetFontTransparent(true);
    scr.SetCurrentX(x);
    scr.SetCurrentY(y - 6);
    scr.Print(text);
}

void DrawRotatedLabel(gui::Picture& scr, std::string_view text, double x, double y, double height, long colour,
                      double angle) {
    scr.SetForeColor(colour < 16 ? gui::QBColor(static_cast<int>(colour)) : static_cast<gui::Color>(colour));
    scr.SetFontBold(false);
    gui::LogFont font;
    font.faceName = "ZOV light";
    font.height = rt::CLng(height);
    font.escapement = rt::CLng(angle * 10);
    const auto previous = scr.SelectFont(font);
    const double r = angle / 57.295;
    scr.SetCurrentX(x - std::sin(r) * 0.8 * height);
    scr.SetCurrentY(y - std::cos(r) * 0.8 * height);
    scr.Print(text);
    scr.SelectFont(previous);
}

}  // namespace dralip
