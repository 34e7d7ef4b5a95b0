/*
 * Draws the column section of the rebar editor: concrete, ties, axes, bars and the diameter
 * legend. DrawColumnBars handles sections given by the work polygon, and DrawCircularColumnSection
 * handles round ones with a scale of its own. The order of drawing is the order of overlap, so
 * later parts cover earlier ones. Some steps also leave results in ColumnEditor: the view, the
 * start points of the ties, the tie-bar segments, the tie-bar counts and the edge-end flags.
 * DrawTies must run before DrawTieBars, which takes the hoop's corners from the recorded start
 * points.
 */
#include "virmon/rebar_edit/bar_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_ties.h"
#include "virmon/column_results/tie_segments.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/columns/cross_ties.h"
#include "virmon/columns/inner_ties.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/column_menus.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

// The pictures drawn on, held as pointers that may be null: without Section both drawing functions
// return at once, and without Form the legend and the count line are left out.
ColumnEditorSurfaceSet ColumnEditorSurfaces;

namespace {

constexpr double Pi = 3.14159265358979323846;

// To the nearest integer, halves to the even neighbour.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Maps section coordinates to picture pixels; (ox, oy) is the pixel of section point (0, 0). The y
// axis is not turned over, so a larger section y lies lower in the picture.
struct View {
    double ox = 0, oy = 0, scale = 1;
    double X(double x) const { return ox + x * scale; }
    double Y(double y) const { return oy + y * scale; }
};

// Fits the work polygon into the picture on the first drawing; afterwards
// clears the picture and keeps the view.
View FitView(gui::Picture& p) {
    ColumnEditorState& e = ColumnEditor;
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    View v;
    // SectionView[0] is 0 until DrawColumnBars has finished once. Slots 1 to 3 hold ox, oy and
    // scale for later drawings, and slots 11 to 13 receive the same values here.
    if (e.SectionView[0] == 0) {
        const common::WorkPolygonState& w = common::WorkPolygon;
        const float spanX = w.PolygonMaxX - w.PolygonMinX, spanY = w.PolygonMaxY - w.PolygonMinY;
        // A margin of 80 pixels across and 40 down is kept free. In a 480 by 440 picture a 40 by
        // 50 section gives sx = 10 and sy = 8, so the scale is 8 and the whole section fits. A
        // span of 0 yields a huge scale, which leaves the choice to the other direction.
        const double sx = spanX != 0 ? (W - 80) / spanX : 100000;
        const double sy = spanY != 0 ? (H - 40) / spanY : 100000;
        v.scale = std::min(sx, sy);
        // Half of the unused width goes to the left of the section, and the minimum is subtracted
        // so that a polygon need not start at 0. In the example above with both minima 0, ox =
        // (400 - 320) / 2 + 40 = 80 and oy = 30.
        v.ox = (W - 80 - spanX * v.scale) / 2 + 40 - w.PolygonMinX * v.scale;
        v.oy = (H - 40 - spanY * v.scale) / 2 + 30 - w.PolygonMinY * v.scale;
        e.SectionView[1] = static_cast<float>(v.ox), e.SectionView[11] = e.SectionView[1];
        e.SectionView[2] = static_cast<float>(v.oy), e.SectionView[12] = e.SectionView[2];
        e.SectionView[3] = static_cast<float>(v.scale), e.SectionView[13] = e.SectionView[3];
    } else {
        p.Cls();
        v.ox = e.SectionView[1], v.oy = e.SectionView[2], v.scale = e.SectionView[3];
    }
    return v;
}

// The colour of colour-code entry k (0..20) of the column bar group; 0
// (black) outside the table.
gui::Color ColourOfEntry(int k) {
    BarColourSlots table{};
    RebarColourOrder(table);
    return RebarColour(k >= 0 && k <= 20 ? table[k] : 0);
}

// The bar-diameter legend of the column bar group: a sunken panel from x
// 30 s + left to `right` (s the first usable row), one coloured circle and
// diameter per row from s to the group's row count.
void Legend(gui::Picture& form, int left, int right) {
    const common::RebarRuleState& r = common::RebarRules;
    // The clamp keeps the row index within 0 to 13 whatever the stored count is. If the first
    // usable row lies beyond it, the panel is drawn without circles.
    const int c = std::clamp(r.BarGroupCount[3], 0, 13);
    const int s = MinBarRow();
    form.SetFillStyle(1);
    form.SetFontName("Tahoma");
    form.SetFontBold(true);
    form.SetFontSize(7);
    const int x1 = 30 * s + left, x2 = right;
    form.Line(x1, 5, x2, 35, gui::vbButtonFace, gui::BoxMode::Filled);
    // Shadow on the top and left edges and highlight on the bottom and right ones make the panel
    // look sunken.
    form.Line(x1, 5, x2, 5, gui::vbButtonShadow);
    form.Line(x1, 5, x1, 35, gui::vbButtonShadow);
    form.Line(x1, 35, x2, 35, gui::vb3DHighlight);
    form.Line(x2, 5, x2, 35, gui::vb3DHighlight);
    form.SetFillStyle(0);
    for (int i = s; i <= c; ++i) {
        const double d = r.BarTable[3][i];
        const int x = 30 * i + left + 10;
        // The table entry follows from the diameter: 8 mm gives 0, 10 mm gives 1, 12 mm gives 2
        // and 32 mm gives 12.
        form.SetFillColor(ColourOfEntry(static_cast<int>(std::floor(d / 2 - 4))));
        form.Circle(x, 13, 4, gui::QBColor(0));
        form.SetForeColor(gui::QBColor(1));
        form.SetFontTransparent(true);
        form.SetCurrentX(x - 10);
        form.SetCurrentY(22);
        form.Print(rt::Str(d));
    }
    form.SetFillStyle(1);
}

void DrawBar(gui::Picture& p, const View& v, const ColumnBar& b) {
    // At least one pixel, so a bar stays visible at a small scale.
    const double rp = std::max(1.0, SectionBarRadius(b.Diameter) * v.scale);
    p.SetFillStyle(0);
    p.SetFillColor(SectionBarColour(b.Diameter));
    p.Circle(v.X(b.X), v.Y(b.Y), rp, gui::QBColor(0));
}

// Direction arrow on the end bar of a polygon's bar line.
void DrawArrow(gui::Picture& p, const View& v, const ColumnBar& b) {
    const double rp = SectionBarRadius(b.Diameter) * v.scale;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t f = b.Edge;
    // The polygon count includes the closing point, so valid edges end at count - 1. At a bar
    // radius of 4 pixels or less the arrow is left out; a 16 mm bar at scale 8 has 6.4 pixels and
    // gets one.
    if (f <= 0 || rp <= 4 || f >= w.WorkPolygonCount) return;
    const double a = 1.6 * rp;
    // Edge 1 has no corner before it, so it wraps round to the last corner, which is count - 1 and
    // not the closing point.
    const std::int32_t prev = f - 1 >= 1 ? f - 1 : w.WorkPolygonCount - 1;
    double th = common::VectorAngle(w.WorkPolygonX[f], w.WorkPolygonX[prev], w.WorkPolygonY[f], w.WorkPolygonY[prev]);
    if (b.EndMark == 2) th -= Pi;
    const double x = v.X(b.X), y = v.Y(b.Y);
    // The corners are the tip at 3a, a side point, the notch at 1.1a and the other side point;
    // 1.57 is a quarter turn. As a is 1.6 bar radii, the head stays clear of the bar's circle.
    const gui::PointApi pts[4] = {{Round(x + 3 * a * std::cos(th)), Round(y + 3 * a * std::sin(th))},
                                  {Round(x + a * std::cos(th - 1.57)), Round(y + a * std::sin(th - 1.57))},
                                  {Round(x + 1.1 * a * std::cos(th)), Round(y + 1.1 * a * std::sin(th))},
                                  {Round(x + a * std::cos(th + 1.57)), Round(y + a * std::sin(th + 1.57))}};
    const auto oldPen = p.SelectPen(gui::Pen{gui::PS_SOLID, rp > 8 ? 2 : 1, gui::RGB(112, 112, 112)});
    const auto oldBrush = p.SelectBrush(gui::Brush::MakeSolid(gui::QBColor(15)));
    p.Polygon(pts, 4);
    // The former brush and pen go back before the local ones are destroyed at the end of their
    // use.
    p.SelectBrush(oldBrush);
    p.SelectPen(oldPen);
}

// The vertical axis runs from `top` to `bottom`; the letter on it has its
// top-left corner at (ox, letterTop).
void Axes(gui::Picture& p, double ox, double oy, double top, double bottom, double letterTop) {
    const double W = p.ScaleWidth();
    p.SetDrawWidth(1);
    p.SetDrawStyle(4);
    p.Line(ox, top, ox, bottom, gui::QBColor(12));
    p.Line(20, oy, W - 20, oy, gui::QBColor(12));
    p.SetDrawStyle(0);
    p.SetFillStyle(1);
    p.Circle(ox, oy, 3, gui::QBColor(12));
    p.SetForeColor(gui::QBColor(14));
    p.SetFontTransparent(true);
    // Only the letters change places here; the two lines are drawn the same way in both cases.
    const bool turned = ColumnEditor.EditLegs[1] == 1;
    p.SetCurrentX(W - 25), p.SetCurrentY(oy - 8);
    p.Print(turned ? "Y" : "X");
    p.SetCurrentX(ox), p.SetCurrentY(letterTop);
    p.Print(turned ? "X" : "Y");
}

}  // namespace

