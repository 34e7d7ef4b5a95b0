/*
 * Keeps the top profile of a beam line in the shared BeamDetail and turns stations and depths into
 * pixels for the elevation's polygons and lines. BuildBeamLineProfile fills the profile from the
 * beam table, BeamLineLevel interpolates in it, and the drawing functions add that level to their
 * depths. Scale and origin are not set here, so the caller sets them and builds the profile before
 * it draws. Levels count upward and pixel rows downward, which is why the level comes back
 * negated.
 */
#include "virmon/beam/beam_profile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "virmon/sheets/fill_brushes.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

BeamDetailState BeamDetail;

// An index outside the beam table gives length 0.
double BeamAxisLength(std::int32_t beam) {
    if (!model::Model.BeamTable.InRange(beam)) return 0;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    return std::hypot(x2 - x1, y2 - y1);
}

void BuildBeamLineProfile(std::int32_t first, std::int32_t last) {
    BeamLineProfile p;
    double t = 0;
    // An index outside the table ends the loop, and the profile keeps the beams before it. Beams
    // of 5 m and 4 m give the stations 0, 5, 9.
    for (std::int32_t b = first; b <= last; ++b) {
        if (!model::Model.BeamTable.InRange(b)) break;
        const model::BeamEntry& e = model::Model.BeamTable[b];
        t += BeamAxisLength(b);
        p.Stations.push_back(t);
        p.StartLevels.push_back(e.StartLevel / 100.0);
        p.EndLevels.push_back(e.EndLevel / 100.0);
    }
    // The profile is replaced as a whole, so no stations of the line drawn before remain.
    BeamDetail.Profile = std::move(p);
}

double BeamLineLevel(const BeamLineProfile& p, double s) {
    const int n = p.Count();
    if (n < 1) return 0;
    // A station beyond the last one finds no interval below and stays with the last beam, whose
    // slope is then extended.
    int i = n;
    if (s <= p.Stations[1]) {
        i = 1;
    } else {
        for (int k = 1; k <= n; ++k)
            if (p.Stations[k - 1] <= s && s <= p.Stations[k]) {
                // A station shared by two beams belongs to the earlier one: at a step in the top
                // surface the end level of the left beam counts.
                i = k;
                break;
            }
    }
    // A beam from station 0 to 5 with levels 0 and 0.5 has the level 0.2 at station 2, so -0.2 is
    // returned. A span of 0 would divide by zero.
    const double span = p.Stations[i] - p.Stations[i - 1];
    const double L = span == 0 ? p.StartLevels[i]
                               : p.StartLevels[i] + (p.EndLevels[i] - p.StartLevels[i]) * (s - p.Stations[i - 1]) / span;
    return -L;
}

double BeamLineLevel(double s) { return BeamLineLevel(BeamDetail.Profile, s); }

double LineXAtY(double y, double x1, double y1, double x2, double y2) {
    if (x2 - x1 == 0 || y2 - y1 == 0) return x1;
    return x1 + (y - y1) * (x2 - x1) / (y2 - y1);
}

