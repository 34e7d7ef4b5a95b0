/*
 * Turns a pair of colour codes into pens and brushes and draws the polygon held in
 * Sheets.ScreenPoints. For the plan, PlanColoursOf chooses the colours from the codes, the plan
 * scale and the storey selection, SetUpPlanPolygon applies them and may draw a wide outline at
 * once, and the public routine adds the closing pass and resets the picture. Result pictures take
 * a shorter path with their own special pairs. The points must be filled before any of these
 * calls, and without a picture nothing happens.
 */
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

// The line width is not reset: it stays at 1 after a double outline and otherwise as the caller
// left it.
void ResetPlanPolygonState(gui::Picture& p) {
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetDrawStyle(gui::vbSolid);
    p.SetFillColor(Black);
    p.SetForeColor(Black);
}

// The colours of a plan polygon: its fill, its outline and, for the codes
// with a double outline, the second (inner) outline drawn over a wide one.
struct PlanPolygonColours {
    Color fill = 0, fore = 0, second = 0;
};

PlanPolygonColours PlanColoursOf(std::int32_t fore, std::int32_t fill) {
    const double s = SheetHost.PlanScale;
    PlanPolygonColours c;
    c.fill = fill > 15 ? static_cast<Color>(fill) : gui::QBColor(fill);
    c.fore = ColourArg(fore, fore < 16);
    // This compares the codes, not the colours they lead to.
    const bool same = fill == fore;

    if (fore == 1 && SheetHost.StoreySelection == -1) {
        // This case bypasses the whole table of fill codes, so the fill keeps its plain colour and
        // there is no second outline.
        c.fore = RGB(0, 0, 192);
    } else {
        // Colours by fill code: fill colour, foreground and second outline.
        auto sameOr = [&](Color k, Color otherFore, Color otherO) {
            // Equal codes make the outline melt into the fill: fill 8 with fore 8 gives grey for
            // both and no second colour, while fill 8 with fore 0 gives a black outline and a
            // light grey inner one.
            c.fill = k;
            c.fore = same ? k : otherFore;
            c.second = same ? 0 : otherO;
        };
        switch (fill) {
            case 4: c.fill = RGB(146, 50, 3); c.fore = Black; c.second = RGB(221, 74, 4); break;
            case 6: sameOr(RGB(157, 166, 111), Black, RGB(233, 233, 233)); break;
            case 8: sameOr(RGB(128, 128, 128), Black, RGB(176, 176, 176)); break;
            case 9: sameOr(RGB(195, 195, 195), Black, RGB(233, 233, 233)); break;
            case 12:
                c.fill = RGB(250, 95, 20);
                // s is in pixels per metre; the double outline of this code appears from 20 up,
                // that of codes 13, 14, 19 and 24 from 30.
                c.fore = s >= 20 ? Black : RGB(187, 64, 4);
                c.second = s >= 20 ? RGB(253, 179, 142) : 0;
                break;
            case 13:
                c.fill = RGB(242, 142, 200);
                c.fore = s >= 30 ? Black : White;
                c.second = s >= 30 ? RGB(255, 206, 232) : 0;
                break;
            case 14:
                c.fill = RGB(252, 243, 186);
                c.fore = s >= 30 ? Black : White;
                c.second = s >= 30 ? White : 0;
                break;
            case 16: sameOr(RGB(125, 152, 134), Black, 0); break;
            case 17: sameOr(RGB(161, 195, 172), Black, 0); break;
            case 18: sameOr(RGB(159, 174, 187), RGB(219, 225, 230), 0); break;
            case 19: {
                c.fill = RGB(137, 156, 171);
                const Color edge = same ? RGB(137, 156, 171) : RGB(194, 203, 211);
                c.fore = s >= 30 ? Black : edge;
                c.second = s >= 30 ? edge : 0;
                break;
            }
            case 20: sameOr(RGB(205, 213, 220), Black, 0); break;
            case 21: sameOr(RGB(179, 243, 243), Black, 0); break;
            case 22: sameOr(RGB(206, 223, 213), Black, 0); break;
            case 23: sameOr(RGB(121, 159, 166), Black, 0); break;
            case 24:
                c.fill = SheetHost.PlanFillSwitch != 0 ? RGB(37, 221, 254) : RGB(161, 255, 255);
                c.fore = s >= 30 ? Black : White;
                c.second = s >= 30 ? White : 0;
                break;
            case 25: c.fill = RGB(255, 180, 130); break;
            case 26: c.fill = RGB(255, 157, 91); break;
            case 27: c.fill = RGB(109, 75, 61); c.fore = Black; c.second = RGB(166, 117, 96); break;
            case 28: c.fill = RGB(255, 152, 83); break;
            default: break;
        }
        // A zoomed-out plan drops the double outline of these codes.
        if ((fill == 6 || fill == 8 || fill == 9) && s < 5) {
            c.fore = c.second != 0 ? c.second : Black;
            // Clearing the second colour makes SetUpPlanPolygon skip the wide outline and, at this
            // scale, use the fill colour as its pen.
            c.second = 0;
        }
    }
    // This comes last so that it overrides the outline colour of every branch above.
    if (fore == 11) c.fore = RGB(208, 208, 208);
    return c;
}

