/*
 * Paints the storey background of a slab plan in separate passes over the model tables, each of
 * which turns plan metres into pixels at the shared scale and does nothing without a result
 * picture. The passes paint over one another, so the order in which they are called decides what
 * stays visible. SurroundFaces even reads pixels back, so the members it has to notice must be on
 * the picture before the columns are drawn. Outlines pass through Sheets.ScreenPoints and corner
 * data through common::WorkPolygon, and each use overwrites the one before.
 */
#include "virmon/slab/slab_plan_storey.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/plan_slab.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/slab/slab_plan.h"
#include "virmon/slab/slab_plan_helpers.h"

namespace virmon {

using namespace planfields;

namespace {

using BR = model::BeamRecord;

// Highest index written in Sheets.ScreenPoints. Counting from 0 this makes 5001 points, the same
// number at which FillSlabPolygon cuts its count.
constexpr std::int32_t PointLimit = 5000;
constexpr double DegPerRad = 57.2957795130823;

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }
// Rounds down below zero as well: -0.5 becomes -1, where a plain cast would give 0 and shift
// points left of or above the picture by a pixel.
std::int32_t Floor(double v) { return static_cast<std::int32_t>(std::floor(v)); }

gui::Picture* Picture() { return CurrentResultPicture(); }

gui::PointApi PixelNearest(double x, double y) { return {Nearest(ToPixelX(x)), Nearest(ToPixelY(y))}; }
gui::PointApi PixelFloor(double x, double y) { return {Floor(ToPixelX(x)), Floor(ToPixelY(y))}; }

// Corner k (1..4) of a slab: (x-min, y-min), (x-max, y-min), (x-max, y-max), (x-min, y-max).
void SlabCorner(std::int32_t s, int k, float& x, float& y) {
    const int first = k == 1 || k == 4 ? 1 : 2, second = k <= 2 ? 3 : 4;
    x = static_cast<float>(common::AxisCrossX(SlabAxis(s, first), SlabAxis(s, second)));
    y = static_cast<float>(common::AxisCrossY(SlabAxis(s, first), SlabAxis(s, second)));
}

// The two face offsets (pixels, each at least 1) of a band of `width` (cm)
// whose faces sit `offset` (mm) about its axis, at `scale` pixels per metre.
void FaceOffsetsPx(double width, double offset, double scale, std::int32_t& o1, std::int32_t& o2) {
    // The offset is the distance from the axis to one face, and the other face gets the rest of
    // the width. A width of 30 cm with an offset of 100 mm at 100 pixels per metre gives o2 = 10
    // and o1 = 20; a negative offset exchanges the two roles.
    if (offset > 0) {
        o2 = Floor(scale * offset / 1000);
        o1 = Floor((width - offset / 10) * scale / 100);
    } else if (offset == 0) {
        o1 = o2 = Floor(scale * width / 200);
    } else {
        o1 = Floor(scale * -offset / 1000);
        o2 = Floor((width + offset / 10) * scale / 100);
    }
    // Keeps a thin band visible when the plan is zoomed far out, and also catches the negative
    // rest left by an offset larger than the width.
    o1 = std::max(o1, 1);
    o2 = std::max(o2, 1);
}

// The beam's record: a copy, so that a rebuilt outline or cleared joints
// never reach the shared buffer or the file.
BR BeamRecordOf(std::int32_t beam, long long records) {
    BR r;
    // A number outside the file, or a closed file (records is 0), yields the default record
    // instead of a read.
    if (beam >= 1 && beam <= records) rt::Get(model::BeamFileNo, beam, r);
    return r;
}

gui::Color BeamColour(std::int32_t b) {
    if (BeamWallKind(b) == 0) return gui::RGB(195, 195, 195);
    return MaterialClassKind(BeamMaterialClass(b)) == 6 ? gui::RGB(194, 165, 175) : gui::RGB(157, 166, 111);
}

// The beam's faces (m from its axis): d1 < d2, d2 - d1 its width.
void BeamFaces(std::int32_t b, double& d1, double& d2) {
    // The width comes in cm and the eccentricity in mm. A width of 25 with an eccentricity of 100
    // gives d2 = 0.1 and d1 = -0.15; without eccentricity the faces lie at -0.125 and 0.125.
    const double w = BeamWidth(b) / 100.0, e = BeamEccentricity(b);
    if (e < 0) {
        d1 = e / 1000;
        d2 = d1 + w;
    } else if (e == 0) {
        d1 = -w / 2;
        d2 = w / 2;
    } else {
        d2 = e / 1000;
        d1 = d2 - w;
    }
}

// Whether a beam of another storey reaches the drawn level: it passes
// through it by more than 0.1 m at both ends, as on the storey plan.
bool BeamOnStorey(std::int32_t b, std::int32_t storey) {
    const std::int32_t own = model::MemberStorey(BeamNumber(b), Model.BeamDivisor);
    if (own == storey) return true;
    // Both storeys must lie in 0 to 100 before their levels are looked up; a beam of the storey
    // itself has already been accepted above.
    if (own < 0 || own > 100 || storey < 0 || storey > 100) return false;
    const float level = StoreyLevel(storey);
    // The higher end gives the top and the lower end, less the depth, the bottom. Own level 6.00
    // m, end levels 0 and -250 cm and depth 80 cm span 2.70 to 6.00, so a storey at 3.00 m shows
    // the beam.
    const double top = StoreyLevel(own) + std::max(BeamStartLevel(b), BeamEndLevel(b)) / 100.0;
    const double bottom = StoreyLevel(own) + std::min(BeamStartLevel(b), BeamEndLevel(b)) / 100.0 - BeamDepth(b) / 100.0;
    return static_cast<float>(bottom + 0.1) <= level && level <= static_cast<float>(top - 0.1);
}

void BracketRibMessage(std::int32_t b, const BR& r, const gui::PointApi& e1) {
    const float share = r.Get(BR::BracketRibShare);
    // Written as a negation so that a share that is not a number is turned away together with zero
    // and negative ones.
    if (!(share > 0)) return;
    const std::int32_t current = MainState.CurrentMemberNumber;
    if (r.Get(BR::LeftSlab) != current && r.Get(BR::RightSlab) != current) return;
    // There is one message for the whole plan, so a later beam beside the current member replaces
    // the text and position of an earlier one. A share of 0.35 is shown as 35.
    SlabPlan.Message = common::ElementLetter("K") + std::to_string(BeamNumber(b)) +
                       common::LangText(" yükünün %", " loads %") +
                       std::to_string(static_cast<long>(rt::RoundEven(share * 100.0))) +
                       common::LangText("'i konsol nervür tarafından taşınmaktadır", " is carried by the bracket ribbed");
    SlabPlan.MessageX = e1.x + 20;
    SlabPlan.MessageY = e1.y + 20;
}

// One beam's outline, from its stored corners or, when they are too close,
// rebuilt from its axis, width and offset.
void DrawBeam(gui::Picture& p, std::int32_t b, long long records) {
    BR r = BeamRecordOf(b, records);
    const auto corner = [&](model::R32 x, model::R32 y) { return PixelFloor(r.Get(x), r.Get(y)); };
    gui::PointApi A = corner(BR::OutlineStoredX1, BR::OutlineStoredY1), B = corner(BR::OutlineStoredX2, BR::OutlineStoredY2);
    gui::PointApi C = corner(BR::OutlineStoredX3, BR::OutlineStoredY3), D = corner(BR::OutlineStoredX4, BR::OutlineStoredY4);
    const auto apart = [](const gui::PointApi& u, const gui::PointApi& v) { return common::Hypot(u.x - v.x, u.y - v.y); };
    // A and C are the two ends of one face, B and D those of the other. The distance is measured
    // in pixels, so a sound stored outline is rebuilt too once the beam shrinks below 3 pixels;
    // the negated test also sends corners that give no valid distance to the rebuild.
    if (!(apart(A, C) >= 3 && apart(B, D) >= 3)) {
        double d1 = 0, d2 = 0;
        BeamFaces(b, d1, d2);
        const common::LineValue axis = common::AxisLine(BeamAxis(b));
        const common::LineValue f1 = common::ParallelLine(axis, d1), f2 = common::ParallelLine(axis, d2);
        const common::LineValue e1 = common::AxisLine(BeamStartAxis(b)), e2 = common::AxisLine(BeamEndAxis(b));
        const auto cross = [](const common::LineValue& u, const common::LineValue& v) {
            double x = 0, y = 0;
            common::CrossLines(u, v, x, y);
            return PixelFloor(x, y);
        };
        A = cross(f1, e1), B = cross(f2, e1), C = cross(f1, e2), D = cross(f2, e2);
        // A rebuilt end with neither a column nor an adjoining span loses its node, so the outline
        // below leaves out the axis point there and closes the end with a straight line. This
        // changes the local copy alone.
        if (r.Get(BR::StartColumn) == 0 && r.Get(BR::PreviousSpan) == 0) r.Set(BR::StartNode, 0);
        if (r.Get(BR::EndColumn) == 0 && r.Get(BR::NextSpan) == 0) r.Set(BR::EndNode, 0);
    }
    const gui::PointApi E1 = PixelFloor(common::AxisCrossX(BeamAxis(b), BeamStartAxis(b)),
                                        common::AxisCrossY(BeamAxis(b), BeamStartAxis(b)));
    const gui::PointApi E2 = PixelFloor(common::AxisCrossX(BeamAxis(b), BeamEndAxis(b)),
                                        common::AxisCrossY(BeamAxis(b), BeamEndAxis(b)));
    const gui::Color colour = BeamColour(b);
    const double s = SheetHost.PlanScale;
    auto& pts = Sheets.ScreenPoints;
    // Entries beyond the proper beam count are drawn straight and dotted even when they have a
    // bulge.
    if (BeamBulge(b) != 0 && b <= BeamProperCount()) {
        // A curved beam: the band between its two face arcs.
        std::int32_t o1, o2;
        FaceOffsetsPx(BeamWidth(b), BeamEccentricity(b), s, o1, o2);
        double height = BeamBulge(b) * s / 1000;
        // The bulge changes from mm to pixels, 500 mm at 100 pixels per metre being 50. Axes 1001
        // to 2000 take the opposite sign, while the exchange of the face offsets below follows the
        // sign of the stored bulge and not that of height.
        if (BeamAxis(b) >= 1001 && BeamAxis(b) <= 2000) height = -height;
        if (BeamBulge(b) > 0) std::swap(o1, o2);
        std::int32_t segments = 16;
        // A bulge beyond the chord gives no arc and nothing to fill; the
        // beam's bracket-rib share is still reported.
        const std::int32_t n = common::ArcPoints(E1.x, E1.y, E2.x, E2.y, height, o1, o2, segments);
        if (n > 0) {
            // The arc lists count from 1 and the pixel points from 0, hence the shift by one.
            for (std::int32_t k = 1; k <= n + 1 && k <= 200 && k - 1 <= PointLimit; ++k)
                pts[k - 1] = {Nearest(common::ArcLists.ArcX[k]), Nearest(common::ArcLists.ArcY[k])};
            FillSlabPolygon(n, 15, static_cast<std::int32_t>(colour));
        }
    } else {
        std::int32_t n = 0;
        // The outline runs along one face, across the end and back along the other face. With a
        // node at an end, the axis crossing goes in between its two corners, so the beam reaches
        // the joint in a point; that makes seven points at most.
        pts[n++] = A;
        pts[n++] = C;
        if (r.Get(BR::EndNode) > 0) pts[n++] = E2;
        pts[n++] = D;
        pts[n++] = B;
        if (r.Get(BR::StartNode) > 0) pts[n++] = E1;
        pts[n++] = A;
        const bool dotted = b > BeamProperCount();
        // The style has to be set right before the fill, because FillSlabPolygon keeps it for its
        // own outline with this fore colour and returns the picture to solid lines.
        if (dotted) p.SetDrawStyle(2);
        FillSlabPolygon(n, 15, static_cast<std::int32_t>(colour));
        if (dotted) p.SetDrawStyle(0);
        // The ends stay open where the beam meets another member.
        if (r.Get(BR::StartNode) < 1) {
            p.Line(A.x, A.y, B.x, B.y, gui::QBColor(15));
        } else {
            // Drawing these two edges again in the fill colour hides the white outline left by the
            // polygon, so the beam seems to run on into its neighbour.
            p.Line(E1.x, E1.y, A.x, A.y, colour);
            p.Line(E1.x, E1.y, B.x, B.y, colour);
        }
        if (r.Get(BR::EndNode) < 1) {
            p.Line(C.x, C.y, D.x, D.y, gui::QBColor(15));
        } else {
            p.Line(E2.x, E2.y, C.x, C.y, colour);
            p.Line(E2.x, E2.y, D.x, D.y, colour);
        }
    }
    BracketRibMessage(b, r, E1);
}

// The face distances of a column about its node moved out to a surround of
// size s on each face whose test points touch a member drawn already.
void SurroundFaces(gui::Picture& p, double u, double v, double x0, double y0, double s, double width, double& a,
                   double& b, double& c, double& d) {
    const double sc = SheetHost.PlanScale;
    const auto test = [&](double l1, double l2) {
        // l1 along (u, v), l2 along (v, -u), cm.
        const double x = (x0 + (l1 * u + l2 * v) / 100) * sc, y = (y0 + (l1 * v - l2 * u) / 100) * sc;
        // A point counts as free while its pixel still has the background colour, so the result
        // depends on everything painted so far.
        return p.Point(std::floor(x), std::floor(y)) == p.BackColor();
    };
    // The four points lie 10 cm outside the corners in both directions. All are read before a face
    // moves, so moving one face cannot change the test of another.
    const bool p1 = test(-(a + 10), c + 10), p2 = test(b + 10, c + 10), p3 = test(b + 10, -(d + 10)),
               p4 = test(-(a + 10), -(d + 10));
    // The surround keeps its centre on the column. For width 40, s = 120 and faces a = 10, b = 30,
    // the moved faces are 50 and 70, together 120. A face stays at the column when both of its
    // points are free.
    const auto moved = [&](double distance) { return s / 2 + distance - width / 2; };
    if (!(p1 && p4)) a = moved(a);
    if (!(p2 && p3)) b = moved(b);
    if (!(p1 && p2)) c = moved(c);
    if (!(p3 && p4)) d = moved(d);
}

void SurroundCircle(gui::Picture& p, double cx, double cy, double diameter, std::int32_t colour) {
    const double sc = SheetHost.PlanScale;
    // Half the diameter in cm becomes pixels through the division by 200: 120 cm at 50 pixels per
    // metre gives a radius of 30.
    const double px = std::floor(ToPixelX(cx)), py = std::floor(ToPixelY(cy)), radius = std::floor(sc * diameter / 200);
    p.Circle(px, py, radius, gui::QBColor(colour));
    // At 8 pixels per metre or less the circle stays an outline. Above that the outline must be
    // drawn first, since the flood fill starts at the centre and is given the outline's colour.
    if (sc > 8) {
        p.SetFillStyle(0);
        p.SetFillColor(gui::QBColor(colour));
        p.FloodFill(static_cast<int>(px), static_cast<int>(py), gui::QBColor(colour));
        p.SetFillStyle(1);
    }
}

}  // namespace