gui::Color SectionBarColour(double d) {
    BarColourSlots table{};
    RebarColourOrder(table);
    int code = 7;
    // Diameters under 10 mm share the fixed code 7 and do not consult the table, unlike in
    // ColourOfEntry. From 10 mm up the entry is floor(d / 2 - 4), so 20 mm uses entry 6; beyond
    // entry 20 the code is 0.
    if (d >= 10) {
        const int k = static_cast<int>(std::floor(d / 2 - 4));
        code = k >= 0 && k <= 20 ? table[k] : 0;
    }
    return RebarColour(code);
}

// Dividing a diameter in mm by 20 gives the radius in cm: 16 mm gives 0.8. The limits keep thin
// and thick bars readable, so 8 mm is drawn with 0.6 and 32 mm with 1.1.
double SectionBarRadius(double d) { return std::clamp(d / 20, 0.6, 1.1); }

std::string TieBarCountLine(std::int32_t x, std::int32_t y) {
    return common::LangText("Ciroz:", "Tie Bar:") + " X=" + std::to_string(x) + ", Y=" + std::to_string(y);
}

namespace {

// The picture point of a section point.
std::array<double, 2> PicturePoint(const View& v, double x, double y) { return {v.X(x), v.Y(y)}; }

// The tie tables drawn layer by layer, each tie twice (a dark rim, a lighter
// core) when the pen is wide enough; the start points of the ties drawn,
// for the tie bars of a rectangular section.
void DrawTies(gui::Picture& p, const View& v, const SectionDrawingLists& ties, std::size_t laidOut, bool recordPoints) {
    // Lines numbered from laidOut on are those added after the section's own layout, and they get
    // their own colours. Layers are drawn in rising order, rim and core together, so a higher
    // layer passes over a lower one.
    ColumnEditorState& e = ColumnEditor;
    int top = 0;
    for (const auto& l : ties.Lines) top = std::max(top, l.Group);
    // The pen follows the scale: 8 gives a rim of 5 pixels and a core of 3. At scale 2 the rim is
    // 2 pixels wide, and the test below leaves out the core.
    const int w = Round(v.scale / 2) + 1, w2 = std::max(w - 2, 1);
    const auto point = [&](float number) -> std::array<double, 2> {
        // Point numbers are stored as floats and count from 1, hence the rounding and the k - 1. A
        // number outside the list falls back to the section's origin, so no index leaves the list.
        const std::size_t k = static_cast<std::size_t>(Round(number));
        if (k < 1 || k > ties.Points.size()) return {v.ox, v.oy};
        return PicturePoint(v, ties.Points[k - 1].X, ties.Points[k - 1].Y);
    };
    for (int layer = 0; layer <= top; ++layer) {
        p.SetDrawWidth(w);
        for (std::size_t i = 0; i < ties.Lines.size(); ++i) {
            const auto& l = ties.Lines[i];
            if (l.Group != layer) continue;
            const gui::Color c = i >= laidOut ? gui::RGB(48, 48, 96) : gui::QBColor(l.Kind == 0 ? 1 : 4);
            const auto a = point(l.From), b = point(l.To);
            p.Line(a[0], a[1], b[0], b[1], c);
            // Recording in the rim pass enters each tie once, although it is drawn twice. The
            // points are in pixels, and the list stops at 100.
            if (recordPoints && e.TiePoints.size() < 100) e.TiePoints.push_back({Round(a[0]), Round(a[1])});
        }
        if (w <= 2) continue;
        p.SetDrawWidth(w2);
        gui::Color last = gui::RGB(0, 141, 202);
        for (std::size_t i = 0; i < ties.Lines.size(); ++i) {
            const auto& l = ties.Lines[i];
            if (l.Group != layer) continue;
            // Kind 0 is blue and other kinds red; added ties of layers 1 and 2 override that. The
            // variable outlives the loop because the closing segments below take the colour of the
            // layer's last line.
            last = l.Kind == 0 ? gui::RGB(0, 141, 202) : gui::RGB(221, 4, 4);
            if (i >= laidOut && layer == 1) last = gui::RGB(86, 186, 153);
            if (i >= laidOut && layer == 2) last = gui::RGB(183, 160, 113);
            const auto a = point(l.From), b = point(l.To);
            p.Line(a[0], a[1], b[0], b[1], last);
        }
        // The four closing segments of a diamond tie.
        const auto& x = ties.ExtraLines;
        // Entry 0 names the layer of the diamond, with 0 for none. Segment k joins the points in
        // entries k and k + 5, so segment 1 uses entries 1 and 6; a pair with a number below 1 is
        // passed over.
        if (x[0] == layer && x[0] != 0)
            for (int k = 1; k <= 4; ++k) {
                if (x[static_cast<std::size_t>(k)] < 1 || x[static_cast<std::size_t>(k + 5)] < 1) continue;
                const auto a = point(x[static_cast<std::size_t>(k)]), b = point(x[static_cast<std::size_t>(k + 5)]);
                p.Line(a[0], a[1], b[0], b[1], last);
            }
    }
    p.SetDrawWidth(1);
}

// The two tie bars of a wall: from the anchor bar and the bar two before
// it, hooked 1.5 cm beyond them, to the hoop's corners (or around the bar
// rows of a shaped section).
void DrawTieBars(gui::Picture& p, const View& v, bool shaped) {
    ColumnEditorState& e = ColumnEditor;
    // The list is rebuilt from nothing on each call, otherwise segments of the previous drawing
    // would pile up in it.
    e.TieBarSegments.clear();
    const auto& tp = e.TiePoints;
    const int w = Round(v.scale / 2) + 1, w2 = std::max(w - 2, 1);
    struct Bar {
        std::int32_t anchor;
        double a1, a2;   // the hook directions at the anchor bar and at the other
        int rowA, rowB;  // the rows a shaped section's tie bar goes round
    };
    // The hook directions are radians, about 135 and 45 degrees for the first tie bar and 225 and
    // 315 for the second, so the two hook towards opposite sides of the bar line.
    const Bar bars[2] = {{ColumnBars.TieBarFirst, 2.355, 0.785, 3, 4}, {ColumnBars.TieBarSecond, 3.93, 5.5, 5, 6}};
    for (int k = 0; k < 2; ++k) {
        std::vector<std::array<int, 4>> segments;
        if (shaped) {
            for (const PixelLine& l : TieOutlineAroundBarRows(v.ox, v.oy, v.scale, bars[k].rowA, bars[k].rowB))
                segments.push_back({l.X1, l.Y1, l.X2, l.Y2});
        } else {
            const std::int32_t a = bars[k].anchor;
            // The other bar is number a - 2, so an anchor below 3 has no partner. Four recorded
            // tie points are needed as hoop corners; failing either, just this tie bar is skipped.
            if (a < 3 || a > ColumnBars.BarCount() || tp.size() < 4) continue;
            const ColumnBar& b1 = ColumnBars.Bars[static_cast<std::size_t>(a)];
            const ColumnBar& b2 = ColumnBars.Bars[static_cast<std::size_t>(a - 2)];
            double p1x = v.X(b1.X), p1y = v.Y(b1.Y), p2x = v.X(b2.X), p2y = v.Y(b2.Y);
            // The y values are negated because picture y runs downwards while the angle is taken
            // with y upwards. That is also why th is subtracted from the hook directions below.
            const double th = common::VectorAngle(p1x, p2x, -p1y, -p2y);
            p1x += 1.5 * v.scale * std::cos(bars[k].a1 - th), p1y += 1.5 * v.scale * std::sin(bars[k].a1 - th);
            p2x += 1.5 * v.scale * std::cos(bars[k].a2 - th), p2y += 1.5 * v.scale * std::sin(bars[k].a2 - th);
            // Moves both hook points onto the hoop: the second onto the line through tie points 0
            // and 3, the first onto the line through 1 and 2. The rounding that follows relies on
            // the moved values.
            common::ProjectPointOnLine(tp[0][0], tp[0][1], tp[3][0], tp[3][1], p2x, p2y);
            common::ProjectPointOnLine(tp[1][0], tp[1][1], tp[2][0], tp[2][1], p1x, p1y);
            const int P1x = Round(p1x), P1y = Round(p1y), P2x = Round(p2x), P2y = Round(p2y);
            // Each tie bar becomes a closed four-sided loop. The first closes over hoop corners 0
            // and 1, the second over corners 2 and 3, with the side P1 to P2 in common.
            if (k == 0)
                segments = {{P1x, P1y, P2x, P2y}, {P2x, P2y, tp[0][0], tp[0][1]}, {tp[0][0], tp[0][1], tp[1][0], tp[1][1]},
                            {tp[1][0], tp[1][1], P1x, P1y}};
            else
                segments = {{P1x, P1y, P2x, P2y}, {P1x, P1y, tp[2][0], tp[2][1]}, {tp[2][0], tp[2][1], tp[3][0], tp[3][1]},
                            {tp[3][0], tp[3][1], P2x, P2y}};
        }
        // The rim of the whole loop is drawn before its core; going segment by segment would let
        // one segment's dark rim cut across its neighbour's core at the corners.
        for (int pass = 0; pass < 2; ++pass) {
            p.SetDrawWidth(pass == 0 ? w : w2);
            for (const auto& q : segments) p.Line(q[0], q[1], q[2], q[3], pass == 0 ? gui::RGB(48, 48, 96) : gui::RGB(221, 171, 1));
        }
        for (const auto& q : segments)
            if (e.TieBarSegments.size() < 1000) e.TieBarSegments.push_back(q);
    }
    p.SetDrawWidth(1);
}

// Which line ends carry an end zone: flag (line, 1) and (line, 2) for the
// ends of a bar line's code and for both ends of a short side.
void SetEdgeEndFlags(std::int32_t n) {
    ColumnEditorState& e = ColumnEditor;
    for (std::int32_t j = 1; j <= std::min(n, 500); ++j) e.EdgeEndFlags[j][1] = e.EdgeEndFlags[j][2] = 0;
    const std::int32_t corners = SectionGeometry.SideCount;
    for (std::int32_t j = 1; j <= std::min(ColumnBars.BarLineCount(), 500); ++j) {
        const std::int32_t code = ColumnBars.BarLines[static_cast<std::size_t>(j)].Code;
        // Drops the thousands and splits the rest into hundreds and edge: code 12203 gives t =
        // 203, h = 2 and edge = 3, so flag (3, 2) is set. The bounds below keep a code with other
        // values from writing outside the flags.
        const std::int32_t t = code - 1000 * static_cast<std::int32_t>(std::floor(code / 1000.0));
        const std::int32_t h = t / 100, edge = t - 100 * h;
        if (h >= 1 && h <= 4 && edge >= 0 && edge <= 500) e.EdgeEndFlags[edge][h] = 1;
        if (corners < 1 || j > corners) continue;
        // Side j runs from the corner before it to corner j, and side 1 starts at the last corner.
        // A side shorter than 50 has both its ends flagged.
        const std::int32_t before = j == 1 ? corners : j - 1;
        const double len = std::hypot(SectionGeometry.CoverPolygonX[j] - SectionGeometry.CoverPolygonX[before],
                                      SectionGeometry.CoverPolygonY[j] - SectionGeometry.CoverPolygonY[before]);
        if (len < 50) e.EdgeEndFlags[j][1] = e.EdgeEndFlags[j][2] = 1;
    }
}

}  // namespace

