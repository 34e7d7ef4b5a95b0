#include "virmon/sheets/polygon_fills.h"

#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {

namespace {

using gui::Color;
using gui::RGB;

constexpr Color Black = 0;
constexpr Color White = RGB(255, 255, 255);

gui::Color ColourArg(std::int32_t v, bool standardBelow16) {
    return standardBelow16 ? gui::QBColor(v) : static_cast<Color>(v);
}

void DrawScreenPolygon(gui::Picture& p, std::int32_t count) {
    if (count <= 0) return;
    if (count > static_cast<std::int32_t>(Sheets.ScreenPoints.size())) rt::Raise(rt::ErrSubscript);
    p.Polygon(Sheets.ScreenPoints.begin(), count);
}

}  // namespace

void FillPlanPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill) {
    gui::Picture* pp = SheetHost.PlanPicture;
    if (!pp) return;
    gui::Picture& p = *pp;
    const double s = SheetHost.PlanScale;
    Color fillColour = fill > 15 ? static_cast<Color>(fill) : gui::QBColor(fill);
    Color foreground = ColourArg(fore, fore < 16);
    Color o = 0;
    const bool same = fill == fore;

    if (fore == 1 && SheetHost.StoreySelection == -1) {
        foreground = RGB(0, 0, 192);
    } else {
        // Colours by fill code: fill colour, foreground and second outline.
        auto sameOr = [&](Color c, Color otherFore, Color otherO) {
            fillColour = c;
            foreground = same ? c : otherFore;
            o = same ? 0 : otherO;
        };
        switch (fill) {
            case 4: fillColour = RGB(146, 50, 3); foreground = Black; o = RGB(221, 74, 4); break;
            case 6: sameOr(RGB(157, 166, 111), Black, RGB(233, 233, 233)); break;
            case 8: sameOr(RGB(128, 128, 128), Black, RGB(176, 176, 176)); break;
            case 9: sameOr(RGB(195, 195, 195), Black, RGB(233, 233, 233)); break;
            case 12:
                fillColour = RGB(250, 95, 20);
                foreground = s >= 20 ? Black : RGB(187, 64, 4);
                o = s >= 20 ? RGB(253, 179, 142) : 0;
                break;
            case 13:
                fillColour = RGB(242, 142, 200);
                foreground = s >= 30 ? Black : White;
                o = s >= 30 ? RGB(255, 206, 232) : 0;
                break;
            case 14:
                fillColour = RGB(252, 243, 186);
                foreground = s >= 30 ? Black : White;
                o = s >= 30 ? White : 0;
                break;
            case 16: sameOr(RGB(125, 152, 134), Black, 0); break;
            case 17: sameOr(RGB(161, 195, 172), Black, 0); break;
            case 18: sameOr(RGB(159, 174, 187), RGB(219, 225, 230), 0); break;
            case 19: {
                fillColour = RGB(137, 156, 171);
                const Color c = same ? RGB(137, 156, 171) : RGB(194, 203, 211);
                foreground = s >= 30 ? Black : c;
                o = s >= 30 ? c : 0;
                break;
            }
            case 20: sameOr(RGB(205, 213, 220), Black, 0); break;
            case 21: sameOr(RGB(179, 243, 243), Black, 0); break;
            case 22: sameOr(RGB(206, 223, 213), Black, 0); break;
            case 23: sameOr(RGB(121, 159, 166), Black, 0); break;
            case 24:
                fillColour = SheetHost.PlanFillSwitch != 0 ? RGB(37, 221, 254) : RGB(161, 255, 255);
                foreground = s >= 30 ? Black : White;
                o = s >= 30 ? White : 0;
                break;
            case 25: fillColour = RGB(255, 180, 130); break;
            case 26: fillColour = RGB(255, 157, 91); break;
            case 27: fillColour = RGB(109, 75, 61); foreground = Black; o = RGB(166, 117, 96); break;
            case 28: fillColour = RGB(255, 152, 83); break;
            default: break;
        }
        // A zoomed-out plan drops the double outline of these codes.
        if ((fill == 6 || fill == 8 || fill == 9) && s < 5) {
            foreground = o != 0 ? o : Black;
            o = 0;
        }
    }
    p.SetFillColor(fillColour);
    if (fore == 11) {
        p.SetDrawStyle(gui::vbDot);
        foreground = RGB(208, 208, 208);
    }
    p.SetForeColor(foreground);
    if (o > 0) {
        p.SetDrawWidth(3);
        p.SetFillStyle(gui::vbFSTransparent);
        DrawScreenPolygon(p, count);
        p.SetDrawWidth(1);
        p.SetForeColor(o);
    } else if (s < 10) {
        p.SetForeColor(p.FillColor());
    }
    p.SetFillStyle(gui::vbFSSolid);
    DrawScreenPolygon(p, count);
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetDrawStyle(gui::vbSolid);
    p.SetFillColor(Black);
    p.SetForeColor(Black);
}

void FillResultPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill) {
    gui::Picture* pp = CurrentResultPicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    p.SetFillStyle(gui::vbFSSolid);
    p.SetForeColor(ColourArg(fore, fore < 16));
    p.SetFillColor(ColourArg(fill, fill < 16));
    if (fore == 12 && fill == 12) {
        p.SetForeColor(RGB(255, 128, 128));
    } else if (fore == 15 && fill == 9) {
        p.SetForeColor(RGB(176, 176, 255));
    } else if (fore == 15 && fill == 6) {
        p.SetForeColor(RGB(208, 208, 0));
    } else if (fore == 9 && fill == 1) {
        p.SetForeColor(RGB(128, 64, 64));
        p.SetFillColor(RGB(48, 48, 48));
    }
    DrawScreenPolygon(p, count);
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(Black);
    p.SetForeColor(Black);
    p.SetDrawStyle(gui::vbSolid);
}

}  // namespace virmon