std::int32_t SlabPlanHatch(std::int32_t s) {
    const std::int32_t direction = SlabSpanType(s);
    // Ribs need both a width and a spacing above zero; such a slab takes its hatch from the span
    // type whatever its kind, and the rules below are not reached.
    if (SlabRibWidth(s) > 0 && SlabRibSpacing(s) > 0) return direction == 1 ? 2 : direction == 2 ? 3 : 6;
    if (SlabKind(s) != 1) return 0;
    const std::int32_t span = SlabSpecialCode(s);
    std::int32_t code = span;
    if (span > 9) {
        // Values above 9 hold an angle in tenths of a degree raised by 10, smaller ones are a code
        // already. So 910 is 90 degrees, code 1 and hatch 3, while 1810 is 180 degrees, code 3 and
        // hatch 2.
        const double angle = rt::RoundEven((span - 10) / 10.0);
        code = angle >= 45 && angle < 135 ? 1 : angle >= 135 && angle < 225 ? 3 : angle >= 225 && angle < 315 ? 2 : 4;
    }
    return code < 3 ? 3 : 2;
}

std::int32_t SlabPlanFillCode(std::int32_t s) {
    const std::int32_t second = SlabSystemCode(s), span = SlabSpecialCode(s);
    // The first matching rule wins, so a system code in this range overrides the kind, the span
    // and the level offset of the slab.
    if (second >= 501 && second <= 899) return span == 0 ? 21 : 22;
    // The integer division picks the product codes 300 to 399: 315 gives 26, 410 gives 1.
    if (SlabKind(s) == 2) return SlabProductCode(s) / 100 == 3 ? 26 : 1;
    if (SlabKind(s) == 4) return 27;
    if (span > 0) return 20;
    if (span == 0 && SlabLevelOffset(s) < 0) return 28;
    return 1;
}

