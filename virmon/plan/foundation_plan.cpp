/*
 * Draws the foundation plan in layers, each covering what lies under it, and supplies the side
 * distances, mat colours and footing layouts this needs. DrawFoundationPlan runs the passes in a
 * fixed order from mats up to piles. The passes share RectCorners, Sheets.ScreenPoints and
 * common::WorkPolygon, which drawing helpers overwrite, so a pass copies or uses those points
 * before its next call. Footing layouts are kept in a cache that is emptied when a drawing starts
 * and then serves both footing passes. InstallFoundationPlan connects the drawing and the member
 * search to the viewer.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/exchange_order.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/settings/named_settings.h"
#include "model/geometry/column_outline.h"
#include "platform/rt/convert.h"
#include "virmon/plan/foundation_fields.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/footing_outline.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"

using namespace model;

namespace virmon {

using namespace planfields;
using namespace foundationfields;

namespace {

constexpr double DegPerRad = 57.2957795130823;
// An upper bound for table walks; a table normally ends earlier, at its first entry with a zero
// key field.
constexpr std::int32_t TableLimit = 1000;

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }
std::int32_t Floor(double v) { return static_cast<std::int32_t>(std::floor(v)); }

// A label now, or queued while the plan is redrawn quickly.
void FoundationLabel(const std::string& text, double x, double y, std::int32_t colour, bool queue) {
    if (queue) {
        // A queued label is cut to 15 characters and carries no text height, unlike one drawn at
        // once.
        AddDeferredLabel(text.substr(0, 15), rt::RoundEven(x), rt::RoundEven(y), 0, colour);
    } else {
        DrawPlanLabel(text, x, y, PlanView.LabelHeight, colour, 0);
    }
}

// Ids up to 2000 are looked up in the X axis table and higher ones in the Y axis table, both
// through the row that AxisIndex gives for the id.
double AxisSlope(std::int32_t id) {
    const std::int32_t k = common::AxisIndex(id);
    if (id <= 2000) return common::Axes.XAxisTable[k].Coefficient1;
    return common::Axes.YAxisTable[k].Coefficient1;
}

// The rectangle of a line member between the crossings of `axis` with the
// start and end axes: side extents across, the overhang before the start
// and the length from the start (cm).
void LineRect(std::int32_t axis, std::int32_t startAxis, double side1, double side2, double overhang, double length,
              std::int32_t outline, std::int32_t fill) {
    const double x0 = common::AxisCrossX(axis, startAxis) + PlanOffsetX();
    const double y0 = common::AxisCrossY(axis, startAxis) + PlanOffsetY();
    const double theta = std::atan(AxisSlope(axis));
    // The axis family decides which way the member runs in the rectangle's own directions. For ids
    // up to 2000 the sides are the first pair of extents and the length the second, with the sine
    // negated; for the others the pairs change places.
    if (axis <= 2000) {
        DrawRotatedRect(std::cos(theta), -std::sin(theta), x0, y0, side1, side2, overhang, length, outline, fill, 0);
    } else {
        DrawRotatedRect(std::cos(theta), std::sin(theta), x0, y0, overhang, length, side1, side2, outline, fill, 0);
    }
}

// Dash-dot red axis line of a strip or tie beam; returns its pixel ends.
void RedAxisLine(gui::Picture& p, std::int32_t axis, std::int32_t a, std::int32_t b, double& x0, double& y0,
                 double& x1, double& y1) {
    x0 = Floor(ToPixelX(common::AxisCrossX(axis, a)));
    y0 = Floor(ToPixelY(common::AxisCrossY(axis, a)));
    x1 = Floor(ToPixelX(common::AxisCrossX(axis, b)));
    y1 = Floor(ToPixelY(common::AxisCrossY(axis, b)));
    // The dash pattern applies to this one line; the style is put back so that later outlines are
    // solid.
    p.SetDrawStyle(3);
    DrawPlanLine(x0, y0, x1, y1, gui::QBColor(4));
    p.SetDrawStyle(0);
}

// ---- Mats ----

struct MatCorner {
    std::int32_t x = 0, y = 0;
};

// The corners go round the mat, so 0 and 2, like 1 and 3, are opposite. The fifth repeats the
// first to close the outline.
std::array<MatCorner, 5> MatCorners(std::int32_t i) {
    const std::int32_t e1 = MatAxis1(i), e2 = MatAxis2(i), f1 = MatAxis3(i), f2 = MatAxis4(i);
    const std::int32_t pairs[4][2] = {{f1, e1}, {f2, e1}, {f2, e2}, {f1, e2}};
    std::array<MatCorner, 5> c;
    for (int k = 0; k < 4; ++k)
        c[k] = {Floor(ToPixelX(common::AxisCrossX(pairs[k][0], pairs[k][1]))),
                Floor(ToPixelY(common::AxisCrossY(pairs[k][0], pairs[k][1])))};
    c[4] = c[0];
    return c;
}

// One mat element as it is sorted: its table index, its level key and its thickness in cm.
struct MatRow {
    std::int32_t element = 0, key = 0, thickness = 0;
};
// One distinct pair of level key and thickness. Zones with the same key share a group, while each
// zone has its own fill and edge colour.
struct MatZone {
    std::int32_t key = 0, thickness = 0, fill = 0, edge = 0, group = 0;
};

void DrawMats(gui::Picture& p) {
    std::vector<MatRow> rows;
    std::vector<MatZone> zones;
    std::int32_t n = 0;
    while (n < TableLimit && MatAxis1(n + 1) != 0) ++n;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!MatAxesValid(i)) continue;
        // The key is the bottom level plus the thickness, in whole cm: a bottom at -3.00 m and 60
        // cm of thickness give -240. Mats of different thickness with equal keys therefore share a
        // level.
        const std::int32_t key = Nearest(100.0 * MatBottomLevel(i) + MatThickness(i));
        rows.push_back({i, key, MatThickness(i)});
        const bool known = std::any_of(zones.begin(), zones.end(),
                                       [&](const MatZone& z) { return z.key == key && z.thickness == MatThickness(i); });
        // At most 50 zones are kept. Filling goes by zones, so a mat whose pair has none is not
        // filled.
        if (!known && zones.size() < 50) zones.push_back({key, MatThickness(i), 0, 0, 0});
    }
    if (rows.empty()) return;
    // By exchange, which does not keep equal rows in table order: the fill
    // order within a zone, and with it which fill covers a neighbour's label.
    // Ascending level key, then descending thickness: each row goes in by
    // the rank of its pair (key, thickness), which is all the exchange compares.
    const auto byExchange = [](auto& v) {
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        for (const auto& r : v) pairs.emplace_back(r.key, -r.thickness);
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        // Slot 0 is a filler: ExchangeOrder is used with entries counted from 1, and so the order
        // it returns is lowered by 1 below.
        std::vector<std::int32_t> ranks(1, 0);
        for (const auto& r : v)
            ranks.push_back(static_cast<std::int32_t>(
                std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(r.key, -r.thickness)) - pairs.begin()));
        // The entries are overwritten one by one, so they have to be read from a copy.
        const auto before = v;
        const std::vector<std::int32_t> order = common::ExchangeOrder(ranks);
        for (std::size_t k = 0; k < order.size(); ++k) v[k] = before[static_cast<std::size_t>(order[k] - 1)];
    };
    byExchange(rows);
    byExchange(zones);
    std::int32_t groups = 0, previous = -100000;
    const auto m = static_cast<std::int32_t>(zones.size());
    for (std::int32_t k = 0; k < m; ++k) {
        MatZone& z = zones[static_cast<std::size_t>(k)];
        // Zones with equal keys are neighbours after the sort, so comparing with the previous key
        // is enough to find where a new level starts.
        if (z.key != previous) {
            ++groups;
            previous = z.key;
        }
        z.group = groups;
        MatZoneColours(k + 1, m, z.fill, z.edge);
    }
    const double s = PlanScale();
    // Levels are drawn in ascending order, so a higher mat covers a lower one. Within a level the
    // wide black outlines come first and the fills after them; between touching mats the fills
    // then hide the black line, and it remains around the outside of the level.
    for (std::int32_t h = 1; h <= groups; ++h) {
        p.SetDrawWidth(3);
        p.SetFillStyle(1);
        p.SetForeColor(0);
        for (const MatZone& z : zones) {
            if (z.group != h) continue;
            // Every element of the zone's level, in table order.
            for (std::int32_t i = 1; i <= n; ++i) {
                // The key has to be calculated exactly as for the rows, or mats would miss their
                // level.
                if (!MatAxesValid(i) || Nearest(100.0 * MatBottomLevel(i) + MatThickness(i)) != z.key) continue;
                const auto c = MatCorners(i);
                gui::PointApi q[4];
                for (int k = 0; k < 4; ++k) q[k] = {c[k].x, c[k].y};
                p.Polygon(q, 4);
            }
        }
        p.SetDrawWidth(1);
        for (const MatZone& z : zones) {
            if (z.group != h) continue;
            for (const MatRow& r : rows) {
                if (r.key != z.key || r.thickness != z.thickness) continue;
                const auto c = MatCorners(r.element);
                for (int k = 0; k < 5; ++k) Sheets.ScreenPoints[k] = {c[k].x, c[k].y};
                FillPlanPolygon(4, z.edge, z.fill);
                // The diagonals join opposite corners and need more than 10 px/m; the label
                // already appears at 10.
                if (s > 10) {
                    p.SetDrawStyle(2);
                    DrawPlanLine(c[0].x, c[0].y, c[2].x, c[2].y, PlanColour(z.edge));
                    DrawPlanLine(c[1].x, c[1].y, c[3].x, c[3].y, PlanColour(z.edge));
                    p.SetDrawStyle(0);
                }
                if (s >= 10) {
                    // The label starts from the mean of the four corners, moved 2 pixels left and
                    // 2 down.
                    const double mx = std::floor((c[0].x + c[1].x + c[2].x + c[3].x) / 4.0) - 2;
                    const double my = std::floor((c[0].y + c[1].y + c[2].y + c[3].y) / 4.0) + 2;
                    DrawPlanLabel(TrimmedName(Mat(r.element).Label), mx, my, PlanView.LabelHeight,
                                  PlanView.PlanTextColour, 0);
                }
            }
        }
    }
}

// ---- Strips ----

enum class StripPart { Base, Web, Top };

// Draws one part of a strip. Shrink is in cm and narrows both sides, but leaves the ends where
// they are.
void StripRect(std::int32_t i, StripPart part, double shrink, std::int32_t outline, std::int32_t fill) {
    // Cleared before the first return, so that a caller testing X[0] sees that nothing was drawn
    // for a strip with invalid axes.
    RectCorners.X[0] = 0;
    if (!StripAxesValid(i)) return;
    double s1 = 0, s2 = 0;
    if (part == StripPart::Base) {
        StripBaseSides(StripWebWidth(i), StripWebOffset(i), StripBaseWidth(i), StripEccentricSide(i), s1, s2);
    } else if (part == StripPart::Web) {
        FoundationSides(StripWebWidth(i), StripWebOffset(i), s1, s2);
    } else {
        FoundationSides(StripBeamWidth(i), StripBeamOffset(i), s1, s2);
    }
    const std::int32_t a = StripAxis(i);
    const double dx = common::AxisCrossX(a, StripEndAxis(i)) - common::AxisCrossX(a, StripStartAxis(i));
    const double dy = common::AxisCrossY(a, StripEndAxis(i)) - common::AxisCrossY(a, StripStartAxis(i));
    // Measured in cm from the crossing with the start axis, so it contains the end overhang but
    // not the start one, which is passed separately. Crossings 6 m apart with an end overhang of
    // 50 give 650.
    const double length = 100 * std::hypot(dx, dy) + StripEndOverhang(i);
    LineRect(a, StripStartAxis(i), s1 - shrink, s2 - shrink, StripStartOverhang(i), length, outline, fill);
}

// Counts up to the first strip without an axis. Strips with invalid axes are counted too, and
// StripRect skips them.
std::int32_t StripCount() {
    std::int32_t n = 0;
    while (n < TableLimit && StripAxis(n + 1) != 0) ++n;
    return n;
}

void DrawStripBases() {
    const std::int32_t n = StripCount();
    for (std::int32_t i = 1; i <= n; ++i) StripRect(i, StripPart::Base, 0, 15, 16);
    // The second round repeats the bases 1 cm narrower on each side, with outline and fill in the
    // same colour. It has to wait until the whole first round is done: it then paints over the
    // side lines where strips cross, and the bases look joined.
    for (std::int32_t i = 1; i <= n; ++i) StripRect(i, StripPart::Base, 1, 16, 16);
}

void DrawStripWebs(gui::Picture& p) {
    const std::int32_t n = StripCount();
    // The same joining in two rounds, here by pen width: above 10 px/m the first outline is 3
    // pixels wide, and the second round covers its inner part with a thin line in the fill colour,
    // leaving an edge outside.
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 1) p.SetDrawWidth(PlanScale() / 10 > 1 ? 3 : 1);
        for (std::int32_t i = 1; i <= n; ++i) StripRect(i, StripPart::Web, 0, pass == 1 ? 15 : 17, 17);
        p.SetDrawWidth(1);
    }
}

void DrawStripTops(gui::Picture& p) {
    const std::int32_t n = StripCount();
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!StripAxesValid(i)) continue;
        // A strip without a beam on top, with width and depth both 0, still gets its axis line and
        // label.
        if (StripBeamWidth(i) != 0 || StripBeamDepth(i) != 0) {
            StripRect(i, StripPart::Top, 0, 15, 22);
            if (RectCorners.X[0] == 0) continue;
        }
        double x0, y0, x1, y1;
        RedAxisLine(p, StripAxis(i), StripStartAxis(i), StripEndAxis(i), x0, y0, x1, y1);
        if (PlanScale() < 10) continue;
        // A set check flag turns the label to colour 12, whatever the plan's text colour is.
        const std::int32_t colour = StripCheckFlag(i) != 0 ? 12 : PlanView.PlanTextColour;
        // Placed at the middle of the axis line, 3 pixels right and 10 up, and queued unless the
        // draw mode is 0.
        FoundationLabel(TrimmedName(Strip(i).Label), x0 + (x1 - x0) / 2 + 3, y0 + (y1 - y0) / 2 - 10, colour,
                        PlanView.PlanDrawMode != 0);
    }
}

// ---- Single footings ----

void DrawSingleFootings(gui::Picture& p, int mode) {
    const double s = PlanScale();
    for (std::int32_t i = 1; i <= TableLimit && FootingColumn(i) != 0; ++i) {
        const std::int32_t n = NodeOfColumnNumber(FootingColumn(i));
        if (n < 1 || n > 10001 || !AxisIdsValid({NodeAxis1(n), NodeAxis2(n)})) continue;
        const double x = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetX(n) / 1000.0;
        const double y = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetY(n) / 1000.0;
        const double h = FootingEdgeHeightOrDefault(Footing(i));
        const FootingOutline& o = FoundationFootingOutline(i);
        // An outline without a column means that no layout is available, so the footing is
        // skipped.
        if (o.Column == 0) continue;
        const double a1 = o.ExtentNegX, b1 = o.ExtentPosX, a2 = o.ExtentNegY, b2 = o.ExtentPosY;
        double n1, p1, n2, p2;
        FootingExtents(FootingSizeX(i), FootingOffsetModeX(i), a1, b1, n1, p1);
        FootingExtents(FootingSizeY(i), FootingOffsetModeY(i), a2, b2, n2, p2);
        const double px = x + PlanOffsetX(), py = y + PlanOffsetY();
        // The last argument is 0 in the pass this rectangle belongs to and 1 in the other. The
        // call is made in both, as the test on RectCorners below depends on it.
        DrawRotatedRect(o.C, o.S, px, py, n1, p1, n2, p2, 15, 19, mode == 0 ? 0 : 1);
        if (RectCorners.X[0] == 0) continue;
        // Copies the base corners, because the pedestal call further down puts its own into
        // RectCorners.
        std::array<double, 6> kx{}, ky{};
        for (int k = 1; k <= 5; ++k) {
            kx[static_cast<std::size_t>(k)] = RectCorners.X[k];
            ky[static_cast<std::size_t>(k)] = RectCorners.Y[k];
        }
        // The pedestal is the column's extent plus 10 cm: a column of 30 by 40 gives 40 by 50, and
        // 60 by 70 if it has a steel profile.
        double s1 = a1 + b1 + 10, s2 = a2 + b2 + 10;
        const bool polygonColumn = NodeColumnShape(n) == 3;
        if (!polygonColumn && NodeColumnShape(n) == 0 && o.Column <= Model.ColumnCount &&
            ColumnProfile(o.Column) > 0) {
            s1 += 20;
            s2 += 20;
            // The hundreds of the code widen the pedestal further. From 60 by 70, code 8 adds 10
            // to the longer side for 60 by 80, and code 9 adds 20 to the longer and 10 to the
            // other for 70 by 90. With equal sides the second one counts as the longer.
            const std::int32_t code = static_cast<std::int32_t>(std::floor(ColumnProfileCode(o.Column) / 100.0));
            if (code == 8) {
                (s1 > s2 ? s1 : s2) += 10;
            } else if (code == 9) {
                if (s1 > s2) {
                    s1 += 20;
                    s2 += 10;
                } else if (s2 > s1) {
                    s2 += 20;
                    s1 += 10;
                } else {
                    s1 += 10;
                    s2 += 20;
                }
            }
        }
        double qn1, qp1, qn2, qp2;
        // The pedestal uses the same offset modes as the base, so both are placed about the column
        // by the same rule.
        FootingExtents(s1, FootingOffsetModeX(i), a1, b1, qn1, qp1);
        FootingExtents(s2, FootingOffsetModeY(i), a2, b2, qn2, qp2);
        p.SetDrawWidth(s > 100 ? 2 : 1);
        DrawRotatedRect(o.C, o.S, px, py, qn1, qp1, qn2, qp2, 15, 20, mode == 1 ? 0 : 1);
        p.SetDrawWidth(1);
        // Sloping faces exist only where the footing is thicker at the column than at its edge,
        // such as 60 against 30 cm. An edge height of 0 means a flat footing here.
        if (mode == 0 && h > 0 && FootingThicknessOrDefault(Footing(i)) > h) {
            auto put = [](int slot, double x1, double y1) { Sheets.ScreenPoints[slot] = {Nearest(x1), Nearest(y1)}; };
            const auto& q = RectCorners;
            // Each face is a quadrilateral between a base edge and the matching pedestal edge. Two
            // opposite faces are filled in colour 18, and the other two keep the fill of the base.
            put(0, kx[1], ky[1]);
            put(1, kx[2], ky[2]);
            put(2, q.X[2], q.Y[2]);
            put(3, q.X[1], q.Y[1]);
            FillPlanPolygon(4, 15, 18);
            put(0, q.X[4], q.Y[4]);
            put(1, q.X[3], q.Y[3]);
            put(2, kx[3], ky[3]);
            put(3, kx[4], ky[4]);
            FillPlanPolygon(4, 15, 18);
            for (int k = 1; k <= 4; ++k) {
                // Joins each base corner to its pedestal corner and redraws the pedestal's edges
                // over the fills. For k = 4 the end point is corner 5, which closes the outline.
                DrawPlanLine(kx[static_cast<std::size_t>(k)], ky[static_cast<std::size_t>(k)], q.X[k], q.Y[k],
                             gui::RGB(181, 192, 202));
                DrawPlanLine(q.X[k], q.Y[k], q.X[k + 1], q.Y[k + 1], gui::RGB(0, 0, 0));
            }
        }
        if (mode == 1 && s >= 10 && PlanView.PlanDrawMode != 3) {
            const std::int32_t colour = FootingCheckFlag(i) != 0 ? 12 : PlanView.PlanTextColour;
            FoundationLabel(TrimmedName(Footing(i).Label), (px - a1 / 100) * s, (py - qn2 / 100) * s, colour,
                            PlanView.PlanDrawMode != 0);
        }
    }
}

// ---- Tie beams ----

void DrawTieBeams(gui::Picture& p) {
    // Stops at the first tie beam without an axis; one with invalid axes is passed over.
    for (std::int32_t i = 1; i <= TableLimit && TieAxis(i) != 0; ++i) {
        if (!TieAxesValid(i)) continue;
        double s1, s2;
        FoundationSides(TieWidth(i), TieOffset(i), s1, s2);
        const std::int32_t a = TieAxis(i);
        const double length = 100 * common::Hypot(common::AxisCrossX(a, TieEndAxis(i)) - common::AxisCrossX(a, TieStartAxis(i)),
                                                  common::AxisCrossY(a, TieEndAxis(i)) - common::AxisCrossY(a, TieStartAxis(i)));
        // The length runs from crossing to crossing in cm, and the overhang is 0: tie beams do not
        // reach past their end axes.
        LineRect(a, TieStartAxis(i), s1, s2, 0, length, 15, 21);
        if (RectCorners.X[0] == 0) continue;
        double x0, y0, x1, y1;
        RedAxisLine(p, a, TieStartAxis(i), TieEndAxis(i), x0, y0, x1, y1);
    }
}

// ---- Walls standing on the foundation ----

void DrawFoundationWalls(gui::Picture& p) {
    const double s = PlanScale();
    const double pw = PlanPicWidth(), ph = PlanPicHeight();
    for (std::int32_t i = 1; i <= 10001; ++i) {
        const std::int32_t axis = WallAxis(i);
        if (axis == 0) break;
        // Only walls of storey 0 belong to this layer.
        if (WallStorey(i) != 0 || !AxisIdsValid({axis, WallStartAxis(i), WallEndAxis(i)})) continue;
        const double x1 = Nearest(ToPixelX(common::AxisCrossX(axis, WallStartAxis(i))));
        const double y1 = Nearest(ToPixelY(common::AxisCrossY(axis, WallStartAxis(i))));
        const double x2 = Nearest(ToPixelX(common::AxisCrossX(axis, WallEndAxis(i))));
        const double y2 = Nearest(ToPixelY(common::AxisCrossY(axis, WallEndAxis(i))));
        // Drops a wall when both ends lie beyond the same side of the picture. One with its ends
        // beyond opposite sides may still cross the view and is kept.
        if ((x1 > pw && x2 > pw) || (x1 < 0 && x2 < 0) || (y1 > ph && y2 > ph) || (y1 < 0 && y2 < 0)) continue;
        const double e = WallOffset(i), t = WallThickness(i);
        // The product is a hundred times the thickness in pixels, so walls under 3 pixels are left
        // out: 25 cm shows from 12 px/m on.
        if (t * s < 300) continue;
        std::int32_t a, b;
        // The values a and b are the pixel distances from the axis to the two faces. With 30 cm,
        // an offset of 100 mm and 100 px/m, b is 10 and a is 20; an offset of -100 gives a = 10
        // and b = 20, and no offset gives 15 each.
        if (e > 0) {
            b = Floor(s * e / 1000);
            a = Floor((t - e / 10) * s / 100);
        } else if (e == 0) {
            a = b = Floor(s * t / 200);
        } else {
            a = Floor(s * -e / 1000);
            b = Floor((t + e / 10) * s / 100);
        }
        // Pulls each face in by one pixel, but never past the axis.
        a = std::max(a, 1) - 1;
        b = std::max(b, 1) - 1;
        std::int32_t left = a, right = b;
        // Which face lies to the left depends on the axis family: ids from 1000 to 1999 keep the
        // order, others exchange it.
        if (axis / 1000 != 1) std::swap(left, right);
        const double th = common::VectorAngle(x1, x2, y1, y2);
        // The added angles are about a quarter and three quarters of a turn in radians, so the two
        // vectors point to opposite sides of the wall.
        const double lx = left * std::cos(th + 1.57), ly = left * std::sin(th + 1.57);
        const double rx = right * std::cos(th + 4.712), ry = right * std::sin(th + 4.712);
        // Lengthens the wall at both ends by 12 cm less 3 pixels: 9 pixels at 100 px/m. Below 25
        // px/m the value is negative and the wall gets shorter instead.
        const double el = s * 12 / 100 - 3;
        const double ex = el * std::cos(th), ey = el * std::sin(th);
        const gui::PointApi q[4] = {{Nearest(x1 + lx - ex), Nearest(y1 + ly - ey)},
                                    {Nearest(x1 + rx - ex), Nearest(y1 + ry - ey)},
                                    {Nearest(x2 + rx + ex), Nearest(y2 + ry + ey)},
                                    {Nearest(x2 + lx + ex), Nearest(y2 + ly + ey)}};
        // The polygon is painted three times: a plain ground, fill style 7 over it, and last the
        // black outline with fill style 1, which leaves the fill visible.
        p.SetDrawStyle(0);
        p.SetFillStyle(0);
        p.SetFillColor(gui::RGB(229, 255, 217));
        p.SetForeColor(gui::RGB(255, 231, 215));
        p.Polygon(q, 4);
        p.SetFillStyle(7);
        p.SetFillColor(gui::RGB(255, 127, 39));
        p.SetForeColor(gui::RGB(208, 176, 160));
        p.Polygon(q, 4);
        p.SetForeColor(0);
        p.SetFillStyle(1);
        p.Polygon(q, 4);
    }
}

// ---- Shear-wall panels standing on the foundation ----

// The panel's outline, drawn in by 2 pixels (the beam outline with a margin of
// -200 / scale cm: a straight panel's ends and faces, a curved one's arched
// faces as they are), as pixel points without the closing point.
using PanelPoints = std::array<gui::PointApi, 500>;
std::int32_t PanelOutline(std::int32_t i, PanelPoints& q) {
    const double s = PlanScale();
    common::BeamPlanOutline(i, -200 / s);
    const common::WorkPolygonState& w = common::WorkPolygon;
    // The count is limited to what the array holds, and 0 is returned when there is no outline.
    const std::int32_t n = std::clamp<std::int32_t>(w.WorkPolygonCount - 1, 0, 500);
    // These points are already in metres, so unlike column outlines they are not divided by 100.
    for (std::int32_t k = 1; k <= n; ++k)
        q[static_cast<std::size_t>(k - 1)] = {Nearest((w.WorkPolygonX[k] + PlanOffsetX()) * s),
                                              Nearest((w.WorkPolygonY[k] + PlanOffsetY()) * s)};
    return n;
}

void DrawFoundationPanels(gui::Picture& p) {
    const double s = PlanScale();
    const std::int32_t divisor = Model.BeamDivisor;
    // Panels stacked on a panel below stand on it, not on the foundation.
    auto selected = [&](std::int32_t i) {
        // A beam entry without a wall kind is an ordinary beam and is not drawn here.
        if (BeamWallKind(i) == 0 || !AxisIdsValid({BeamAxis(i), BeamStartAxis(i), BeamEndAxis(i)})) return false;
        const std::int32_t storey = divisor > 0 ? static_cast<std::int32_t>(std::floor(static_cast<double>(BeamNumber(i)) / divisor)) : 0;
        // Panels of storey 1 are kept even when a panel below is noted for them. With a divisor of
        // 1000, number 2015 is on storey 2 and is dropped if it has a panel below.
        return !(PreparedMembers.Beams[i].PanelBelow != 0 && storey != 1);
    };
    std::int32_t last = 0;
    while (last < 30000 && BeamNumber(last + 1) != 0) ++last;
    PanelPoints q;
    // Three rounds over the panels: wide black, a narrower light line, then the fill. Each round
    // finishes for the whole table before the next begins, so panels that meet share one border
    // instead of cutting into each other's.
    for (std::int32_t i = 1; i <= last; ++i) {
        if (!selected(i) || s <= 30) continue;
        // Built again in each round, because q holds one panel at a time.
        const std::int32_t n = PanelOutline(i, q);
        p.SetDrawWidth(5);
        p.SetForeColor(0);
        p.Polygon(q.data(), n);
        p.SetDrawWidth(3);
        p.SetForeColor(gui::RGB(223, 226, 207));
        p.Polygon(q.data(), n);
    }
    p.SetDrawWidth(3);
    for (std::int32_t i = 1; i <= last; ++i) {
        if (!selected(i)) continue;
        const std::int32_t n = PanelOutline(i, q);
        // At 30 px/m or less the black round was skipped, so a darker grey serves as the border.
        p.SetForeColor(s > 30 ? gui::RGB(223, 226, 207) : gui::RGB(128, 128, 128));
        p.Polygon(q.data(), n);
    }
    p.SetDrawWidth(1);
    for (std::int32_t i = 1; i <= last; ++i) {
        if (!selected(i)) continue;
        const std::int32_t n = PanelOutline(i, q);
        const gui::Color c = MaterialClassKind(BeamMaterialClass(i)) == 6 ? PlanColour(13) : gui::RGB(157, 166, 111);
        p.SetFillStyle(0);
        p.SetFillColor(c);
        p.SetForeColor(c);
        p.Polygon(q.data(), n);
        p.SetForeColor(0);
        p.SetFillStyle(1);
        const std::int32_t a = BeamAxis(i);
        const double x1 = Floor(ToPixelX(common::AxisCrossX(a, BeamStartAxis(i))));
        const double y1 = Floor(ToPixelY(common::AxisCrossY(a, BeamStartAxis(i))));
        const double x2 = Floor(ToPixelX(common::AxisCrossX(a, BeamEndAxis(i))));
        const double y2 = Floor(ToPixelY(common::AxisCrossY(a, BeamEndAxis(i))));
        p.SetDrawStyle(3);
        if (BeamBulge(i) != 0) {
            // The bulge is in mm and becomes pixels: 500 at 100 px/m is 50. Its sign is turned for
            // axes below 2000.
            double b = BeamBulge(i) * s / 1000;
            if (a < 2000) b = -b;
            std::int32_t segments = 16;
            const std::int32_t k = common::ArcPoints(x1, y1, x2, y2, b, 0, 0, segments);
            // The arc points are in shared lists counted from 1, and k points make k - 1 pieces.
            for (std::int32_t j = 1; j < k; ++j)
                DrawPlanLine(common::ArcLists.ArcX[j], common::ArcLists.ArcY[j], common::ArcLists.ArcX[j + 1],
                             common::ArcLists.ArcY[j + 1], gui::QBColor(4));
        } else {
            DrawPlanLine(x1, y1, x2, y2, gui::QBColor(4));
        }
        p.SetDrawStyle(0);
        // Panel labels appear only in draw mode 0; in other modes they are not queued either.
        if (s >= 10 && PlanView.PlanDrawMode == 0)
            DrawPlanLabel(common::ElementLetter("P") + std::to_string(BeamNumber(i)), x1 + (x2 - x1) / 2 + 3,
                          y1 + (y2 - y1) / 2 - 10, PlanView.LabelHeight, PlanView.PlanTextColour, 0);
    }
}

// ---- Columns standing on the foundation ----

void DrawFoundationColumns(gui::Picture& p) {
    const double s = PlanScale();
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t nodes = std::min<std::int32_t>(Model.NodeCount, 10000);
    const std::int32_t polygons = std::min<std::int32_t>(Model.PolygonColumnCount, 4000);
    // The columns standing on the foundation, per node in table order (one
    // walk of each table instead of one per node).
    std::vector<std::int32_t> firstPolygon(static_cast<std::size_t>(nodes) + 1, 0);
    // Remembers the first suitable polygon column of each node, with 0 for none. Linked columns
    // and those with a start storey do not stand on the foundation.
    for (std::int32_t j = 1; j <= polygons; ++j) {
        const std::int32_t number = Model.PolygonColumnTable[j].Number;
        if (number == 0) break;
        const std::int32_t n = NodeOfColumnNumber(number), c = j + PolygonColumnBase();
        if (n < 1 || n > nodes || ColumnLinked(c) > 0 || ColumnStartStorey(c) != 0) continue;
        if (firstPolygon[static_cast<std::size_t>(n)] == 0) firstPolygon[static_cast<std::size_t>(n)] = j;
    }
    std::vector<std::vector<std::int32_t>> columnsAt(static_cast<std::size_t>(nodes) + 1);
    for (std::int32_t j = 1; j <= 15000; ++j) {
        const std::int32_t number = ColumnNumber(j);
        if (number == 0) break;
        const std::int32_t n = NodeOfColumnNumber(number);
        if (n < 1 || n > nodes || ColumnLinked(j) > 0 || ColumnStartStorey(j) > 0) continue;
        // Keeps all candidates of a node, as the first may turn out not to be drawable.
        columnsAt[static_cast<std::size_t>(n)].push_back(j);
    }
    for (std::int32_t n = 1; n <= nodes; ++n) {
        if (!AxisIdsValid({NodeAxis1(n), NodeAxis2(n)})) continue;
        const double bx = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)) + PlanOffsetX();
        const double by = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n)) + PlanOffsetY();
        // Nodes of shape 3 take their column from the polygon table alone; the ordinary columns
        // collected for them are not looked at.
        if (NodeColumnShape(n) == 3) {
            if (const std::int32_t j = firstPolygon[static_cast<std::size_t>(n)]; j != 0) {
                const std::int32_t number = Model.PolygonColumnTable[j].Number;
                const std::int32_t c = j + PolygonColumnBase();
                // The node's foundation offset applies just to the column marked lowest, by the
                // value -1.
                const bool lowest = model::PreparedMembers.Columns[c].LowestOfNode == -1;
                const double x = bx + (lowest ? NodeOffsetX(n) / 1000.0 : 0);
                const double y = by + (lowest ? NodeOffsetY(n) / 1000.0 : 0);
                common::LoadElementPolygon(Model.PolygonColumnTable[j].OutlineTag);
                // Works on the shared polygon that the load has just filled; w refers to the same
                // polygon and sees the turned points.
                common::RotatePolygon(NodeColumnAngle(n) / DegPerRad);
                const std::int32_t count = std::min<std::int32_t>(w.WorkPolygonCount, 500);
                for (std::int32_t k = 1; k <= count; ++k)
                    Sheets.ScreenPoints[k - 1] = {Floor(((w.WorkPolygonX[k] + NodeColumnOffsetX(n) / 10.0) / 100 + x) * s),
                                                  Floor(((w.WorkPolygonY[k] + NodeColumnOffsetY(n) / 10.0) / 100 + y) * s)};
                if (count > 0) FillPlanPolygon(count, 12, 12);
                // Queued with colour 0, which the timer draws in the plan's text colour.
                if (s >= 10) {
                    const bool queue = PlanView.PlanDrawMode != 0;
                    FoundationLabel(common::ElementLetter("S") + std::to_string(number), Floor(x * s) + 11,
                                    Floor(y * s) + 1, queue ? 0 : PlanView.PlanTextColour, queue);
                }
            }
            continue;
        }
        // Goes through the node's candidates until one is drawn.
        for (const std::int32_t j : columnsAt[static_cast<std::size_t>(n)]) {
            const std::int32_t number = ColumnNumber(j);
            p.SetDrawStyle(0);
            const PlanColumnValues& v = ColumnValues(j);
            const bool lowest = model::PreparedMembers.Columns[j].LowestOfNode == -1;
            const double x = bx + (lowest ? NodeOffsetX(n) / 1000.0 : 0);
            const double y = by + (lowest ? NodeOffsetY(n) / 1000.0 : 0);
            const std::int32_t shape = NodeColumnShape(n);
            double lx = 0, ly = 0;
            if (shape == 0 || shape == 1) {
                const std::int32_t fill = v.CircleMark == 1 ? 4 : 12;
                // Built for shape 0 as well, where it is not filled: its pixel bounds decide
                // whether the column is in view and where the label goes.
                model::BuildColumnOutline(n, j, 0, 37);
                const std::int32_t count = std::min<std::int32_t>(w.WorkPolygonCount - 1, 500);
                std::int32_t minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
                for (std::int32_t k = 1; k <= count; ++k) {
                    const std::int32_t px = Nearest((w.WorkPolygonX[k] / 100 + x) * s);
                    const std::int32_t py = Nearest((w.WorkPolygonY[k] / 100 + y) * s);
                    Sheets.ScreenPoints[k - 1] = {px, py};
                    minX = std::min(minX, px);
                    maxX = std::max(maxX, px);
                    minY = std::min(minY, py);
                    maxY = std::max(maxY, py);
                }
                // With no outline, or one wholly outside the picture, the next candidate of the
                // same node is tried.
                if (count < 1 || maxX < 0 || minX > ScreenPixelsX() || maxY < 0 || minY > ScreenPixelsY()) continue;
                if (shape == 1) FillPlanPolygon(count, 12, fill);
                // The label starts 10 pixels right of and below the outline's bounds.
                lx = maxX + 10;
                ly = maxY + 10;
                const std::int32_t profile = ColumnProfile(j);
                // For shape 0 the steel is the whole column and takes colour 12; for shape 1 it
                // lies on the filled outline and takes 0 and 7.
                FillColumnSteelSection(profile, NodeColumnAngle(n), x, y, NodeColumnOffsetX(n), NodeColumnOffsetY(n),
                                       shape == 0 ? 12 : 0, shape == 0 ? 12 : 7);
            } else if (shape == 2) {
                const double cx = Floor((NodeColumnOffsetX(n) / 1000.0 + x) * s);
                const double cy = Floor((NodeColumnOffsetY(n) / 1000.0 + y) * s);
                const double b = ColumnWidth(j), hh = ColumnDepth(j);
                const std::int32_t r = Floor(s * b / 200);
                std::int32_t r2 = 0;
                if (s > 20) {
                    p.SetDrawWidth(3);
                    p.SetFillStyle(1);
                    p.Circle(cx, cy, r, gui::RGB(0, 0, 0));
                    p.SetDrawWidth(1);
                }
                const std::int32_t code = v.CircleMark == 1 ? 4 : 12;
                p.SetFillStyle(0);
                p.SetFillColor(code == 12 ? gui::RGB(250, 95, 20) : gui::QBColor(4));
                p.Circle(cx, cy, r, gui::QBColor(code));
                if (s > 8) {
                    p.SetFillColor(gui::QBColor(code));
                    // The depth is the inner diameter; a hole needs a value above 0 and below the
                    // width. Otherwise r2 stays 0 and no inner rim is drawn.
                    if (hh > 0 && hh < b) {
                        r2 = Nearest(s * hh / 200);
                        const std::int32_t inner = v.CircleMark == 2 ? 4 : 0;
                        p.SetFillColor(gui::QBColor(inner));
                        p.Circle(cx, cy, r2, gui::QBColor(inner));
                    }
                }
                // Fill style 1 lets the rims go over the circles without painting the hole shut.
                p.SetFillStyle(1);
                const gui::Color rim = code == 4 ? gui::RGB(255, 0, 0) : gui::RGB(253, 160, 96);
                if (r2 > 0) p.Circle(cx, cy, r2, rim);
                p.Circle(cx, cy, r, rim);
                // Places the label just outside the circle. With b = 50, no offset and 100 px/m
                // this is 50 - 25 + 5, so 30 pixels right of the centre and 5 beyond the rim;
                // downwards it is 8 beyond.
                lx = cx + 2 * Floor(s * b / 200) + Nearest((NodeColumnOffsetX(n) / 10.0 - b / 2) * s / 100) + 5;
                ly = cy + 2 * Floor(s * b / 200) + Nearest((NodeColumnOffsetY(n) / 10.0 - b / 2) * s / 100) + 8;
            } else {
                continue;
            }
            if (s >= 10 && PlanView.PlanDrawMode == 0)
                DrawPlanLabel(common::ElementLetter("S") + std::to_string(number), lx, ly, PlanView.LabelHeight,
                              PlanView.PlanTextColour, 0);
            // One column for each node is enough, since the candidates stand on the same spot.
            break;
        }
    }
}

// ---- Piles ----

void DrawPiles(gui::Picture& p) {
    const double s = PlanScale();
    // The first pile without a diameter ends the table.
    for (std::int32_t i = 1; i <= 5002 && PileDiameter(i) > 0; ++i) {
        const double cx = Floor((PileX(i) + PlanOffsetX()) * s), cy = Floor((PileY(i) + PlanOffsetY()) * s);
        const double r = Floor(PileDiameter(i) * s / 200);
        // A pile wholly off the picture (the whole of it, the strip past the
        // plan's width included) leaves no pixel: it is not drawn.
        if (cx + r < 0 || cy + r < 0 || cx - r >= p.PixelWidth() || cy - r >= p.PixelHeight()) continue;
        const bool failed = PileCheckFlag(i) == 1;
        // Each pile is a solid disc with a pattern in fill style 4 over it; a check flag of 1
        // changes the colours of both. The fill style is reset after each pile.
        p.SetFillStyle(0);
        p.SetFillColor(failed ? gui::RGB(181, 230, 29) : gui::RGB(111, 95, 79));
        p.Circle(cx, cy, r, gui::QBColor(failed ? 11 : 15));
        p.SetFillStyle(4);
        p.SetFillColor(failed ? gui::QBColor(11) : gui::RGB(240, 240, 240));
        p.Circle(cx, cy, r, gui::QBColor(failed ? 11 : 15));
        p.SetFillStyle(1);
    }
}

}  // namespace

// Splits a width in cm into the distances from the axis to both faces, given the offset in mm. A
// width of 40 with offset 100 gives 30 and 10, with -100 it gives 10 and 30, and with 0 it gives
// 20 each. The two add up to the width in each case; an offset beyond the width makes one of them
// negative, so the member lies wholly beside its axis.
void FoundationSides(double width, double offsetMm, double& side1, double& side2) {
    const double e = offsetMm / 10;
    if (e > 0) {
        side2 = e;
        side1 = width - e;
    } else if (e < 0) {
        side1 = -e;
        side2 = width + e;
    } else {
        side1 = side2 = width / 2;
    }
}

// Places the base relative to the web: kind 1 makes it flush on side 2, kind 2 flush on side 1,
// and other values centre it on the web. For a centred 40 cm web and a 100 cm base these give 80
// and 20, 20 and 80, and 50 and 50.
void StripBaseSides(double webWidth, double webOffsetMm, double baseWidth, std::int32_t kind, double& side1,
                    double& side2) {
    double s1, s2;
    FoundationSides(webWidth, webOffsetMm, s1, s2);
    if (kind == 1) {
        side1 = baseWidth - s2;
        side2 = s2;
    } else if (kind == 2) {
        side1 = s1;
        side2 = baseWidth - s1;
    } else {
        // Centres on the web, not on the axis: with web sides 30 and 10 the base gets 60 and 40,
        // and both have their middle 10 cm off the axis.
        side1 = baseWidth / 2 - (s2 - s1) / 2;
        side2 = baseWidth - side1;
    }
}

void MatZoneColours(std::int32_t k, std::int32_t m, std::int32_t& fill, std::int32_t& edge) {
    // Runs from 0 for the first zone to just under 1 for the last, so zones grow lighter in
    // drawing order. No zones gives 0 instead of a division by zero.
    const double f = m > 0 ? static_cast<double>(k - 1) / m : 0;
    const std::int32_t r = Nearest(30 * f + 20), g = Nearest(54 * f + 99), b = Nearest(72 * f + 156);
    // The edge is the fill brightened by a quarter and capped at 255: the first zone's 20, 99, 156
    // becomes 25, 124, 195.
    auto up = [](std::int32_t v) { return std::min(Nearest(1.25 * v), 255); };
    fill = gui::RGB(r, g, b);
    edge = gui::RGB(up(r), up(g), up(b));
}

void DrawFoundationPlan() {
    // Emptied before the passes, which may queue labels of their own.
    PlanView.DeferredLabelCount = 0;
    const double s = PlanScale();
    gui::Picture* pp = PlanPicture();
    // A scale of 0 would give no usable pixels, and the panel pass divides by it.
    if (s == 0 || !pp) return;
    gui::Picture& p = *pp;
    PlanView.LabelHeight = PlanLabelHeight(s);
    // Each footing is laid out once for the drawing, from the model as it
    // stands; the search until the next drawing finds the footings drawn.
    const FootingLayoutsHeld layouts;
    // The order of these calls decides what stays visible. Footings come in two parts, so that
    // strips and tie beams cover the bases but the pedestals stay on top of them.
    DrawMats(p);
    DrawStripBases();
    DrawSingleFootings(p, 0);
    DrawTieBeams(p);
    DrawStripWebs(p);
    DrawStripTops(p);
    DrawSingleFootings(p, 1);
    DrawFoundationWalls(p);
    DrawFoundationPanels(p);
    DrawFoundationColumns(p);
    DrawPiles(p);
    p.SetDrawStyle(0);
    p.SetFillStyle(1);
}

namespace {
// Indexed by footing number, so slot 0 is unused. The flags tell a layout that has been built from
// a slot that is still empty.
std::vector<FootingOutline> FootingLayouts;
std::vector<bool> FootingLayoutKnown;
// Counts the nested holders, so that only the outermost one empties the cache.
int FootingLayoutHolders = 0;
}  // namespace

// Builds a layout on first request and returns the stored one after that. The reference points
// into the cache and is valid until ForgetFootingLayouts runs; numbers outside the table give a
// shared default outline.
const FootingOutline& FoundationFootingOutline(std::int32_t footing) {
    static const FootingOutline none{};
    constexpr std::int32_t last = static_cast<std::int32_t>(decltype(Model.SingleFootingTable)::Upper);
    if (footing < 1 || footing > last) return none;
    if (FootingLayouts.empty()) {
        // Sized for the whole table at once, so building further layouts does not move the ones
        // already handed out by reference.
        FootingLayouts.resize(last + 1);
        FootingLayoutKnown.assign(last + 1, false);
    }
    const auto k = static_cast<std::size_t>(footing);
    if (!FootingLayoutKnown[k]) {
        FootingLayouts[k] = BuildFootingOutline(footing);
        FootingLayoutKnown[k] = true;
    }
    return FootingLayouts[k];
}

// Emptying the list makes the next request allocate it again with no layout marked as built.
void ForgetFootingLayouts() {
    FootingLayouts.clear();
    FootingLayoutKnown.clear();
}

// A nested holder leaves the layouts alone and shares those of the outer one.
FootingLayoutsHeld::FootingLayoutsHeld() {
    if (FootingLayoutHolders++ == 0) ForgetFootingLayouts();
}

// Only the count goes down. The layouts outlive the drawing until the next outermost holder or an
// explicit call to forget them.
FootingLayoutsHeld::~FootingLayoutsHeld() { --FootingLayoutHolders; }

void InstallFoundationPlan() {
    // Drops layouts that may still come from an earlier model before the new handlers are put in
    // place.
    ForgetFoundationRecords();
    FoundationPlan.Draw = DrawFoundationPlan;
    FoundationPlan.Pick = PickFoundationMember;
}

}  // namespace virmon
