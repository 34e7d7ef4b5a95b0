/*
 * Finds the member or axis under the pointer and shows its name in the main window's label.
 * ShowMemberUnderCursor turns pixels into plan metres, runs both axis searches, then searches the
 * members that PlanPickMode allows; in modes 3 and 4 an axis can be taken from the margins
 * instead. The member searches fill a Pick, whose number stays 0 when nothing is hit. Outlines,
 * arc points and the second beam pass through shared state in common, so the order of calls
 * matters. MainState keeps the last result, so the caption is rewritten only on a change.
 */
#include <array>
#include <cmath>
#include <string>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/steel_profile_state.h"
#include "model/geometry/column_outline.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_services.h"

using namespace model;

namespace virmon {

using namespace planfields;

namespace {

// Degrees in one radian; dividing by it turns stored angles into radians.
constexpr double DegPerRad = 57.2957795130823;
const double Pi = std::acos(-1.0);

// Slabs are searched over the whole slab table, so that slabs past the
// 10000th can be picked too.
constexpr std::int32_t SlabSearchLimit = 15001;

// The kinds set here are 1 slab, 2 beam, 3 column, 4 and 5 an axis of the second and first family,
// and 14 wall. For members, number is the table row and not the printed number; 0 means nothing
// found.
struct Pick {
    std::int32_t kind = 0, number = 0;
    std::string text;
};

// The margin of 25 pixels along the picture's four sides, where no member is picked.
bool InStrip(double x, double y) {
    return x < 25 || x > PlanPicWidth() - 25 || y < 25 || y > PlanPicHeight() - 25;
}

// The first column in table order whose shape holds the point wins. Each shape is tested either as
// an outline or as a circle.
bool PickColumn(double qx, double qy, Pick& r) {
    const std::int32_t divisor = Model.ColumnDivisor;
    const common::WorkPolygonState& w = common::WorkPolygon;
    std::array<PlanPointD, 501> outline;
    StoreyOfNumbers storeyOf(divisor);
    for (std::int32_t i = 1; i <= 15000; ++i) {
        const std::int32_t number = ColumnNumber(i);
        if (number == 0) break;
        if (storeyOf(number) != Model.CurrentStorey) continue;
        const std::int32_t n = MemberInStorey(number, divisor);
        if (n < 1 || n > 10001) continue;
        const double x0 = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n));
        const double y0 = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n));
        const std::int32_t shape = NodeColumnShape(n);
        std::size_t count = 0;
        bool hit = false;
        std::int32_t how = 1;
        // A steel profile becomes a closed rectangle of five points, the last repeating the first.
        // Dividing mm by 20 gives half a side in cm: 300 becomes 15. The corners are rotated about
        // the centre, then shifted by the node's offset.
        if (shape == 0 && ColumnProfile(i) >= 1 && ColumnProfile(i) <= 5000) {
            const common::SteelProfileRecord& pr = common::SteelProfiles.SteelProfileTable[ColumnProfile(i)];
            const double t = -NodeColumnAngle(n) / DegPerRad - Pi / 2;
            const double b = pr.ProfileWidth / 20.0, h = pr.ProfileDepth / 20.0;
            const double u[5] = {-b, -b, b, b, -b}, v[5] = {-h, h, h, -h, -h};
            for (int k = 0; k < 5; ++k) {
                const double uu = u[k] * std::cos(t) - v[k] * std::sin(t), vv = u[k] * std::sin(t) + v[k] * std::cos(t);
                outline[count++] = {x0 + (NodeColumnOffsetX(n) / 10.0 + uu) / 100,
                                    y0 + (NodeColumnOffsetY(n) / 10.0 + vv) / 100};
            }
        } else if (shape == 2) {
            const double cx = x0 + NodeColumnOffsetX(n) / 1000.0, cy = y0 + NodeColumnOffsetY(n) / 1000.0;
            double radius = ColumnWidth(i) / 200.0;
            // A circle counts as at least 3 pixels in radius, so it can still be hit when zoomed
            // out: at 20 pixels per metre a radius of 0.10 m is raised to 0.15 m.
            if (radius < 3 / PlanScale()) radius = 3 / PlanScale();
            hit = common::Hypot(qx - cx, qy - cy) <= radius;
            how = 2;
        } else {
            // The outline arrives in the shared WorkPolygon, counted from 1 and in cm about the
            // axis crossing. It is copied into plan metres, up to the 501 points the array holds.
            model::BuildColumnOutline(n, i, 0, 37);
            for (std::int32_t k = 1; k <= w.WorkPolygonCount && count < outline.size(); ++k)
                outline[count++] = {x0 + w.WorkPolygonX[k] / 100, y0 + w.WorkPolygonY[k] / 100};
        }
        if (how == 1 && count >= 2) {
            // The box around the outline rejects most far points cheaply before the full inside
            // test runs.
            double minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
            for (std::size_t k = 0; k < count; ++k) {
                minX = std::min(minX, outline[k].x);
                maxX = std::max(maxX, outline[k].x);
                minY = std::min(minY, outline[k].y);
                maxY = std::max(maxY, outline[k].y);
            }
            hit = minX <= qx && qx <= maxX && minY <= qy && qy <= maxY &&
                  ColumnOutlineInside(std::span<const PlanPointD>(outline.data(), count), qx, qy);
        }
        if (hit) {
            r.kind = 3;
            r.number = i;
            // This holds which test hit, 1 for an outline and 2 for a circle. It keeps its earlier
            // value when no column is found.
            PlanView.CurrentColumnNode = how;
            r.text = common::ElementLetter("S") + std::to_string(number);
            return true;
        }
    }
    return false;
}