std::string SlabPlanWallLabel(std::int32_t w) {
    const model::WallEntry& e = Model.WallTable[w];
    const model::OptionsState& o = model::Options;
    const std::int32_t code = e.V5;
    // Just the last four digits of the code are printed after the slash, so 30025 appears as 25.
    return "G=" + common::FormatNum(o.LineLoadUnitFactor * e.V3 / 100.0, "##0.0##") + o.LineLoadUnitText + "    B/D=" +
           common::FormatNum(static_cast<double>(e.V4), "###") + "/" +
           common::FormatNum(static_cast<double>(code - 10000 * (code / 10000)), "###");
}

void DrawSlabPlanAreas(std::int32_t storey) {
    gui::Picture* pp = Picture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const double sc = SheetHost.PlanScale;
    const double pw = p.PixelWidth(), ph = p.PixelHeight();
    auto& pts = Sheets.ScreenPoints;
    for (std::int32_t s = 1; s <= 15001; ++s) {
        const std::int32_t number = SlabNumber(s);
        if (number == 0) break;
        if (!OnStorey(number, storey, Model.SlabDivisor)) continue;
        if (SlabAxis(s, 1) == 0 || SlabAxis(s, 2) == 0 || SlabAxis(s, 3) == 0 || SlabAxis(s, 4) == 0) continue;
        // The corners in metres and pixels, where the slab drawing reads them.
        PrepareSlabCorners(s);
        // This is a reference to shared state that PrepareSlabCorners refills for each slab.
        // Entries 1 to 5 are metres and those from 11 on pixels; the fifth pixel corner is read
        // from entry 11 again to close the outline.
        const common::WorkPolygonState& w = common::WorkPolygon;
        float x[6], y[6];
        gui::PointApi q[6];
        for (int k = 1; k <= 5; ++k) {
            x[k] = w.WorkPolygonX[k], y[k] = w.WorkPolygonY[k];
            q[k] = {static_cast<std::int32_t>(w.WorkPolygonX[k == 5 ? 11 : k + 10]),
                    static_cast<std::int32_t>(w.WorkPolygonY[k == 5 ? 11 : k + 10])};
        }
        // Each side of the picture is tested by itself, so a slab that covers the whole window is
        // kept although none of its corners is inside.
        bool left = false, right = false, up = false, down = false;
        for (int k = 1; k <= 4; ++k) {
            left = left || q[k].x <= pw;
            right = right || q[k].x >= 0;
            up = up || q[k].y <= ph;
            down = down || q[k].y >= 0;
        }
        if (!(left && right && up && down)) continue;
        std::int32_t n = 0;
        pts[0] = q[1];
        // EdgeEnds holds the point index at which each edge ends, so edge k runs from EdgeEnds[k -
        // 1] to EdgeEnds[k] and the fourth up to n. Four straight edges give 0, 1, 2, 3 and n = 4.
        SheetHost.EdgeEnds[0] = 0;
        for (int k = 1; k <= 4; ++k) {
            // The bulge is limited by the edge's chord and kept so in the
            // slab entry, as the storey plan keeps it.
            const double chord = common::Hypot(x[k + 1] - x[k], y[k + 1] - y[k]);
            std::int16_t& stored = SlabEdgeBulge(s, k);
            const std::int32_t bulge = ClampedSlabBulge(stored, chord);
            stored = static_cast<std::int16_t>(bulge);
            std::int32_t arc = 0;
            if (bulge != 0) {
                double height = -bulge * sc / 1000;
                std::int32_t segments = 16;
                // With both face offsets at 0 the routine is asked for a single curve instead of
                // the band a beam needs.
                arc = common::ArcPoints(q[k].x, q[k].y, q[k + 1].x, q[k + 1].y, height, 0, 0, segments);
            }
            if (arc > 0) {
                for (std::int32_t j = 1; j <= arc && j <= 200 && n < PointLimit; ++j)
                    pts[++n] = {Nearest(common::ArcLists.ArcX[j]), Nearest(common::ArcLists.ArcY[j])};
            } else if (n < PointLimit) {
                pts[++n] = q[k + 1];
            }
            if (k <= 3) SheetHost.EdgeEnds[k] = n;
        }
        // n is the index of the last outline point, not the number of points, which is n + 1.
        std::int32_t hatch = SlabPlanHatch(s);
        DrawPlanSlab(s, p, n, 9, SlabPlanFillCode(s), hatch);
    }
}