void DrawColumnBars() {
    gui::Picture* pic = ColumnEditorSurfaces.Section;
    if (!pic) return;
    gui::Picture& p = *pic;
    ColumnEditorState& e = ColumnEditor;
    // The work polygon must already describe the current section, since both the view and the
    // concrete outline are taken from it.
    const View v = FitView(p);
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t n = w.WorkPolygonCount;
    // The ties of the section as it now stands.
    SectionDrawingLists ties;
    std::vector<std::array<double, 2>> hoop;
    ColumnBarLayout(TieSegmentInputOf(e.CurrentMemberNumber, e.Options.ColumnCover), ties, hoop);
    // Concrete: hatched, with a white outline.
    std::vector<gui::PointApi> pts;
    // The list counts from 0 and the polygon from 1, so polygon point k is pts[k - 1]; the seam
    // below depends on that shift.
    for (std::int32_t k = 1; k <= n; ++k) pts.push_back({Round(v.X(w.WorkPolygonX[k])), Round(v.Y(w.WorkPolygonY[k]))});
    if (!pts.empty()) {
        gui::Brush hatch = gui::Brush::MakeHatch(gui::HS_BDIAGONAL, gui::RGB(120, 120, 120));
        const auto oldBrush = p.SelectBrush(hatch);
        const auto oldPen = p.SelectPen(gui::Pen{gui::PS_SOLID, 1, gui::QBColor(15)});
        p.Polygon(pts.data(), static_cast<int>(pts.size()));
        p.SelectBrush(oldBrush);
        p.SelectPen(oldPen);
    }
    // An outline of an outer and an inner loop joined at one seam: the seam
    // in the concrete's grey.
    const std::int32_t corners = n - 1;
    if (e.SectionKindNow == 3 && corners > 9 && corners % 2 == 0) {
        // With 12 corners k is 6: the outer loop closes when points 1 and 6 coincide, the inner
        // one when 7 and 12 do. The seam then runs from point 1, pts[0], to point 7, pts[6], and
        // covers the white outline there.
        const std::int32_t k = corners / 2;
        if (std::hypot(w.WorkPolygonX[1] - w.WorkPolygonX[k], w.WorkPolygonY[1] - w.WorkPolygonY[k]) < 0.001 &&
            std::hypot(w.WorkPolygonX[k + 1] - w.WorkPolygonX[corners], w.WorkPolygonY[k + 1] - w.WorkPolygonY[corners]) < 0.001)
            p.Line(pts[0].x, pts[0].y, pts[static_cast<std::size_t>(k)].x, pts[static_cast<std::size_t>(k)].y, gui::RGB(174, 174, 172));
    }
    // The inner hoops or the diamond tie of a rectangular column.
    const std::size_t laidOut = ties.Lines.size();
    if (e.SectionKindNow == 1 && model::Model.ColumnTable.InRange(e.CurrentMemberNumber))
        AddInnerTieLines(e.CurrentPlanPosition, e.CurrentMemberNumber, model::WorkBuffers.Vertical[0], EditorTieRecord(e), ties);
    // DrawTies only appends, so old points must go first; otherwise DrawTieBars would take its
    // corners from an earlier drawing.
    e.TiePoints.clear();
    DrawTies(p, v, ties, laidOut, e.SectionKindNow == 1);
    if (e.SectionKindNow == 1 && WallDirectionCode(model::WorkBuffers.Vertical[0]) > 0) {
        const std::int32_t position = e.CurrentPlanPosition;
        // The range test guards the node table. A nonzero V11 makes the tie bars go round the bar
        // rows instead of the hoop's corners.
        const bool shaped = position >= 1 && position <= 10001 && model::Model.NodeTable[position].V11 != 0;
        DrawTieBars(p, v, shaped);
    }
    p.SetDrawWidth(1);
    // The cross-ties over those ties; the counts the layout keeps become the
    // editor's tie-bar counts.
    if (e.SectionKindNow == 1 && model::Model.ColumnTable.InRange(e.CurrentMemberNumber)) {
        using VR = model::VerticalRebarRecord;
        // Works on a copy of the tie record that carries the values now in the editor, so the
        // cross-ties follow what the user has entered.
        VR r = EditorTieRecord(e);
        r.Set(VR::TieDiameter, EditorField(e.EditTieDia));
        r.Set(VR::ExtraLegsX, static_cast<std::int16_t>(e.EditTieBarsX));
        r.Set(VR::ExtraLegsY, static_cast<std::int16_t>(e.EditTieBarsY));
        const CrossTieFrame frame{&p, v.ox, v.oy, v.scale, e.SectionView[20]};
        CrossTiesOverTies(1, e.CurrentMemberNumber, ties, frame, r);
        // Read back after the call, so drawing can change the editor's counts. The count line
        // below must therefore come later to show the numbers actually kept.
        e.EditTieBarsX = model::WorkBuffers.Rebar[1].Get(VR::ExtraLegsX);
        e.EditTieBarsY = model::WorkBuffers.Rebar[1].Get(VR::ExtraLegsY);
    }
    // Tie-bar count line on the window.
    if (e.SectionKindNow == 1 && ColumnEditorSurfaces.Form) {
        gui::Picture& form = *ColumnEditorSurfaces.Form;
        // The text is printed transparently, so the old line has to be wiped or the new one would
        // be written over it.
        ClearTextStrip(form, 600, 210, 725, 225);
        form.SetFontName("Tahoma");
        form.SetFontBold(false);
        form.SetFontSize(8);
        form.SetForeColor(gui::QBColor(11));
        form.SetFontTransparent(true);
        form.SetCurrentX(600), form.SetCurrentY(212);
        form.Print(TieBarCountLine(e.EditTieBarsX, e.EditTieBarsY));
    }
    Axes(p, v.ox, v.oy, 15, p.ScaleHeight(), 2);
    // Zone labels of a square column.
    if (e.SectionKindNow == 1 && model::Model.ColumnTable.InRange(e.CurrentMemberNumber)) {
        const model::ColumnEntry& c = model::Model.ColumnTable[e.CurrentMemberNumber];
        // With equal sides the shape does not tell which faces are edge and which are web, so they
        // are labelled; EditDirection 2 swaps the two words.
        if (c.SizeX == c.SizeY) {
            const std::string edge = common::LangText("KENAR", "EDGE"), web = common::LangText("GOVDE", "WEB");
            p.SetCurrentX(p.ScaleWidth() - 90), p.SetCurrentY(v.oy - 28);
            p.Print(e.EditDirection == 2 ? web : edge);
            p.SetCurrentX(v.ox + 30), p.SetCurrentY(2);
            p.Print(e.EditDirection == 2 ? edge : web);
        }
    }
    // Bars.
    for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
        const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        // The arrow comes before its bar, so the bar's circle ends up on top. Bars with Edge 0 get
        // none.
        if (e.SectionKindNow == 3 && b.Edge != 0) DrawArrow(p, v, b);
        DrawBar(p, v, b);
    }
    const int groupCount = std::clamp(common::RebarRules.BarGroupCount[3], 0, 13);
    // Anchored at the main plan picture's width (less 5 pixels).
    const int legendLeft = MainState.PlanWidth - 30 * groupCount - 10;
    // With 10 rows and a plan width of 700 the legend gets left = 390 and right = 720; the right
    // edge stays at the plan width plus 20 whatever the row count.
    if (ColumnEditorSurfaces.Form) Legend(*ColumnEditorSurfaces.Form, legendLeft, 30 * groupCount + legendLeft + 30);
    p.SetFillStyle(1);
    SetEdgeEndFlags(n);
    // The selected bar line of a polygon section.
    if (e.SectionKindNow == 3 && e.SelectedLine >= 1 && e.SelectedLine <= ColumnBars.BarLineCount()) {
        const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(e.SelectedLine)];
        p.Line(v.X(l.X1), v.Y(l.Y1), v.X(l.X2), v.Y(l.Y2), gui::QBColor(15));
    }
    // Set last, so the next drawing clears the picture and reuses the stored view, and the section
    // does not jump while bars are edited.
    e.SectionView[0] = 1;
}