// Tests the band of the beam's width about its centre line, all in plan metres: half of a 30 cm
// width is 0.15.
bool BeamUnder(std::int32_t i, double qx, double qy) {
    const std::int32_t axis = BeamAxis(i);
    const double e = CentreLineOffset(BeamEccentricity(i), BeamWidth(i));
    PlanPointD p1 = ShiftedAxisCross(axis, e, BeamStartAxis(i));
    PlanPointD p2 = ShiftedAxisCross(axis, e, BeamEndAxis(i));
    const double half = BeamWidth(i) / 200.0;
    if (BeamBulge(i) != 0) {
        double rise = BeamBulge(i) / 1000.0;
        // The bulge changes sign for axes numbered 1000 to 1999, just as when the label is placed,
        // so the band follows the same side.
        if (axis / 1000 == 1) rise = -rise;
        return ArcBandHit(p1.x, p1.y, p2.x, p2.y, rise, half, qx, qy);
    }
    if (BeamWallKind(i) != 0) {
        double len = common::Hypot(p1.x - p2.x, p1.y - p2.y);
        // Avoids a division by zero when both ends coincide; the differences are then 0 and the
        // ends stay put.
        if (len == 0) len = 1;
        // Both ends are moved from these copies, so that lengthening the first does not alter the
        // second. An extension of 250 mm moves its end 0.25 m outwards along the line.
        const PlanPointD a = p1, b = p2;
        p1 = {a.x - BeamStartExtension(i) / 1000.0 * (b.x - a.x) / len, a.y - BeamStartExtension(i) / 1000.0 * (b.y - a.y) / len};
        p2 = {b.x - BeamEndExtension(i) / 1000.0 * (a.x - b.x) / len, b.y - BeamEndExtension(i) / 1000.0 * (a.y - b.y) / len};
    }
    const BandMeasure m = BandTest(p1.x, p1.y, p2.x, p2.y, qx, qy);
    return m.d <= half && m.Along();
}

std::string BeamLetter(std::int32_t i, bool fromRecord) {
    // Comes first, so that the plan record is not read for rows past BeamProperCount.
    if (i > BeamProperCount()) return common::ElementLetter("M");
    const bool panel = fromRecord ? PlanBeamRecord(i).PanelRecord >= 1 : BeamWallKind(i) != 0;
    return panel ? "P" : common::ElementLetter("K");
}