void DrawSlabPlanOpenings(std::int32_t storey) {
    gui::Picture* pp = Picture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const double sc = SheetHost.PlanScale;
    for (std::int32_t o = 1; o <= 20000; ++o) {
        const std::int32_t host = OpeningHost(o);
        if (host == 0) break;
        // Openings of another kind are passed over and do not end the list; the host is checked
        // against the slab range before it is used as an index.
        if (OpeningKind(o) != 4 || host < 1 || host > 15001) continue;
        if (model::MemberStorey(SlabNumber(host), Model.SlabDivisor) != storey) continue;
        float cx = 0, cy = 0;
        SlabCorner(host, 1, cx, cy);
        // The opening's position is counted in cm from the host's (x-min, y-min) corner, not from
        // the plan origin.
        const gui::PointApi p0 = PixelNearest(cx + OpeningX(o) / 100.0, cy + OpeningY(o) / 100.0);
        const double w = OpeningWidth(o) / 100.0 * sc, h = OpeningDepth(o) / 100.0 * sc;
        // The stored angle is in tenths of a degree, so 900 becomes about 1.571 radians. The width
        // runs along this direction and the depth at a right angle to it.
        const double a = OpeningAngle(o) / 572.95;
        const double x1 = p0.x + w * std::cos(a), y1 = p0.y + w * std::sin(a);
        const gui::PointApi q[4] = {p0,
                                    {Nearest(x1), Nearest(y1)},
                                    {Nearest(x1 - h * std::sin(a)), Nearest(y1 + h * std::cos(a))},
                                    {Nearest(p0.x - h * std::sin(a)), Nearest(p0.y + h * std::cos(a))}};
        p.SetForeColor(gui::RGB(26, 123, 196));
        // Filling with the background colour cuts the opening out of the slab, so this pass has to
        // follow the slab areas; SurroundFaces then takes such pixels for free ground.
        p.SetFillColor(p.BackColor());
        p.SetFillStyle(0);
        p.Polygon(q, 4);
        p.SetFillStyle(1);
        p.Line(q[0].x, q[0].y, q[2].x, q[2].y, gui::RGB(112, 112, 112));
        p.Line(q[1].x, q[1].y, q[3].x, q[3].y, gui::RGB(112, 112, 112));
    }
}

