/*
 * Draws one storey in plan on a cleared picture: slab outlines, wall panels, beam strips, walls
 * and columns, with the member names on top. DrawRiskyBuildingPlan fits the view first, since the
 * passes turn metres into pixels with its scale and offsets. The passes then paint over one
 * another in a fixed order, and the beam pass leaves a colour pair that the wall pass takes over.
 * Polygons are built in the shared Sheets.ScreenPoints and filled at once, so points left there do
 * not outlast the next shape. Names are queued on the way and drawn in the final loop.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/work_polygon.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_services.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"

using namespace model;

namespace virmon {

using namespace planfields;

namespace {

constexpr double DegPerRad = 57.2957795130823;
const double Pi = std::acos(-1.0);

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }
std::int32_t Floor(double v) { return static_cast<std::int32_t>(std::floor(v)); }

std::int32_t Rgb(int r, int g, int b) { return static_cast<std::int32_t>(gui::RGB(r, g, b)); }

// The colour pair the passes draw with; walls take the one left by the beams.
struct Pair {
    // These values reach the walls only when the beam pass finds no beam for the storey; otherwise
    // the last beam's colours replace them.
    std::int32_t outline = 8, fill = Rgb(176, 176, 176);
};

// Traces the storey's slabs as grey lines from corner to corner, with arcs where an edge bulges. A
// slab number of 0 ends the table, and a slab lacking one of its four axes is passed over because
// its corners cannot be computed.
void SlabOutlines(std::int32_t storey) {
    const double s = PlanScale();
    const double pw = PlanPicWidth(), ph = PlanPicHeight();
    for (std::int32_t i = 1; i <= 15001; ++i) {
        const std::int32_t number = SlabNumber(i);
        if (number == 0) break;
        if (!OnStorey(number, storey, Model.SlabDivisor)) continue;
        if (SlabAxis(i, 1) == 0 || SlabAxis(i, 2) == 0 || SlabAxis(i, 3) == 0 || SlabAxis(i, 4) == 0) continue;
        // Axes 1 and 2 are crossed with 3 and 4 in an order that walks round the slab. The fifth
        // entry repeats the first, so edge e runs from corner e - 1 to corner e and the outline
        // closes.
        const std::int32_t a[5][2] = {{1, 3}, {2, 3}, {2, 4}, {1, 4}, {1, 3}};
        double cx[5], cy[5], px[5], py[5];
        for (int k = 0; k < 5; ++k) {
            const std::int32_t p = SlabAxis(i, a[k][0]), q = SlabAxis(i, a[k][1]);
            cx[k] = common::AxisCrossX(p, q);
            cy[k] = common::AxisCrossY(p, q);
            px[k] = Nearest((cx[k] + PlanOffsetX()) * s);
            py[k] = Nearest((cy[k] + PlanOffsetY()) * s);
        }
        // A slab is dropped only when all four corners lie beyond the same side of the picture.
        // Testing whether a corner is inside would lose a slab larger than the picture.
        bool left = false, right = false, up = false, down = false;
        for (int k = 0; k < 4; ++k) {
            left |= px[k] <= pw;
            right |= px[k] >= 0;
            up |= py[k] <= ph;
            down |= py[k] >= 0;
        }
        if (!(left && right && up && down)) continue;
        std::vector<gui::PointApi> pts{{Nearest(px[0]), Nearest(py[0])}};
        for (int e = 1; e <= 4; ++e) {
            // A bulge beyond the edge's limit is limited in the slab itself:
            // the plans drawn later show the same arc.
            std::int16_t& stored = SlabEdgeBulge(i, e);
            // The chord comes from the corners in metres, not from the pixels, so the limit and
            // the stored bulge do not depend on the zoom.
            const std::int32_t b = ClampedSlabBulge(stored, common::Hypot(cx[e] - cx[e - 1], cy[e] - cy[e - 1]));
            stored = static_cast<std::int16_t>(b);
            std::int32_t k = 0;
            if (b != 0) {
                // Millimetres become pixels with the sign turned: a bulge of 200 at 50 pixels per
                // metre gives -10.
                double h = -b * s / 1000;
                std::int32_t n = 16;
                k = common::ArcPoints(px[e - 1], py[e - 1], px[e], py[e], h, 0, 0, n);
            }
            if (k > 0) {
                // The arc starts at the corner already in the list, so copying begins with its
                // second point. An edge for which ArcPoints yields nothing becomes a straight
                // line.
                for (std::int32_t j = 2; j <= k && pts.size() < 5000; ++j)
                    pts.push_back({Nearest(common::ArcLists.ArcX[j]), Nearest(common::ArcLists.ArcY[j])});
            } else {
                pts.push_back({Nearest(px[e]), Nearest(py[e])});
            }
        }
        for (std::size_t m = 0; m + 1 < pts.size(); ++m)
            DrawPlanLine(pts[m].x, pts[m].y, pts[m + 1].x, pts[m + 1].y, gui::RGB(160, 160, 160));
    }
}

// Both conditions are needed: a piece with a wall kind but another material class is drawn and
// trimmed like the other beams.
bool Masonry(std::int32_t i) { return BeamWallKind(i) != 0 && MaterialClassKind(BeamMaterialClass(i)) == 6; }

// Paints the storey's wall pieces from the corners stored in their plan records. It runs before
// BeamsFromAxes, whose strips land on top, so only what those strips leave uncovered stays
// visible.
void PanelsFromOutline(std::int32_t storey) {
    const double s = PlanScale();
    for (std::int32_t i = 1; i <= Model.BeamTotal && i <= 30001; ++i) {
        if (MemberStorey(BeamNumber(i), Model.BeamDivisor) != storey || BeamWallKind(i) == 0) continue;
        const PlanBeamRecordValues& r = PlanBeamRecord(i);
        std::int32_t outline = 4, fill = Rgb(240, 224, 224);
        if (common::Materials.SeismicCodeIndex > 5) {
            outline = Rgb(176, 176, 176);
            fill = Rgb(240, 240, 240);
        }
        // Tested last, so masonry keeps its own colours whatever the code index is.
        if (Masonry(i)) {
            outline = 4;
            fill = Rgb(255, 238, 186);
        }
        auto pt = [&](int k) {
            return gui::PointApi{Floor((r.CornerX[k] + PlanOffsetX()) * s), Floor((r.CornerY[k] + PlanOffsetY()) * s)};
        };
        auto& q = Sheets.ScreenPoints;
        // Corners 0 and 1 are neighbours, and so are 2 and 3. The walk round the panel is
        // therefore 0, 2, 3, 1; numeric order would give a crossed shape.
        q[0] = pt(0);
        q[1] = pt(2);
        q[2] = pt(3);
        q[3] = pt(1);
        q[4] = q[0];
        FillPlanPolygon(4, outline, fill);
        if (Masonry(i)) {
            // Edges 0-1 and 2-3 are drawn again in the fill colour, which wipes out their outline
            // and leaves a border on sides 0-2 and 1-3 only.
            DrawPlanLine(pt(0).x, pt(0).y, pt(1).x, pt(1).y, gui::RGB(255, 238, 186));
            DrawPlanLine(pt(2).x, pt(2).y, pt(3).x, pt(3).y, gui::RGB(255, 238, 186));
        }
    }
}

// Openings of `host` of `kind` along S0-E0 (metres) widened by hl, hr.
void Openings(std::int32_t host, std::uint8_t kind, double sx, double sy, double ex, double ey, double hl, double hr,
              double a, std::int32_t outline, std::int32_t fill) {
    // Positions are centimetres from the start of the line: OpeningX 150 with OpeningWidth 90
    // covers 1.5 to 2.4 m. A line of no length gets c = 1 to avoid dividing by zero.
    double c = common::Hypot(ex - sx, ey - sy);
    if (c == 0) c = 1;
    const double s = PlanScale();
    for (std::int32_t o = 1; o <= 20000; ++o) {
        const std::int32_t h = OpeningHost(o);
        if (h == 0) break;
        if (h != host || OpeningKind(o) != kind) continue;
        const double t1 = OpeningX(o) / 100.0, t2 = (OpeningX(o) + OpeningWidth(o)) / 100.0;
        const double x1 = sx + t1 * (ex - sx) / c, y1 = sy + t1 * (ey - sy) / c;
        const double x2 = sx + t2 * (ex - sx) / c, y2 = sy + t2 * (ey - sy) / c;
        auto pix = [&](double x, double y) {
            return gui::PointApi{Nearest((x + PlanOffsetX()) * s), Nearest((y + PlanOffsetY()) * s)};
        };
        auto& q = Sheets.ScreenPoints;
        // The added angles are a quarter and three quarters of a turn, so hl is set off on one
        // side of the line and hr on the other. The caller passes the half widths its member was
        // drawn with, so the opening spans the whole strip.
        q[0] = pix(x1 + hl * std::cos(a + 1.5708), y1 + hl * std::sin(a + 1.5708));
        q[1] = pix(x2 + hl * std::cos(a + 1.5708), y2 + hl * std::sin(a + 1.5708));
        q[2] = pix(x2 + hr * std::cos(a + 4.712), y2 + hr * std::sin(a + 4.712));
        q[3] = pix(x1 + hr * std::cos(a + 4.712), y1 + hr * std::sin(a + 4.712));
        q[4] = q[0];
        FillPlanPolygon(4, outline, fill);
    }
}

// Splits a width w in centimetres into the metres on either side of the axis. A positive e, in
// millimetres, is the part on the hr side, a negative one the part on the hl side. With w 25, e 50
// gives hr 0.05 and hl 0.20, e -50 the reverse, and e 0 gives 0.125 each; the sum stays w / 100.
void HalfWidths(double w, double e, double& hl, double& hr) {
    if (e > 0) {
        hr = e / 1000;
        hl = (w - e / 10) / 100;
    } else if (e < 0) {
        hl = -e / 1000;
        hr = (w + e / 10) / 100;
    } else {
        hl = hr = w / 200;
    }
}

// Fills a strip between the two axis crossings of a beam, queues its name and paints its openings.
// The colours go out through pair and stay set for the wall pass. A curved beam is filled as an
// arc band instead and ends there, without name or openings.
void BeamsFromAxes(std::int32_t storey, double r, Pair& pair) {
    const double s = PlanScale();
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    for (std::int32_t i = 1; i <= Model.BeamTotal && i <= 30001; ++i) {
        const std::int32_t bs = MemberStorey(BeamNumber(i), Model.BeamDivisor);
        double width;
        if (code >= 1) {
            if (bs != storey) continue;
            width = BeamWidth(i);
        } else {
            if (bs != storey - 1) continue;
            // The walls on the beams of the storey below stand in this storey.
            width = BeamWallCode(i) % 1000;
        }
        const PlanBeamRecordValues& rec = i <= BeamProperCount() ? PlanBeamRecord(i) : PlanBeamRecordValues{};
        double hl, hr;
        HalfWidths(width, BeamEccentricity(i), hl, hr);
        // For axes numbered in the 2000s the two sides trade places, here and in the wall pass
        // alike.
        if (BeamAxis(i) / 1000 == 2) std::swap(hl, hr);
        const bool masonry = Masonry(i);
        if (!masonry) {
            hl += 0.02;
            hr += 0.02;
        }
        if (BeamWallKind(i) != 0) {
            pair = {0, Rgb(192, 208, 208)};
        } else {
            pair = {Rgb(176, 176, 176), Rgb(240, 240, 240)};
        }
        if (masonry) {
            pair = {Rgb(255, 238, 186), Rgb(255, 238, 186)};
            // Two pixels expressed in metres, 0.04 at 50 pixels per metre. Being narrower by this
            // on each side, the strip leaves uncovered a panel border lying at the full half
            // width.
            hl -= 2 / s;
            hr -= 2 / s;
        }
        const std::int32_t ax = BeamAxis(i);
        const double sx0 = common::AxisCrossX(ax, BeamStartAxis(i)), sy0 = common::AxisCrossY(ax, BeamStartAxis(i));
        const double ex0 = common::AxisCrossX(ax, BeamEndAxis(i)), ey0 = common::AxisCrossY(ax, BeamEndAxis(i));
        if (BeamBulge(i) != 0 && i <= BeamProperCount()) {
            // The band starts again from the plain half widths, without the swap and margins
            // above, because its sides are chosen by the sign of the bulge. Each side is at least
            // one pixel.
            double wl, wr;
            HalfWidths(BeamWidth(i), BeamEccentricity(i), wl, wr);
            double pl = std::max(1, Floor(wl * s)), pr = std::max(1, Floor(wr * s));
            double h = BeamBulge(i) * s / 1000;
            // Only axes numbered in the 1000s turn the sign: a bulge of 300 at 50 pixels per metre
            // is -15 there and 15 elsewhere.
            if (ax / 1000 == 1) h = -h;
            if (BeamBulge(i) > 0) std::swap(pl, pr);
            std::int32_t n = 16;
            const std::int32_t k = common::ArcPoints(Floor((sx0 + PlanOffsetX()) * s), Floor((sy0 + PlanOffsetY()) * s),
                                                     Floor((ex0 + PlanOffsetX()) * s), Floor((ey0 + PlanOffsetY()) * s),
                                                     h, pl, pr, n);
            for (std::int32_t j = 1; j <= k; ++j)
                Sheets.ScreenPoints[j - 1] = {Nearest(common::ArcLists.ArcX[j]), Nearest(common::ArcLists.ArcY[j])};
            if (k > 0) FillPlanPolygon(k, pair.outline, pair.fill);
            continue;
        }
        double c = common::Hypot(ex0 - sx0, ey0 - sy0);
        if (c == 0) c = 1;
        const double a = common::VectorAngle(sx0, ex0, sy0, ey0);
        const double labelAngle = common::Axes.LastDirectionDeg;
        // Metres by which the two ends move inward along the axis. At 0 an end stays on its axis
        // crossing, where a column drawn later can cover it.
        double ds = 0, de = 0;
        if (masonry) {
            // A masonry panel's ends reach their own supports where no column
            // and no continuing member holds them, two pixels further.
            if (rec.MasonryStart > 0 && rec.StartColumn == 0 && rec.PreviousBeam == 0) ds = rec.MasonryStart;
            if (rec.MasonryEnd > 0 && rec.EndColumn == 0 && rec.NextBeam == 0) de = rec.MasonryEnd;
            ds += 2 / s;
            de += 2 / s;
        } else {
            // Only a column with a support wall mark shortens the strip, by the stored face
            // distance. The index is checked first because 0 means no column at that end.
            if (rec.StartColumn > 0 && rec.StartColumn <= 15001 && ColumnValues(rec.StartColumn).SupportWallMark != 0)
                ds = rec.FaceStart;
            if (rec.EndColumn > 0 && rec.EndColumn <= 15001 && ColumnValues(rec.EndColumn).SupportWallMark != 0)
                de = rec.FaceEnd;
        }
        const double sx = sx0 + ds * (ex0 - sx0) / c, sy = sy0 + ds * (ey0 - sy0) / c;
        const double ex = ex0 + de * (sx0 - ex0) / c, ey = ey0 + de * (sy0 - ey0) / c;
        auto pix = [&](double x, double y) {
            return gui::PointApi{Nearest((x + PlanOffsetX()) * s), Nearest((y + PlanOffsetY()) * s)};
        };
        auto& q = Sheets.ScreenPoints;
        q[0] = pix(sx + hl * std::cos(a + 1.5708), sy + hl * std::sin(a + 1.5708));
        q[1] = pix(ex + hl * std::cos(a + 1.5708), ey + hl * std::sin(a + 1.5708));
        q[2] = pix(ex + hr * std::cos(a + 4.712), ey + hr * std::sin(a + 4.712));
        q[3] = pix(sx + hr * std::cos(a + 4.712), sy + hr * std::sin(a + 4.712));
        q[4] = q[0];
        // Copied because ScreenPoints is a shared buffer and the name is placed after the fill.
        const gui::PointApi p0 = q[0], p1 = q[1], p2 = q[2], p3 = q[3];
        FillPlanPolygon(4, pair.outline, pair.fill);
        const std::string text = (BeamWallKind(i) != 0 ? std::string("P") : common::ElementLetter("K")) +
                                 common::ElementName(BeamNumber(i), Model.BeamDivisor);
        // The name goes beside the strip, on the hr side for axes numbered in the 2000s and on the
        // hl side otherwise, where the text is also turned by 180 degrees.
        if (ax / 1000 == 2)
            AddDeferredLabel(text, (p3.x + p2.x) / 2.0 - r, (p3.y + p2.y) / 2.0 - 0.2 * r, labelAngle);
        else
            AddDeferredLabel(text, (p0.x + p1.x) / 2.0 - 0.2 * r, (p0.y + p1.y) / 2.0, labelAngle + 180);
        if (code <= 5 || masonry) {
            // Openings refer to pieces past the proper beams by numbers above 27000: with 120
            // proper beams, piece 125 is host 27005.
            const std::int32_t host = i <= BeamProperCount() ? i : i - BeamProperCount() + 27000;
            if (masonry)
                Openings(host, 2, sx0, sy0, ex0, ey0, hl, hr, a, 8, Rgb(192, 192, 192));
            else
                Openings(host, 1, sx0, sy0, ex0, ey0, hl, hr, a, pair.outline, Rgb(240, 240, 240));
        }
    }
}

// Draws the walls stored under the storey below, so the plan of storey 2 shows those with
// WallStorey 1. It must follow the beam pass, whose last colours it uses. An axis of 0 ends the
// table.
void Walls(std::int32_t storey, double r, const Pair& pair) {
    const double s = PlanScale();
    for (std::int32_t i = 1; i <= 10001; ++i) {
        const std::int32_t axis = WallAxis(i);
        if (axis == 0) break;
        if (WallStorey(i) != storey - 1) continue;
        const double x1 = common::AxisCrossX(axis, WallStartAxis(i)), y1 = common::AxisCrossY(axis, WallStartAxis(i));
        const double x2 = common::AxisCrossX(axis, WallEndAxis(i)), y2 = common::AxisCrossY(axis, WallEndAxis(i));
        const double a = common::VectorAngle(x1, x2, y1, y2);
        const double labelAngle = common::Axes.LastDirectionDeg;
        const double px1 = Nearest((x1 + PlanOffsetX()) * s), py1 = Nearest((y1 + PlanOffsetY()) * s);
        const double px2 = Nearest((x2 + PlanOffsetX()) * s), py2 = Nearest((y2 + PlanOffsetY()) * s);
        const double pw = PlanPicWidth(), ph = PlanPicHeight();
        if ((px1 > pw && px2 > pw) || (px1 < 0 && px2 < 0) || (py1 > ph && py2 > ph) || (py1 < 0 && py2 < 0)) continue;
        double hl, hr;
        // The strip is 4 cm wider than the wall: thickness 20 without offset gives 0.12 m on each
        // side. With an offset, the extra 4 cm falls on the side opposite to it.
        HalfWidths(WallThickness(i) + 4.0, WallOffset(i), hl, hr);
        // At least one pixel per side keeps a thin wall visible at a small scale. Openings still
        // needs the widths in metres, so the swap below has to turn both pairs.
        double wl = std::max(1, Nearest(hl * s)), wr = std::max(1, Nearest(hr * s));
        if (axis / 1000 == 2) {
            std::swap(wl, wr);
            std::swap(hl, hr);
        }
        auto& q = Sheets.ScreenPoints;
        q[0] = {Nearest(px1) + Nearest(wl * std::cos(a + 1.57)), Nearest(py1) + Nearest(wl * std::sin(a + 1.57))};
        q[1] = {Nearest(px1) + Nearest(wr * std::cos(a + 4.712)), Nearest(py1) + Nearest(wr * std::sin(a + 4.712))};
        q[2] = {Nearest(px2) + Nearest(wr * std::cos(a + 4.712)), Nearest(py2) + Nearest(wr * std::sin(a + 4.712))};
        q[3] = {Nearest(px2) + Nearest(wl * std::cos(a + 1.57)), Nearest(py2) + Nearest(wl * std::sin(a + 1.57))};
        q[4] = q[0];
        const gui::PointApi p0 = q[0], p1 = q[1], p2 = q[2], p3 = q[3];
        FillPlanPolygon(4, pair.outline, pair.fill);
        const std::string text = common::ElementLetter("W") + std::to_string(i);
        if (axis / 1000 == 2)
            AddDeferredLabel(text, (p1.x + p2.x) / 2.0 - r, (p1.y + p2.y) / 2.0 - 0.2 * r, labelAngle);
        else
            AddDeferredLabel(text, (p0.x + p3.x) / 2.0 - 0.2 * r, (p0.y + p3.y) / 2.0, labelAngle + 180);
        Openings(i, 0, x1, y1, x2, y2, hl, hr, a, pair.outline, Rgb(240, 240, 240));
    }
}

// Places each column at its node's axis crossing and draws it by its kind. Sizes come from the
// column record, while axes, offsets, angle and shape come from the node record.
void Columns(std::int32_t storey, double r) {
    const double s = PlanScale();
    const std::int32_t divisor = Model.ColumnDivisor;
    const common::WorkPolygonState& w = common::WorkPolygon;
    gui::Picture* p = PlanPicture();
    for (std::int32_t i = 1; i <= 15001; ++i) {
        const std::int32_t number = ColumnNumber(i);
        if (number == 0) break;
        if (MemberStorey(number, divisor) != storey) continue;
        // The node number is what remains after the storey part: with divisor 1000, column 2015 on
        // storey 2 stands on node 15.
        const std::int32_t n = number - storey * divisor;
        if (n < 1 || n > 10001 || NodeAxis1(n) == 0 || NodeAxis2(n) == 0) continue;
        const std::string text = common::ElementLetter("S") + common::ElementName(number, divisor);
        const double cx = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)), cy = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n));
        const double ox = NodeColumnOffsetX(n) / 10.0, oy = NodeColumnOffsetY(n) / 10.0;
        const std::int32_t shape = NodeColumnShape(n), profile = ColumnProfile(i);
        // Draws whatever outline the work polygon holds at that moment, in centimetres about the
        // axis crossing, so it must be loaded and turned first. The last point is returned to
        // place the name.
        auto polygon = [&](bool nearest) {
            for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) {
                const double x = (cx + PlanOffsetX() + (w.WorkPolygonX[k] + ox) / 100) * s;
                const double y = (cy + PlanOffsetY() + (w.WorkPolygonY[k] + oy) / 100) * s;
                Sheets.ScreenPoints[k - 1] = {nearest ? Nearest(x) : Floor(x), nearest ? Nearest(y) : Floor(y)};
            }
            FillPlanPolygon(w.WorkPolygonCount, 4, Rgb(240, 208, 208));
            return Sheets.ScreenPoints[w.WorkPolygonCount - 1];
        };
        // The order of the tests matters: a steel profile wins over the circle shape, and whatever
        // matches none of them is a rectangle.
        if (shape == 3) {
            const std::int32_t entry = i - PolygonColumnBase();
            if (entry < 1 || entry > 4001) continue;
            common::LoadElementPolygon(Model.PolygonColumnTable[entry].OutlineTag);
            // An outline without points draws nothing and leaves no label.
            if (w.WorkPolygonCount <= 0) continue;
            common::RotatePolygon(NodeColumnAngle(n) / DegPerRad);
            const gui::PointApi last = polygon(false);
            AddDeferredLabel(text, last.x + r, last.y + r, 0);
        } else if (profile > 0 && profile <= 5000) {
            common::SteelProfileOutline(profile, static_cast<float>(NodeColumnAngle(n) / 57.29577951308232 - Pi / 2));
            if (w.WorkPolygonCount <= 0) continue;
            const gui::PointApi last = polygon(true);
            AddDeferredLabel(text, last.x + 0.5 * r, last.y + r, 0);
        } else if (shape == 2) {
            const double px = std::floor((cx + NodeColumnOffsetX(n) / 1000.0 + PlanOffsetX()) * s);
            const double py = std::floor((cy + NodeColumnOffsetY(n) / 1000.0 + PlanOffsetY()) * s);
            const double rad = Nearest(s * ColumnWidth(i) / 200);
            double ri = 0;
            if (p) {
                p->SetFillStyle(0);
                p->SetFillColor(gui::RGB(240, 208, 208));
                p->Circle(px, py, rad, gui::RGB(240, 208, 208));
                const double depth = ColumnDepth(i);
                // A depth between 0 and the width is taken as the diameter of an inner circle,
                // drawn only above 8 pixels per metre. Both outlines follow later, so the fills do
                // not cover them.
                if (s > 8 && depth > 0 && depth < ColumnWidth(i)) {
                    ri = Nearest(s * depth / 200);
                    const gui::Color core = gui::QBColor(ColumnValues(i).CircleMark == 2 ? 4 : 0);
                    p->SetFillColor(core);
                    p->Circle(px, py, ri, core);
                }
                p->SetFillStyle(1);
                if (ri > 0) p->Circle(px, py, ri, gui::RGB(255, 144, 144));
                p->Circle(px, py, rad, gui::RGB(255, 144, 144));
            }
            AddDeferredLabel(text, px + rad + 0.5 * r, py + rad + r, 0);
        } else {
            const double t = -NodeColumnAngle(n) / DegPerRad;
            const double width = ColumnWidth(i), depth = ColumnDepth(i);
            // a to d are the distances in centimetres from the axis crossing to the four sides.
            // With width 60, ox -10 gives a 10 and b 50, ox 10 gives a 50 and b 10, and ox 0 gives
            // 30 each.
            const double a = ox < 0 ? -ox : ox > 0 ? width - ox : width / 2;
            const double b = ox < 0 ? width + ox : ox > 0 ? ox : width / 2;
            const double c = oy < 0 ? -oy : oy > 0 ? depth - oy : depth / 2;
            const double d = oy < 0 ? depth + oy : oy > 0 ? oy : depth / 2;
            DrawRotatedRect(std::cos(t), std::sin(t), cx + PlanOffsetX(), cy + PlanOffsetY(), a, b, c, d, 4,
                            Rgb(240, 208, 208), 0);
            // The name starts from the corner at b and d, turned by the same angle as the
            // rectangle.
            const double lx = Nearest((cx + PlanOffsetX() + (b * std::cos(t) - d * std::sin(t)) / 100) * s) + 0.5 * r;
            const double ly = Nearest((cy + PlanOffsetY() + (b * std::sin(t) + d * std::cos(t)) / 100) * s) + r;
            AddDeferredLabel(text, lx, ly, 0);
        }
    }
}

}  // namespace

void DrawRiskyBuildingPlan(std::int32_t storey) {
    // Must come first: the scale it sets decides the label height and all pixel positions.
    ComputePlanExtents();
    gui::Picture* p = PlanPicture();
    if (!p) return;
    p->SetBackColor(gui::RGB(255, 255, 255));
    p->SetDrawMode(13);
    p->Cls();
    // With no view fitted the picture is left blank, since every point would fall on pixel 0.
    if (PlanScale() == 0) return;
    // The passes append to this list, so names from an earlier drawing would otherwise appear
    // again.
    ClearDeferredLabels();
    const double r = PlanLabelHeight(PlanScale());
    SlabOutlines(storey);
    PanelsFromOutline(storey);
    Pair pair;
    BeamsFromAxes(storey, r, pair);
    if (common::Materials.SeismicCodeIndex <= 5) Walls(storey, r, pair);
    Columns(storey, r);
    p->SetDrawStyle(0);
    p->SetFillStyle(1);
    // Names are drawn after the last fill, so no member can cover them.
    for (std::int32_t i = 1; i <= PlanView.DeferredLabelCount; ++i) {
        const DeferredLabel& l = PlanView.DeferredLabels[i];
        DrawPlanLabel(rt::RTrim(l.Text), l.X, l.Y, r, 0, l.Angle);
    }
}

}  // namespace virmon