// Beams: the first two whose bands hold Q, in table order.
bool PickBeams(double qx, double qy, Pick& r) {
    // A reference into shared state: the second beam found is stored there. The caller must have
    // cleared it, and r.number too, since 0 there marks the first hit as still open.
    std::int32_t& other = common::MemberLabels.SecondMemberNumber;
    StoreyOfNumbers storeyOf(Model.BeamDivisor);
    for (std::int32_t i = 1; i <= 30000; ++i) {
        const std::int32_t number = BeamNumber(i);
        if (number == 0) break;
        if (storeyOf(number) != Model.CurrentStorey) continue;
        if (!BeamUnder(i, qx, qy)) continue;
        r.kind = 2;
        if (r.number == 0) {
            r.number = i;
        } else {
            other = i;
            break;
        }
    }
    if (r.number == 0) return false;
    // Mode 3 needs no beam text, because ShowMemberUnderCursor replaces the beam by its axis.
    if (PlanView.PlanPickMode == 3) return true;
    r.text = BeamLetter(r.number, true) + std::to_string(BeamNumber(r.number));
    if (other >= 1) r.text += " \r  " + BeamLetter(other, false) + std::to_string(BeamNumber(other));
    return true;
}

// Walls; a wall without an infill analysis under Q ends the wall search.
bool PickWalls(std::int32_t storey, double qx, double qy, Pick& r) {
    for (std::int32_t i = 1; i <= 10001; ++i) {
        const std::int32_t axis = WallAxis(i);
        if (axis == 0) break;
        if (WallStorey(i) != storey) continue;
        const double t = WallThickness(i);
        const double e = CentreLineOffset(WallOffset(i), t);
        const PlanPointD p1 = ShiftedAxisCross(axis, e, WallStartAxis(i));
        const PlanPointD p2 = ShiftedAxisCross(axis, e, WallEndAxis(i));
        const BandMeasure m = BandTest(p1.x, p1.y, p2.x, p2.y, qx, qy);
        // The thickness is in cm, so dividing by 200 gives half of it in metres.
        if (!(m.d <= t / 200 && m.Along())) continue;
        // Returning false rather than going on to the next wall lets PickStoreyMembers try the
        // slabs at the same point.
        if (WallMemberRecord(i) == 0) return false;
        r.kind = 14;
        r.number = i;
        r.text = common::ElementLetter("W") + std::to_string(i);
        return true;
    }
    return false;
}

bool PickSlabs(double qx, double qy, Pick& r) {
    std::array<PlanPointD, 5 * 17 + 1> outline;
    StoreyOfNumbers storeyOf(Model.SlabDivisor);
    for (std::int32_t i = 1; i <= SlabSearchLimit; ++i) {
        const std::int32_t number = SlabNumber(i);
        if (number == 0) break;
        if (storeyOf(number) != Model.CurrentStorey) continue;
        // Pairs of the slab's axes whose crossings are its corners in order round the edge; the
        // fifth repeats the first to close the outline.
        const std::int32_t a[5][2] = {{1, 3}, {2, 3}, {2, 4}, {1, 4}, {1, 3}};
        PlanPointD c[5];
        for (int k = 0; k < 5; ++k) {
            const std::int32_t p = SlabAxis(i, a[k][0]), q = SlabAxis(i, a[k][1]);
            c[k] = {common::AxisCrossX(p, q), common::AxisCrossY(p, q)};
        }
        std::size_t n = 0;
        outline[n++] = c[0];
        for (int e = 1; e <= 4; ++e) {
            const std::int16_t rise = SlabEdgeBulge(i, e);
            std::int32_t k = 0;
            if (rise != 0) {
                double height = -rise / 1000.0;
                std::int32_t segments = 16;
                k = common::ArcPoints(c[e - 1].x, c[e - 1].y, c[e].x, c[e].y, height, 0, 0, segments);
            }
            if (k >= 17) {
                // Sixteen segments make 17 points. The first is the corner already stored, so
                // copying starts at 2; with fewer points the edge is taken as straight.
                for (std::int32_t j = 2; j <= 17; ++j) outline[n++] = {common::ArcLists.ArcX[j], common::ArcLists.ArcY[j]};
            } else {
                outline[n++] = c[e];
            }
        }
        if (!TwoCrossingInside(std::span<const PlanPointD>(outline.data(), n), qx, qy)) continue;
        r.kind = 1;
        r.number = i;
        r.text = common::ElementLetter("D") + std::to_string(number);
        return true;
    }
    return false;
}

