// Figures drawn with the rib grid: void formers between the ribs, the
// clear-distance mark of the last rib and the edge ribs of the free sides.

#include <array>
#include <cmath>
#include <span>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/beam_faces.h"
#include "model/geometry/model_fields.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/polygon_crossings.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/slab_rib_pass.h"

using namespace model;

namespace virmon::slabdraw {

using namespace sheetfields;

namespace {

constexpr gui::Color FormerOutline = gui::RGB(10, 44, 69);

// Range of beam numbers whose width and offset DrawGapFormers looks up; with any other number the
// gap line starts at the slab outline itself.
bool ValidBeam(std::int32_t b) { return b >= 1 && b <= 29999; }

// Drops the last two digits of a code: 437 gives 4.
std::int32_t Hundreds(std::int32_t v) { return static_cast<std::int32_t>(rt::Int(v / 100.0)); }

}  // namespace

// Fills one gap between ribs with void formers. The gap's centre line is laid through the pass's
// base point shifted by mid, clipped to the slab outline, started at the beam face and divided
// into equal cells. Widths in rs are centimetres, and scale is pixels per metre.
void DrawGapFormers(const RibSlab& rs, const RibPass& ps, double mid, std::int32_t r2) {
    const std::int32_t slab = rs.slab;
    const double scale = SheetHost.PlanScale;
    if (!(SlabKind(slab) == 2 && Hundreds(SlabFormer(slab)) >= 4 && scale > 15)) return;
    const std::int32_t type = SlabType(slab);
    // Pass 1 places formers only for slab type 2 and the other pass only for types 0 and 1, so a
    // slab gets them from one pass.
    if (ps.number == 1 ? type != 2 : !(type == 0 || type == 1)) return;
    const double clear = rs.p - rs.w;  // cm between the ribs
    if (clear <= 0) return;

    // Pass 1 shifts the line sideways in x, the other pass in y.
    const double px = ps.number == 1 ? ps.ax + mid : ps.ax;
    const double py = ps.number == 1 ? ps.ay : ps.ay + mid;
    // Reaches 10000 pixels both ways along the rib direction, to extend past the outline before
    // clipping; from here on x1..y2 are read as the ends of the chord inside the slab.
    float x1 = static_cast<float>(px - 10000 * ps.cs), y1 = static_cast<float>(py - 10000 * ps.sn);
    float x2 = static_cast<float>(px + 10000 * ps.cs), y2 = static_cast<float>(py + 10000 * ps.sn);
    auto& pts = Sheets.ScreenPoints;
    const std::span<const gui::PointApi> outline(pts.begin(), static_cast<std::size_t>(rs.pointCount) + 1);
    const std::int32_t rm = ClipLineToPolygon(x1, y1, x2, y2, outline, rs.pointCount, 1);
    // Both the crossing count found here and the caller's r2 must be positive. Returning at this
    // point leaves the fill colour untouched.
    if (!(rm > 0 && r2 > 0)) return;

    gui::Picture& p = *rs.picture;
    p.SetFillColor(ps.shade);
    // The gap line starts inside the face of the beam along the start side.
    const std::int32_t beam = EdgeBeam(slab, ps.number == 1 ? 3 : 1);
    double e = 0;
    if (ValidBeam(beam)) {
        double a = 0, b = 0;
        FaceOffsets(BeamWidth(beam), BeamOffsetCode(beam), a, b);
        // FaceOffsets yields one offset for each beam face, in metres; an axis number above 2000
        // selects the first.
        e = BeamAxis(beam) > 2000 ? a : b;
    }
    const double sx = x1 + e * scale * ps.cs, sy = y1 + e * scale * ps.sn;
    const double L = common::Hypot(x2 - sx, y2 - sy);
    // Only whole cells are filled, and the rest at the far end stays empty. With clear = 40 and
    // scale = 50 the pitch is 20 pixels and the former 17.5, as it is 5 cm smaller than the gap; a
    // chord of 210 pixels takes 10 formers and leaves 10 pixels.
    const std::int32_t n = static_cast<std::int32_t>(rt::Int(L / scale / (clear / 100)));
    const double size = (clear - 5) / 100 * scale;
    const double pitch = clear / 100 * scale;
    const bool round = FormerRound(Hundreds(SlabFormer(slab)));
    auto& quad = Sheets.QuadPoints;
    for (std::int32_t i = 1; i <= n; ++i) {
        // Centres lie half a pitch into each cell, so the first former does not overlap the beam
        // face.
        const double cx = sx + (i - 0.5) * pitch * ps.cs, cy = sy + (i - 0.5) * pitch * ps.sn;
        if (round) {
            p.Circle(cx, cy, size / 2, FormerOutline);
        } else {
            // P and Q are the middles of two opposite sides; adding and subtracting the
            // perpendicular (hs, -hc) gives the corners in order around the square. Centre (100,
            // 100), size 20 and cs = 1 give (90, 90), (110, 90), (110, 110), (90, 110). QuadPoints
            // is shared and overwritten for each former.
            const double hc = size / 2 * ps.cs, hs = size / 2 * ps.sn;
            const double Px = cx - hc, Py = cy - hs, Qx = cx + hc, Qy = cy + hs;
            quad[0] = {rt::CLng(Px + hs), rt::CLng(Py - hc)};
            quad[1] = {rt::CLng(Qx + hs), rt::CLng(Qy - hc)};
            quad[2] = {rt::CLng(Qx - hs), rt::CLng(Qy + hc)};
            quad[3] = {rt::CLng(Px - hs), rt::CLng(Py + hc)};
            p.SetForeColor(FormerOutline);
            p.Polygon(quad.begin(), 4);
        }
    }
    // Puts back the dark scheme colour in place of ps.shade.
    p.SetFillColor(rs.scheme.dark);
}

// Marks the distance in centimetres between a rib and the face of the edge beam, for type 2 slabs
// whose sides 1 and 2 are parallel within a degree. Every test comes before the first line is
// drawn, so a rejected mark leaves the picture as it was.
void DrawClearDistanceMark(const RibSlab& rs, const RibPass& ps) {
    const std::int32_t slab = rs.slab;
    const double scale = SheetHost.PlanScale;
    if (!(scale > 50 && SlabType(slab) == 2)) return;
    if (!(common::AngleDiff90Wrap(common::AxisAngleDeg(SideAxis(slab, 1)), common::AxisAngleDeg(SideAxis(slab, 2))) < 1))
        return;
    // Text height follows the scale within 11 to 72: scale 200 gives 25, while scale 80 would give
    // 10 and is raised to 11.
    double size = rt::RoundEven(scale / 8);
    if (size < 11) size = 11;
    if (size > 72) size = 72;
    const bool firstSide = ps.step == 1;
    const std::int32_t beam = EdgeBeam(slab, firstSide ? 1 : 2);
    if (beam > 30000 || beam <= 0 || !ps.haveChord) return;
    const double x1 = ps.chordX1, y1 = ps.chordY1, x2 = ps.chordX2, y2 = ps.chordY2;
    const double areaH = SheetHost.DrawAreaHeight;
    // Needs a chord that reaches into the drawing area and runs at least 20 pixels downward from
    // its first to its second end. This also keeps y2 - y1 from being zero in the interpolation
    // below.
    if (!(y1 <= areaH && y2 >= 0 && y2 - y1 >= 20)) return;
    if (!(common::AngleDeg(BeamAxis(beam), ps.ref) <= 3)) return;

    const double ya = y1 > 0 ? y1 : 20;
    const double yb = y2 < areaH ? y2 : areaH;
    // Places the mark three quarters of the way down the visible part of the chord: from 100 to
    // 500 it sits at 400. xm is then interpolated on the chord at that height.
    double ym = (3 * yb + ya) / 4;
    double xm = x1 + (ym - y1) / (y2 - y1) * (x2 - x1);

    double a = 0, b = 0;
    FaceOffsets(BeamWidth(beam), BeamOffsetCode(beam), a, b);
    double distance;
    // Chooses which beam face to measure to, and the sign of its offset, from the x order of the
    // side's two corners together with its axis number.
    if (firstSide) {
        distance = (CornerX(1) < CornerX(4) && SideAxis(slab, 1) > 2000) ? -a : b;
    } else {
        distance = (CornerX(2) < CornerX(3) && SideAxis(slab, 2) > 2000) ? b : -a;
    }
    // Axis numbers 992 and 993 serve as working slots for the face line and the line through the
    // mark point; the point where they cross is the other end of the mark.
    std::int32_t face = 992;
    CopyNodeWithOffset(BeamAxis(beam), face, distance);
    // Goes back from pixels to plan metres; the conversion of fxm and fym further down is the
    // inverse and must use the same origin and scale.
    const double pxm = xm / scale - SheetHost.PlanOriginX, pym = ym / scale - SheetHost.PlanOriginY;
    std::int32_t perp = 993;
    common::SetAxisLine(face, perp, pxm, pym);
    const double fxm = common::AxisCrossX(face, perp), fym = common::AxisCrossY(face, perp);
    double d = rt::RoundEven(100 * common::Hypot(pxm - fxm, pym - fym));
    const double p = rs.p;
    if (!(d >= 10 && d <= p)) return;
    const double fx = (fxm + SheetHost.PlanOriginX) * scale, fy = (fym + SheetHost.PlanOriginY) * scale;
    // If the rib point lies on the wrong side of the face for this step, moves it one rib spacing
    // toward and past the face. With p = 50, d = 20, xm = 100 and fx = 120 it goes to 150, and the
    // distance becomes 50 - 20 = 30. The earlier limit d >= 10 keeps the division valid, and the
    // new distance must pass the same limits.
    if ((xm < fx && ps.step == 1) || (xm > fx && ps.step == -1)) {
        xm += (fx - xm) * p / d;
        ym += (fy - ym) * p / d;
        d = p - d;
        if (!(d >= 10 && d <= p)) return;
    }
    gui::Picture& pic = *rs.picture;
    const gui::Color yellow = gui::QBColor(14);
    const double t = size / 4;
    pic.Line(xm, ym, fx, fy, yellow);
    // End ticks along the rib direction, each half the text size long in total.
    pic.Line(xm + t * ps.cs, ym + t * ps.sn, xm - t * ps.cs, ym - t * ps.sn, yellow);
    pic.Line(fx + t * ps.cs, fy + t * ps.sn, fx - t * ps.cs, fy - t * ps.sn, yellow);
    const double angle = ps.cross ? Sheets.SlabAngle : Sheets.SlabAngle - 90;
    DrawPlanLabelOn(pic, common::StrDot(static_cast<std::int32_t>(d)), (xm + fx) / 2 - size / 2,
                    (ym + fy) / 2 - size / 4, size, 14, angle);
    // Sets the light scheme colour again after the yellow mark.
    pic.SetForeColor(rs.scheme.light);
}

// Draws a rib along each side that has neither a support code nor a beam, following the outline
// points. The fill, colour and style settings at the top are made even if no rib follows.
void DrawEdgeRibs(const RibSlab& rs) {
    gui::Picture& p = *rs.picture;
    const std::int32_t slab = rs.slab;
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(0);
    p.SetForeColor(0);
    p.SetDrawStyle(gui::vbSolid);
    if (!(rs.p > 0 && rs.w > 0 && FillerCode(slab) < 400)) return;
    // Rib width in whole pixels plus one: 12 cm at scale 50 gives 6 + 1 = 7.
    const int t = static_cast<int>(rt::RoundEven(rs.w / 100 * SheetHost.PlanScale)) + 1;

    // Sides as their side-table numbers: 1 = side 4-1, 2 = 2-3, 3 = 1-2, 4 = 3-4.
    static constexpr std::array<int, 8> twoWay{3, 4, 1, 2, 1, 2, 3, 4};
    // Later sides cover earlier ones at shared corners, so the order decides which ribs run
    // through. Type 1 ends with sides 1 and 2, type 2 with 3 and 4, and type 0 runs through both
    // orders and so draws each side twice.
    static constexpr std::array<int, 4> typeOne{3, 4, 1, 2};
    static constexpr std::array<int, 4> typeTwo{1, 2, 3, 4};
    std::span<const int> order;
    switch (SlabType(slab)) {
        case 0: order = twoWay; break;
        case 1: order = typeOne; break;
        case 2: order = typeTwo; break;
        default: return;
    }
    const auto& ends = SheetHost.EdgeEnds;
    const auto& pts = Sheets.ScreenPoints;
    for (const int side : order) {
        // A sum of zero means a free side; others are skipped.
        if (SideCode(slab, side) + EdgeBeam(slab, side) != 0) continue;
        std::int32_t s = 0, e = 0;
        switch (side) {
            // EdgeEnds holds positions in ScreenPoints where one side stops and the next begins,
            // so both must describe the slab being drawn. Side 4-1 ends at pointCount, which
            // closes the outline.
            case 3: s = ends[0]; e = ends[1]; break;         // side 1-2
            case 2: s = ends[1]; e = ends[2]; break;         // side 2-3
            case 4: s = ends[2]; e = ends[3]; break;         // side 3-4
            case 1: s = ends[3]; e = rs.pointCount; break;   // side 4-1
            default: break;
        }
        if (e <= 0) continue;
        // Polyline below gets a bare pointer and a count, so the range is checked here first.
        if (e > static_cast<std::int32_t>(pts.size()) - 1 || s < 0) rt::Raise(rt::ErrSubscript);
        // The side's segments s..e - 1 drawn as one line with round caps and
        // joins: the same pixels as the segments drawn one by one, in one
        // stroke instead of one per outline point.
        auto segments = [&](gui::Color c) {
            if (s >= e) return;
            p.SetForeColor(c);
            // Both ends are included: s = 3 and e = 7 pass 5 points for 4 segments.
            p.Polyline(pts.begin() + s, e - s + 1);
            p.SetCurrentX(pts[e].x);
            p.SetCurrentY(pts[e].y);
        };
        p.SetDrawWidth(t);
        // From 4 pixels up the rib is drawn light and then dark 2 pixels narrower, which leaves a
        // light edge of one pixel on each side; a width of 7 gets a core of 5. Thinner ribs are
        // one dark stroke.
        segments(t < 4 ? rs.scheme.dark : rs.scheme.light);
        if (t > 3) {
            p.SetDrawWidth(t - 2);
            segments(rs.scheme.dark);
        }
        p.SetDrawWidth(1);
    }
}

}  // namespace virmon::slabdraw