void DrawSlabPlanBeams(std::int32_t storey) {
    gui::Picture* pp = Picture();
    if (!pp) return;
    // The number of whole records bounds the reads. With the file closed it is 0 and each beam is
    // drawn from a default record.
    const long long records = rt::Files.IsOpen(model::BeamFileNo) ? rt::LOF(model::BeamFileNo) / BR::Size : 0;
    for (std::int32_t b = 1; b <= 30001; ++b) {
        if (BeamNumber(b) == 0) break;
        if (!BeamOnStorey(b, storey)) continue;
        if (BeamAxis(b) == 0 || BeamStartAxis(b) == 0 || BeamEndAxis(b) == 0) continue;
        DrawBeam(*pp, b, records);
    }
}

void DrawSlabPlanBeamAxes(std::int32_t storey) {
    gui::Picture* pp = Picture();
    if (!pp) return;
    gui::Picture& p = *pp;
    // The style is not set back here, so it is still on the picture when the pass returns.
    p.SetDrawStyle(3);
    const float level = storey >= 0 && storey <= 100 ? StoreyLevel(storey) : 0.0f;
    for (std::int32_t b = 1; b <= 30001; ++b) {
        if (BeamNumber(b) == 0) break;
        const std::int32_t own = model::MemberStorey(BeamNumber(b), Model.BeamDivisor);
        if (own != storey) {
            if (own < 0 || own > 100) continue;
            // Unlike BeamOnStorey this takes the start level alone and no 0.1 m margin. At level
            // 3.00 m a beam whose top is 3.05 m gets its axis here although its body is not drawn.
            const double top = StoreyLevel(own) + BeamStartLevel(b) / 100.0, bottom = top - BeamDepth(b) / 100.0;
            if (!(bottom <= level && level <= top)) continue;
        }
        if (BeamAxis(b) == 0 || BeamStartAxis(b) == 0 || BeamEndAxis(b) == 0) continue;
        const gui::PointApi e1 = PixelFloor(common::AxisCrossX(BeamAxis(b), BeamStartAxis(b)),
                                            common::AxisCrossY(BeamAxis(b), BeamStartAxis(b)));
        const gui::PointApi e2 = PixelFloor(common::AxisCrossX(BeamAxis(b), BeamEndAxis(b)),
                                            common::AxisCrossY(BeamAxis(b), BeamEndAxis(b)));
        p.Line(e1.x, e1.y, e2.x, e2.y, gui::QBColor(4));
    }
}