// The storey member search, from the columns or (modes 3 and 5) from the beams.
void PickStoreyMembers(double qx, double qy, Pick& r) {
    const std::int32_t mode = PlanView.PlanPickMode;
    if (mode != 3 && mode != 5) {
        if (PickColumn(qx, qy, r)) return;
        if (mode == 6) return;
    }
    if (PickBeams(qx, qy, r)) return;
    if (mode == 3 || mode == 5) return;
    const std::int32_t s0 = Model.CurrentStorey < 0 ? 0 : Model.CurrentStorey;
    if (PickWalls(s0, qx, qy, r)) return;
    PickSlabs(qx, qy, r);
}

// Axis 3 of the first family with the label A reads "3x / A".
std::string AxisText(std::int32_t number, bool firstFamily) {
    const common::AxisEntry& a = firstFamily ? common::Axes.XAxisTable[number] : common::Axes.YAxisTable[number];
    return std::to_string(number) + (firstFamily ? "x / " : "y / ") + a.AxisLabel;
}

// Hiding leaves the old caption in place, and without a main window nothing happens.
void ShowLabel(const std::string& caption, bool visible) {
    if (ZovMain* w = MainWindow()) {
        if (visible) w->Label1.SetCaption(caption);
        w->Label1.SetVisible(visible);
    }
}

// The first axis of a family near the pointer: inside the ellipse about the
// axis's 1 m piece at the pointer whose string is 3 pixels longer.
void FindAxis(bool firstFamily, std::int32_t& found, std::int32_t& axis, float x, float y) {
    found = 0;
    axis = 0;
    // The count serves both families and starts anew here, so after two calls it belongs to the
    // later one.
    common::WorkPolygon.WorkPolygonCount = 0;
    // Only the margins across the family's own direction are refused. A first-family axis can thus
    // still be found at the top and bottom edges, where its name is picked.
    const double edge = firstFamily ? x : y;
    const double limit = firstFamily ? PlanPicWidth() - 25 : PlanPicHeight() - 25;
    // A zero scale must leave before the divisions below.
    if (edge < 25 || edge > limit || PlanScale() == 0) return;
    const double qx = x / PlanScale() - PlanOffsetX(), qy = y / PlanScale() - PlanOffsetY();
    const std::int32_t count = firstFamily ? Model.XAxisCount : Model.YAxisCount;
    common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t i = 1; i <= count && i <= 1000; ++i) {
        const common::AxisEntry& a = firstFamily ? common::Axes.XAxisTable[i] : common::Axes.YAxisTable[i];
        PlanPointD p1, p2;
        if (firstFamily) {
            // First-family axes give x from y and second-family axes y from x, so an axis parallel
            // to its main direction has slope 0 rather than an infinite one.
            p1 = {a.Coefficient1 * (qy - 0.5) + a.Coefficient2, qy - 0.5};
            p2 = {a.Coefficient1 * (qy + 0.5) + a.Coefficient2, qy + 0.5};
        } else {
            p1 = {qx - 0.5, a.Coefficient1 * (qx - 0.5) + a.Coefficient2};
            p2 = {qx + 0.5, a.Coefficient1 * (qx + 0.5) + a.Coefficient2};
        }
        const double l = std::hypot(p1.x - p2.x, p1.y - p2.y);
        const double d1 = std::hypot(qx - p1.x, qy - p1.y), d2 = std::hypot(qx - p2.x, qy - p2.y);
        // At 100 pixels per metre and slope 0 the two distances must sum to less than 1.03 m,
        // which catches the pointer within about 0.12 m, or 12 pixels, of the axis.
        if (!(3 / PlanScale() + l > d1 + d2)) continue;
        if (found == 0) {
            found = firstFamily ? 1 : 2;
            axis = i;
        }
        // The first match is reported, but the loop goes on to list up to 500 matching axes in
        // WorkPolygon, in the X or Y list by family.
        if (w.WorkPolygonCount < 500) {
            ++w.WorkPolygonCount;
            (firstFamily ? w.WorkPolygonX : w.WorkPolygonY)[w.WorkPolygonCount] = static_cast<float>(i);
        }
    }
}

}  // namespace