void DrawCircularColumnSection() {
    gui::Picture* pic = ColumnEditorSurfaces.Section;
    if (!pic) return;
    gui::Picture& p = *pic;
    ColumnEditorState& e = ColumnEditor;
    if (!model::Model.ColumnTable.InRange(e.CurrentMemberNumber)) return;
    const model::ColumnEntry& c = model::Model.ColumnTable[e.CurrentMemberNumber];
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    const double D = c.SizeX;
    // Has to precede the scale, which divides by the diameter.
    if (D <= 0) return;
    // The disc is centred with 40 pixels free above and below: a height of 480 and a diameter of
    // 40 give a scale of 10.
    const double s = (H - 80) / D, cx = W / 2, cy = H / 2;
    const double cover = e.Options.ColumnCover;
    const int groupCount = std::clamp(common::RebarRules.BarGroupCount[3], 0, 13);
    if (ColumnEditorSurfaces.Form)
        Legend(*ColumnEditorSurfaces.Form, static_cast<int>(W) - 30 * groupCount - 30, static_cast<int>(W) - 10);
    // Concrete disc, hatched, and the hole.
    const double R = D * s / 2;
    p.SetFillStyle(0);
    p.SetFillColor(gui::QBColor(7));
    p.Circle(cx, cy, R, gui::QBColor(15));
    p.SetFillStyle(1);
    {
        // The hatch is laid as a region over the disc already filled in grey, which is why the
        // circle comes first.
        const gui::Region disc = gui::Region::Ellipse(Round(cx - R), Round(cy - R), Round(cx + R), Round(cy + R));
        p.FillRgn(disc, gui::Brush::MakeHatch(gui::HS_BDIAGONAL, gui::RGB(120, 120, 120)));
    }
    const double hole = c.SizeY;
    // A hole counts only if it is more than 10 smaller than the diameter: with D = 40 a hole of 29
    // is drawn and one of 30 is ignored.
    const bool hasHole = hole > 0 && hole < D - 10;
    const double h = hasHole ? hole / 2 : 0;
    if (hasHole) {
        p.SetFillStyle(0);
        p.SetFillColor(gui::QBColor(0));
        p.Circle(cx, cy, hole * s / 2, gui::QBColor(0));
    }
    // Two rings of bars need a wall thicker than 14: D = 100 with a hole of 60 leaves 50 - 30 = 20
    // and qualifies, while a hole of 80 leaves 10 and does not.
    const bool twoRings = hasHole && D / 2 - h > 14;
    const double inner = (cover + h - 1) * s;
    // Ties: the outer hoop and, round a hole with two rings of bars, the inner one.
    p.SetFillStyle(1);
    const int tw = std::max(Round(s / 2) + 2, 3);
    // The hoop lies outside the bar ring, whose radius is D / 2 - cover: one unit further out,
    // plus the pen width.
    const double Rt = (D / 2 - cover + 1) * s + tw;
    p.SetDrawWidth(tw);
    p.Circle(cx, cy, Rt, gui::QBColor(1));
    if (twoRings) p.Circle(cx, cy, inner - tw, gui::QBColor(1));
    p.SetDrawWidth(std::max(tw - 2, 1));
    p.Circle(cx, cy, Rt, gui::RGB(0, 141, 202));
    if (twoRings) p.Circle(cx, cy, inner, gui::RGB(0, 141, 202));
    p.SetDrawWidth(1);
    Axes(p, cx, cy, 20, H - 5, 22);
    // Bars on one or two rings.
    const double d = e.EditMainDia;
    const double nb = e.EditMainCount;
    p.SetFillStyle(0);
    p.SetFillColor(ColourOfEntry(static_cast<int>(std::nearbyint(d / 2 - 4))));
    // The drawn size does not depend on the diameter, which is shown by the fill colour; two
    // pixels is the least radius.
    const double rb = std::max(0.8 * s, 2.0);
    // The inner ring gets the smaller half: 21 bars split into 10 inside and 11 outside. Without a
    // second ring the outer one takes them all.
    const double nIn = twoRings ? std::floor(nb / 2) : 0;
    const double nOut = std::nearbyint(nb - nIn);
    const auto ring = [&](double radius, double count) {
        if (count <= 0) return;
        // 8 * atan(1) is a full turn, divided evenly among the bars. Subtracting 1.57 puts the
        // start at the top of the picture, so the last bar, after the full turn, sits there.
        const double step = 8 * std::atan(1.0) / count;
        for (int j = 1; j <= static_cast<int>(count); ++j)
            p.Circle(cx + radius * std::cos(j * step - 1.57), cy + radius * std::sin(j * step - 1.57), rb,
                     gui::QBColor(0));
    };
    ring((D / 2 - cover) * s, nOut);
    if (nIn > 2) ring((cover + h) * s, nIn);
    p.SetFillStyle(1);
}

}  // namespace virmon