void DrawSlabPlanWalls(std::int32_t mainStorey) {
    gui::Picture* pp = Picture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const double sc = SheetHost.PlanScale;
    const double pw = p.PixelWidth(), ph = p.PixelHeight();
    for (std::int32_t i = 1; i <= 10001; ++i) {
        const std::int32_t axis = WallAxis(i);
        if (axis == 0) break;
        if (WallStorey(i) != mainStorey) continue;
        const gui::PointApi S = PixelNearest(common::AxisCrossX(axis, WallStartAxis(i)), common::AxisCrossY(axis, WallStartAxis(i)));
        const gui::PointApi E = PixelNearest(common::AxisCrossX(axis, WallEndAxis(i)), common::AxisCrossY(axis, WallEndAxis(i)));
        if (!((S.x <= pw || E.x <= pw) && (S.x >= 0 || E.x >= 0) && (S.y <= ph || E.y <= ph) && (S.y >= 0 || E.y >= 0)))
            continue;
        std::int32_t o1, o2;
        FaceOffsetsPx(WallThickness(i), WallOffset(i), sc, o1, o2);
        // After this step an offset can be 0, because FaceOffsetsPx returns at least 1.
        --o1;
        --o2;
        const double a = common::VectorAngle(S.x, E.x, S.y, E.y);
        const double ux = std::cos(a), uy = std::sin(a);
        // For axes 1001 to 2000 the two face offsets change sides, the same range for which
        // DrawBeam turns the bulge.
        const bool first = axis >= 1001 && axis <= 2000;
        const double r1 = first ? o1 : o2, r2 = first ? o2 : o1;
        // The constants are about 90 and 270 degrees, which puts the two faces on opposite sides
        // of the axis. The corners below are also drawn in by 2 pixels at each end.
        const double f1x = r1 * std::cos(a + 1.57), f1y = r1 * std::sin(a + 1.57);
        const double f2x = r2 * std::cos(a + 4.712), f2y = r2 * std::sin(a + 4.712);
        const gui::PointApi q[4] = {{Nearest(S.x + f1x + 2 * ux), Nearest(S.y + f1y + 2 * uy)},
                                    {Nearest(S.x + f2x + 2 * ux), Nearest(S.y + f2y + 2 * uy)},
                                    {Nearest(E.x + f2x - 2 * ux), Nearest(E.y + f2y - 2 * uy)},
                                    {Nearest(E.x + f1x - 2 * ux), Nearest(E.y + f1y - 2 * uy)}};
        p.SetFillStyle(0);
        p.SetFillColor(gui::RGB(43, 149, 227));
        p.SetForeColor(gui::QBColor(0));
        p.SetDrawWidth(3);
        p.Polygon(q, 4);
        p.SetDrawWidth(1);
        p.SetForeColor(gui::RGB(215, 231, 255));
        p.Polygon(q, 4);
        p.SetFillStyle(7);
        p.SetFillColor(gui::QBColor(15));
        p.Polygon(q, 4);
        p.SetFillStyle(1);
        // The label starts from the middle of the wall and moves 5 pixels beyond o1 at a right
        // angle to the axis.
        const double lx = S.x + (E.x - S.x) / 2.0 + (o1 + 5) * std::cos(a + 4.712);
        const double ly = S.y + (E.y - S.y) / 2.0 + (o1 + 5) * std::sin(a + 4.712);
        DrawAngledText(SlabPlanWallLabel(i), lx, ly, 20, 15, 0, 0);
    }
}