// Searches the walls of the given storey whatever the pick mode. The three outputs are written
// only on a hit.
bool PickPlanWall(std::int32_t storey, double qx, double qy, std::int32_t& kind, std::int32_t& number,
                  std::string& text) {
    Pick r;
    if (!PickWalls(storey, qx, qy, r)) return false;
    kind = r.kind;
    number = r.number;
    text = r.text;
    return true;
}

void FindAxisXUnderCursor(std::int32_t& found, std::int32_t& axis, float x, float y) { FindAxis(true, found, axis, x, y); }
void FindAxisYUnderCursor(std::int32_t& found, std::int32_t& axis, float x, float y) { FindAxis(false, found, axis, x, y); }

void ShowMemberUnderCursor(std::int32_t& kind, std::int32_t& number, float x, float y, std::string& text) {
    kind = 0;
    number = 0;
    // PickBeams sets this only for a second hit, so an old value would otherwise add a wrong beam
    // to the text.
    common::MemberLabels.SecondMemberNumber = 0;
    Pick r;
    const std::int32_t mode = PlanView.PlanPickMode;
    if (PlanScale() != 0) {
        std::int32_t fx = 0, ax = 0, fy = 0, ay = 0;
        // Both searches run in every mode, though their axes are used below only in modes 3 and 4;
        // they also refill the lists in WorkPolygon.
        FindAxisXUnderCursor(fx, ax, x, y);
        FindAxisYUnderCursor(fy, ay, x, y);
        const double qx = x / PlanScale() - PlanOffsetX(), qy = y / PlanScale() - PlanOffsetY();
        if (!InStrip(x, y)) {
            if (mode == 3 || mode == 5) {
                PickBeams(qx, qy, r);
            } else if (mode != 4) {
                // Storeys below 0 are left to the foundation plan's own search, if one has been
                // set; otherwise nothing is found there.
                if (Model.CurrentStorey < 0) {
                    if (FoundationPlan.Pick) FoundationPlan.Pick(qx, qy, r.kind, r.number, r.text);
                } else {
                    PickStoreyMembers(qx, qy, r);
                }
            }
        }
        if ((mode == 3 || mode == 4) && r.number == 0) {
            const bool sideStrip = x < 25 || x > PlanPicWidth() - 25;
            const bool endStrip = y < 25 || y > PlanPicHeight() - 25;
            // Second-family axes are picked in the left and right margins, first-family ones at
            // the top and bottom. The corners belong to neither.
            if (ay >= 1 && sideStrip && y > 25 && y < PlanPicHeight() - 25) {
                r = {4, ay, AxisText(ay, false)};
                // Mode 4 accepts only the axis stored as the model's symmetry axis for this
                // family; another one is turned back into no hit.
                if (mode == 4 && ay != static_cast<std::int32_t>(Model.Symmetry2)) r.kind = r.number = 0;
            } else if (ax >= 1 && x > 25 && x < PlanPicWidth() - 25 && endStrip) {
                r = {5, ax, AxisText(ax, true)};
                if (mode == 4 && ax != static_cast<std::int32_t>(Model.Symmetry1)) r.kind = r.number = 0;
            }
        }
    }
    kind = r.kind;
    number = r.number;
    if (number > 0) {
        PlanView.LastCommandIndex = 0;
        if (mode == 3 && kind == 2) {
            // A picked beam stands for its axis in mode 3: axis 1005 becomes kind 5, number 5, and
            // 2012 becomes kind 4, number 12.
            const std::int32_t a = BeamAxis(number);
            const bool first = a < 2001;
            kind = first ? 5 : 4;
            number = first ? a - 1000 : a - 2000;
            r.text = AxisText(number, first);
        }
        text = r.text;
        // Compared with the previous result, so MainState must be updated after this test;
        // otherwise a new member would never change the caption.
        if (number != MainState.CurrentMemberNumber || kind != MainState.CurrentMemberKind)
            ShowLabel(" " + text + " ", true);
    } else {
        ShowLabel("", false);
    }
    MainState.CurrentMemberNumber = number;
    MainState.CurrentMemberKind = kind;
}

}  // namespace virmon
