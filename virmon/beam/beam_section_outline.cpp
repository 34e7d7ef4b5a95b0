/*
 * Draws a beam cross-section with its flanges, and for a reinforced one the stirrup and, where c.P
 * is positive, the joint and connecting steel above it. SectionOutlineVertices gives the contour
 * in cm from the top left corner; DrawSectionOutline scales it by s, with the top at pixel row 30.
 * Concrete is painted first because the later lines lie over it, and the picture's pen and fill
 * settings carry over from step to step.
 */
#include "virmon/beam/beam_section_outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "virmon/sheets/fill_brushes.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

using gui::QBColor;

// Walks clockwise on the screen from the top left. Flanges of 50 on both sides, 12 thick without
// offset, on a web 30 wide and 60 deep in all give eight points: (0,0), (130,0), (130,12),
// (80,12), (80,60), (50,60), (50,12), (0,12).
std::vector<OutlinePoint> SectionOutlineVertices(const SectionConcrete& c) {
    std::vector<OutlinePoint> v;
    const double fL = c.fL, fR = c.fR, w = c.w, dh = c.d + c.h;
    if (c.tL > 0 && c.oL > 0) {
        v.push_back({0, c.oL});
        v.push_back({fL, c.oL});
        v.push_back({fL, 0});
    } else {
        v.push_back({0, 0});
    }
    v.push_back({fL + w, 0});
    if (c.tR > 0) {
        if (c.oR == 0) {
            // A flange flush with the top replaces the web corner, keeping the top edge one
            // straight line.
            v.back() = {fL + w + fR, 0};
        } else {
            v.push_back({fL + w, c.oR});
            v.push_back({fL + w + fR, c.oR});
        }
        v.push_back({fL + w + fR, c.oR + c.tR});
        // Needed only where the web reaches below the flange; at equal depth it would repeat the
        // next point.
        if (dh > c.oR + c.tR) v.push_back({fL + w, c.oR + c.tR});
        v.push_back({fL + w, dh});
    } else {
        v.push_back({fL + w, dh});
    }
    v.push_back({fL, dh});
    if (c.tL > 0) {
        if (dh > c.oL + c.tL) v.push_back({fL, c.oL + c.tL});
        v.push_back({0, c.oL + c.tL});
    }
    return v;
}

void DrawSectionOutline(double xs, double s, const SectionConcrete& c, int stirrupDia, bool reinforced) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    const std::vector<OutlinePoint> v = SectionOutlineVertices(c);
    std::vector<gui::PointApi> pts;
    for (const OutlinePoint& q : v)
        pts.push_back({static_cast<int>(std::nearbyint(xs + q.x * s)), static_cast<int>(std::nearbyint(30 + q.y * s))});
    // Concrete: hatched with the concrete pattern through a region where the
    // brushes exist, else solid light grey; outlined in white.
    const int n = static_cast<int>(pts.size());
    std::optional<gui::Region> region;
    if (HaveFillBrushes()) {
        region = gui::Region::Polygon(pts.data(), n, gui::ALTERNATE);
        p->PaintRgn(*region);
    }
    p->SetFillColor(QBColor(7));
    p->SetForeColor(QBColor(15));
    // With a region the fill style is not set here, so the hatch stays visible under the polygon
    // only if the style is already transparent, as this function and DrawBarCircles leave it.
    if (region)
        p->FillRgn(*region, FillBrush(0));
    else
        p->SetFillStyle(gui::vbFSSolid);
    p->Polygon(pts.data(), n);
    p->SetFillStyle(gui::vbFSTransparent);
    p->SetDrawStyle(0);
    if (!reinforced) return;

    p->SetFillColor(QBColor(0));
    p->SetForeColor(QBColor(0));
    const double l = xs + (c.fL + 2) * s, t = 30 + (c.P + 2) * s;
    const double r = xs + (c.fL + c.w - 2) * s, b = 30 + (c.d + c.h - 2) * s;
    // Stirrup diameter in mm to line width in pixels: 8 mm at 3 pixels per cm gives 2, which
    // selects the black line with a blue core.
    const int width = std::max(1, static_cast<int>(std::nearbyint(s * stirrupDia / 10.0)));
    if (width < 2) {
        p->SetDrawWidth(width);
        p->Line(l, t, r, b, QBColor(1), gui::BoxMode::Box);
    } else {
        p->SetDrawWidth(3);
        p->Line(l, t, r, b, QBColor(0), gui::BoxMode::Box);
        p->SetDrawWidth(1);
        p->Line(l, t, r, b, gui::RGB(0, 130, 185), gui::BoxMode::Box);
    }
    p->SetDrawWidth(1);
    if (c.P <= 0) return;
    const double yp = 30 + c.P * s, xa = xs, xb = xs + (c.fL + c.fR + c.w) * s;
    const double xm = std::nearbyint((xa + xb) / 2);
    p->Line(xa, yp, xb + 1, yp, QBColor(0));
    p->Line(xa, yp - 1, xb, yp - 1, QBColor(8));
    double x1 = xm, x2 = xm;
    // On a flanged side the strip starts 10 cm inside the web face, so a web of 30 between two
    // flanges leaves 10 cm; narrower webs get a single line.
    if (c.w >= 30) {
        x1 = c.fL > 0 ? std::nearbyint(xs + (c.fL + 10) * s) : xs;
        x2 = c.fR > 0 ? std::nearbyint(xs + (c.fL + c.w - 10) * s) : std::nearbyint(xs + (c.fL + c.w) * s);
        p->Line(x1, 30, x2, yp, QBColor(8), gui::BoxMode::Filled);
    } else {
        p->Line(xm, 30, xm, yp, QBColor(0));
    }
    if (c.fL > 0) p->Line(x1 - 1, 30, x1 - 1, yp, QBColor(8));
    if (c.fR > 0) p->Line(x2 + 1, 30, x2 + 1, yp, QBColor(15));
    p->SetDrawWidth(2);
    // The legs reach as far below the joint as the joint lies below the top.
    const double foot = yp + c.P * s;
    p->Line(x1 + 4, 34, x1 + 4, foot, QBColor(1));
    p->Line(x2 - 4, 34, x2 - 4, foot, QBColor(1));
    p->Line(x1 + 4, 34, x2 - 4, 34, QBColor(1));
    p->Circle(x1 + 8, 38, 2, QBColor(1));
    p->Circle(x2 - 8, 38, 2, QBColor(1));
    p->SetDrawWidth(1);
}

}  // namespace virmon