void DrawSlabPlanColumns(std::int32_t storey) {
    gui::Picture* pp = Picture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const std::int32_t divisor = Model.ColumnDivisor;
    const double sc = SheetHost.PlanScale;
    for (std::int32_t i = 1; i <= 15001; ++i) {
        const std::int32_t number = ColumnNumber(i);
        if (number == 0) break;
        if (!OnStorey(number, storey, divisor)) continue;
        // A column number is the storey times the divisor plus the node: with divisor 100, column
        // 305 on storey 3 stands at node 5.
        const std::int32_t node = number - storey * divisor;
        if (!Model.NodeTable.InRange(node) || NodeAxis1(node) == 0 || NodeAxis2(node) == 0) continue;
        p.SetFillStyle(0);
        const std::int32_t shape = NodeColumnShape(node);
        if (shape == 3) continue;  // the polygon columns' own pass draws it
        const double theta = -NodeColumnAngle(node) / DegPerRad, u = std::cos(theta), v = std::sin(theta);
        const double nx = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node));
        const double ny = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
        // The rectangle routines multiply these values by the scale directly, so the plan offset
        // is added here. The circles go through ToPixelX and ToPixelY and therefore start from nx
        // and ny.
        const double x0 = nx + PlanOffsetX(), y0 = ny + PlanOffsetY();
        const double width = ColumnWidth(i), depth = ColumnDepth(i);
        const double ex = NodeColumnOffsetX(node), ey = NodeColumnOffsetY(node);
        double a, b, c, d;
        model::SplitFaces(ex, width, a, b);
        model::SplitFaces(ey, depth, c, d);
        const std::int32_t kind = ColumnHeadKind(i);
        // An odd kind draws a rectangular surround and an even one a circle; kinds above 2 add a
        // second. The larger is painted first, the smaller over it and the column last, otherwise
        // the larger would cover the others.
        if (kind != 0) {
            const auto surround = [&](double s, std::int32_t colour) {
                if (kind % 2 == 1) {
                    // The faces are split anew for each surround because SurroundFaces moves them
                    // in place; a to d must stay unchanged for the column itself.
                    double sa, sb, sd, scc;
                    model::SplitFaces(ex, width, sa, sb);
                    model::SplitFaces(ey, depth, scc, sd);
                    SurroundFaces(p, u, v, x0, y0, s, width, sa, sb, scc, sd);
                    FillRotatedRect(u, v, x0, y0, sa, sb, scc, sd, colour);
                } else if (colour == 7) {
                    SurroundCircle(p, nx + (b - width / 2) / 100, ny + (d - depth / 2) / 100, s, 7);
                } else {
                    SurroundCircle(p, nx + ex / 1000, ny + ey / 1000, s, 8);
                }
            };
            const double s1 = ColumnHeadSize1(i), s2 = ColumnHeadSize2(i);
            surround(std::max(s1, s2), 7);
            if (kind > 2) surround(std::min(s1, s2), 8);
        }
        if (shape == 2) {
            const double cx = std::floor(ToPixelX(nx + ex / 1000)), cy = std::floor(ToPixelY(ny + ey / 1000));
            p.SetFillStyle(0);
            p.SetFillColor(gui::RGB(250, 95, 20));
            p.SetForeColor(gui::QBColor(0));
            p.Circle(cx, cy, std::floor(sc * width / 200));
            // A depth from 1 up to less than the width is the inner diameter of a hollow column.
            // Width 60 and depth 40 at 100 pixels per metre give radii of 30 and 20; with other
            // depths the circle stays full.
            if (depth >= 1 && depth < width) {
                p.SetFillColor(gui::QBColor(0));
                p.Circle(cx, cy, std::floor(sc * depth / 200), gui::QBColor(0));
                p.FloodFill(static_cast<int>(cx), static_cast<int>(cy), gui::QBColor(0));
            }
            p.SetFillStyle(1);
        } else {
            FillRotatedRect(u, v, x0, y0, a, b, c, d, static_cast<std::int32_t>(gui::RGB(250, 95, 20)));
        }
    }
    // The loop can leave with the solid fill still set, for example after a polygon column, so it
    // is taken back here.
    p.SetFillStyle(1);
}