// The pens of a plan polygon: its fill colour, the dotted line of code 11,
// and for a code with a second colour the three-pixel outer outline drawn
// first, that colour then being the pen of the closing outline.
void SetUpPlanPolygon(gui::Picture& p, std::int32_t count, std::int32_t fore, const PlanPolygonColours& c) {
    p.SetFillColor(c.fill);
    if (fore == 11) p.SetDrawStyle(gui::vbDot);
    p.SetForeColor(c.fore);
    // Zero stands for no second outline, so black cannot serve as a second colour.
    if (c.second > 0) {
        p.SetDrawWidth(3);
        // The wide pass must not paint the area. The one-pixel closing outline then runs along its
        // middle and leaves a rim on either side: fill 4 shows RGB(221, 74, 4) between black.
        p.SetFillStyle(gui::vbFSTransparent);
        DrawScreenPolygon(p, count);
        p.SetDrawWidth(1);
        p.SetForeColor(c.second);
    } else if (SheetHost.PlanScale < 10) {
        // Below 10 pixels per metre a single outline is drawn in the fill colour and so
        // disappears.
        p.SetForeColor(c.fill);
    }
}

}  // namespace

void FillPlanPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill) {
    gui::Picture* pp = SheetHost.PlanPicture;
    if (!pp) return;
    gui::Picture& p = *pp;
    SetUpPlanPolygon(p, count, fore, PlanColoursOf(fore, fill));
    // This has to follow SetUpPlanPolygon, which leaves the style transparent after a double
    // outline.
    p.SetFillStyle(gui::vbFSSolid);
    DrawScreenPolygon(p, count);
    ResetPlanPolygonState(p);
}

void DrawPlanPolygonWideOutlines(std::int32_t count, std::int32_t fore, std::int32_t fill) {
    gui::Picture* pp = SheetHost.PlanPicture;
    if (!pp) return;
    gui::Picture& p = *pp;
    // For a code with a second colour the wide outline is drawn inside this call, and the width is
    // 1 afterwards. The test below therefore only passes for single outlines with a wide pen set
    // by the caller.
    SetUpPlanPolygon(p, count, fore, PlanColoursOf(fore, fill));
    // The closing outline reaches past the polygon only when wider than a pixel.
    p.SetFillStyle(gui::vbFSTransparent);
    if (p.DrawWidth() > 1) DrawScreenPolygon(p, count);
    ResetPlanPolygonState(p);
}

void FillResultPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill) {
    gui::Picture* pp = CurrentResultPicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    p.SetFillStyle(gui::vbFSSolid);
    p.SetForeColor(ColourArg(fore, fore < 16));
    p.SetFillColor(ColourArg(fill, fill < 16));
    // The pairs are matched on the codes and replace colours set just above, so they must come
    // after those calls. Only the pair 9 and 1 changes the fill too.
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
    // The picture is left with a transparent style, black colours and solid lines, as after the
    // plan routines.
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(Black);
    p.SetForeColor(Black);
    p.SetDrawStyle(gui::vbSolid);
}

}  // namespace virmon