double LineYAtX(double x, double x1, double y1, double x2, double y2) {
    if (x2 - x1 == 0 || y2 - y1 == 0) return y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

namespace {
void DrawPlainElevationPolygon(gui::Picture& pic, const std::array<gui::PointApi, 4>& P, int kind);
}  // namespace

double DetailX(double s) { return BeamDetail.OriginX + BeamDetail.Scale * s; }
// With OriginY 100, Scale 50 and a top level of 0.2, a depth of 0.5 lies at 100 + 50 × (0.5 - 0.2)
// = 115.
double DetailY(double s, double d) { return BeamDetail.OriginY + BeamDetail.Scale * (d + BeamLineLevel(s)); }

void DrawElevationPolygon(double s1, double d1, double s2, double d2, int kind) {
    gui::Picture* pic = CurrentResultPicture();
    if (!pic) return;
    auto at = [](double s, double d) {
        return gui::PointApi{static_cast<int>(std::nearbyint(DetailX(s))), static_cast<int>(std::nearbyint(DetailY(s, d)))};
    };
    // The corners run round the shape: d1 and d2 at s1, then d2 and d1 at s2. The haunch triangles
    // below rely on this order.
    std::array<gui::PointApi, 4> P = {at(s1, d1), at(s1, d2), at(s2, d2), at(s2, d1)};
    // Cut beams and columns become upright rectangles even under a sloping top: both upper corners
    // take the higher row, both lower corners the lower one.
    if (kind == 2 || kind == 3) {
        const int top = std::min(P[0].y, P[3].y), bottom = std::max(P[1].y, P[2].y);
        P[0].y = P[3].y = top;
        P[1].y = P[2].y = bottom;
    }
    if (HaveFillBrushes()) {
        // Patterned: concrete and haunches in brush 0, a cut carrying beam in
        // brush 1, a column in brush 2, each outlined in its own colour; a
        // haunch at the end support is the triangle P0, P3, P2.
        static constexpr int kOutline[7] = {0, 15, 6, 4, 7, 7, 7};
        static constexpr int kBrush[7] = {0, 0, 1, 2, 0, 0, 0};
        // An unknown kind is drawn as concrete, which also keeps the index inside the two tables.
        const int k = kind >= 1 && kind <= 6 ? kind : 1;
        if (kind == 5) P[1] = P[3];
        const int n = kind == 4 || kind == 5 ? 3 : 4;
        const gui::Region region = gui::Region::Polygon(P.data(), n, gui::ALTERNATE);
        pic->FillRgn(region, FillBrush(kBrush[k]));
        // The outline is drawn with a transparent fill so that it does not cover the pattern just
        // painted.
        pic->SetFillStyle(gui::vbFSTransparent);
        pic->SetForeColor(gui::QBColor(kOutline[k]));
        pic->Polygon(P.data(), n);
    } else {
        DrawPlainElevationPolygon(*pic, P, kind);
    }
    // The picture is shared, so the next drawing starts from a solid black line and a transparent
    // fill.
    pic->SetFillStyle(gui::vbFSTransparent);
    pic->SetDrawStyle(0);
    pic->SetFillColor(gui::QBColor(0));
    pic->SetForeColor(gui::QBColor(0));
}

namespace {

// Without pattern brushes the shape is filled with a solid colour; a haunch
// stays the triangle under the beam's bottom at the support face.
void DrawPlainElevationPolygon(gui::Picture& pic, const std::array<gui::PointApi, 4>& P, int kind) {
    // Solid fills: concrete light grey, carrying beams dark yellow, columns red.
    int fill = 7, outline = 15;
    if (kind == 2) fill = 6, outline = 10;
    if (kind == 3) fill = 4, outline = 12;
    pic.SetFillStyle(gui::vbFSSolid);
    pic.SetFillColor(gui::QBColor(fill));
    pic.SetForeColor(gui::QBColor(outline));
    if (kind == 4 || kind == 5) {
        // The triangle is P0, P1, P2 at the start haunch and P0, P3, P2 at the end haunch, as in
        // the patterned branch.
        const std::array<gui::PointApi, 3> T = {P[0], kind == 4 ? P[1] : P[3], P[2]};
        pic.Polygon(T.data(), 3);
    } else {
        pic.Polygon(P.data(), 4);
    }
}

}  // namespace

void DrawProfileLine(double s1, double d1, double s2, double d2, int colour, int width, int style, int mode) {
    gui::Picture* pic = CurrentResultPicture();
    if (!pic) return;
    if (width > 1) pic->SetDrawWidth(width);
    if (style > 0) pic->SetDrawStyle(style);
    double y1 = 0, y2 = 0;
    // Absolute levels need only the change of sign to run downward; depths get the profile level
    // at their own station, so the line follows the slope of the beam.
    if (mode == 3) {
        y1 = -d1;
        y2 = -d2;
    } else {
        y1 = d1 + BeamLineLevel(s1);
        y2 = d2 + BeamLineLevel(s2);
    }
    const BeamDetailState& b = BeamDetail;
    pic->Line(b.OriginX + b.Scale * s1, b.OriginY + b.Scale * y1, b.OriginX + b.Scale * s2, b.OriginY + b.Scale * y2,
              gui::QBColor(colour));
    if (width > 1) pic->SetDrawWidth(1);
    if (style > 0) pic->SetDrawStyle(0);
}

}  // namespace virmon