void DrawSlabPlanPolygonColumns(std::int32_t storey) {
    if (!Picture()) return;
    const std::int32_t divisor = Model.ColumnDivisor;
    const double sc = SheetHost.PlanScale;
    auto& pts = Sheets.ScreenPoints;
    // The polygon columns of the storey by node, the first entry of a number
    // winning, up to the entry that ends the list.
    std::unordered_map<std::int32_t, std::int32_t> entryOf;
    for (std::int32_t k = 1; k <= 4000; ++k) {
        const std::int32_t n = Model.PolygonColumnTable[k].Number;
        if (n == 0) break;
        if (OnStorey(n, storey, divisor)) entryOf.try_emplace(n - storey * divisor, k);
    }
    if (entryOf.empty()) return;
    for (std::int32_t node = 1; node <= Model.NodeCount && node <= 10001; ++node) {
        if (NodeColumnShape(node) != 3 || NodeAxis1(node) == 0 || NodeAxis2(node) == 0) continue;
        const auto found = entryOf.find(node);
        if (found == entryOf.end()) continue;
        const std::int32_t entry = found->second;
        const model::PolygonColumnEntry& pe = Model.PolygonColumnTable[entry];
        // The entry's first 16-bit value marks the column in light magenta.
        const std::int32_t colour = pe.V9 != 0 ? 13 : static_cast<std::int32_t>(gui::RGB(250, 95, 20));
        common::LoadElementPolygon(pe.OutlineTag);
        common::WorkPolygonState& w = common::WorkPolygon;
        if (w.WorkPolygonCount < 1) continue;
        // One place is added to repeat the first point as the last. At the limit of 500 the
        // closing point replaces the last one. The new count is stored before the rotation so that
        // the closing point belongs to the polygon being turned.
        const std::int32_t count = std::min<std::int32_t>(w.WorkPolygonCount + 1, 500);
        w.WorkPolygonX[count] = w.WorkPolygonX[1];
        w.WorkPolygonY[count] = w.WorkPolygonY[1];
        w.WorkPolygonCount = count;
        common::RotatePolygon(NodeColumnAngle(node) / DegPerRad);
        const double nx = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node)) + PlanOffsetX();
        const double ny = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node)) + PlanOffsetY();
        // The offsets change from mm to cm, the unit of the outline, and are added after the
        // rotation, so they follow the plan directions and do not turn with the column.
        const double ox = NodeColumnOffsetX(node) / 10.0, oy = NodeColumnOffsetY(node) / 10.0;
        for (std::int32_t k = 1; k <= count && k - 1 <= PointLimit; ++k)
            pts[k - 1] = {Floor((nx + (w.WorkPolygonX[k] + ox) / 100) * sc), Floor((ny + (w.WorkPolygonY[k] + oy) / 100) * sc)};
        // Outline and fill share one colour; 13 is below 16 and is therefore read as a palette
        // index.
        FillSlabPolygon(count, colour, colour);
    }
}

}  // namespace virmon
