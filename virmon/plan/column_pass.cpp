/*
 * Draws the columns that appear in one storey's plan. DrawPlanColumns walks the column table,
 * decides for each entry whether it shows on the drawn storey, gathers position, sizes and colours
 * in a ColumnPlace, and picks a drawing helper by the node's shape. The outline helpers get their
 * points through the shared common::WorkPolygon and turn them into pixels in the shared
 * Sheets.ScreenPoints, so one section has to be filled before the next outline is built. Pen and
 * fill settings stay on the picture between calls, which is why helpers put them back.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/steel_profile_state.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/geometry/column_outline.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"

using namespace model;

namespace virmon {

using namespace planfields;

namespace {

constexpr double DegPerRad = 57.2957795130823;

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }
// Rounds downwards for negative values too: -0.5 becomes -1, where a plain cast would give 0.
// Points left of or above the picture's origin therefore keep their order.
std::int32_t Floor(double v) { return static_cast<std::int32_t>(std::floor(v)); }

// What the column pass has worked out for one column.
struct ColumnPlace {
    // The units differ by field, so each formula converts before adding: cm are divided by 100 and
    // mm by 1000 to reach metres. An ex of 50 mm is 5 cm, or 0.05 m.
    std::int32_t column = 0, node = 0, storey = 0;
    double x = 0, y = 0;      // node point, m
    // Stay 0 unless the column is the lowest of its node and belongs to a storey above the drawn
    // one.
    double xo = 0, yo = 0;    // foundation offsets, m
    double theta = 0;         // rectangle rotation, rad
    double left = 0, right = 0, bottom = 0, top = 0;  // face distances, cm
    double ex = 0, ey = 0;    // node column offsets, mm
    double b = 0, h = 0;      // section sizes, cm
    std::int32_t outline = 0, fill = 0;
};

// Later tests overwrite earlier ones, so their order is the priority: storey colours first, then
// the circle mark or the flag bit, then the material, and last the edge wall marking.
void ColourPair(const ColumnPlace& c, std::int32_t drawn, std::int32_t& outline, std::int32_t& fill) {
    const PlanColumnValues& v = ColumnValues(c.column);
    outline = 12;
    fill = c.storey == drawn ? 12 : 4;
    if (v.CircleMark == 1) {
        outline = 12;
        fill = 4;
    } else if (ColumnFlags(c.column) & 1) {
        // Reached only without a circle mark of 1; a column with both the mark and the flag bit
        // keeps 12 and 4.
        outline = fill = 27;
    }
    if (MaterialType(ColumnMaterial(c.column)) == 2) {
        outline = 0;
        fill = 8;
    }
    if (common::MemberLabels.EdgeWallMode == 1 && v.WallKind > 0 && c.storey == common::MemberLabels.EdgeWallStorey &&
        v.EdgeMark != 0)
        outline = fill = 28;
}

// The wrap outline over a column: black, above 200 px/m a 3-pixel line with
// a dotted grey one on it.
void DrawWrapOutline(gui::Picture& p, const gui::PointApi* pts, int count) {
    p.SetForeColor(0);
    if (PlanScale() > 200) {
        p.SetDrawWidth(3);
        p.Polygon(pts, count);
        p.SetDrawStyle(2);
        p.SetForeColor(gui::QBColor(7));
    }
    // Back to one pixel before the second pass, so that the wide black line still shows on both
    // sides of the dotted one. At 200 px/m or less this is the sole pass, in colour 0.
    p.SetDrawWidth(1);
    p.Polygon(pts, count);
    p.SetDrawStyle(0);
}

// The base point is in metres and already holds the plan and foundation offsets, while ex and ey
// are handed on in mm. The angle is the node's own in degrees, not c.theta, which has the opposite
// sign.
void DrawSteelSection(const ColumnPlace& c, std::int32_t outline, std::int32_t fill) {
    // The storey plan keeps the base point in single precision.
    FillColumnSteelSection(ColumnProfile(c.column), NodeColumnAngle(c.node),
                           static_cast<float>(c.x + PlanOffsetX() + c.xo), static_cast<float>(c.y + PlanOffsetY() + c.yo),
                           c.ex, c.ey, outline, fill);
}

// Draws one layer of a column head, with size in cm. A rectangular layer looks at the picture to
// decide which sides may project, so its result depends on what has been painted before it.
void DrawHeadLayer(gui::Picture& p, const ColumnPlace& c, double size, bool rectangular, bool inner) {
    const double s = PlanScale();
    if (rectangular) {
        double l = c.left, r = c.right, bo = c.bottom, t = c.top;
        // The four probes lie a quarter of the head size outside the column's faces, in the order
        // lower left, lower right, upper right, upper left of the unrotated section. A size of 100
        // puts them 25 cm out.
        const double lp = l + size / 4, rp = r + size / 4, bp = bo + size / 4, tp = t + size / 4;
        const double lx[4] = {-lp, rp, rp, -lp}, ly[4] = {-bp, -bp, tp, tp};
        bool occupied[4];
        const gui::Color back = p.BackColor();
        for (int k = 0; k < 4; ++k) {
            const double u = lx[k] * std::cos(c.theta) - ly[k] * std::sin(c.theta);
            const double v = lx[k] * std::sin(c.theta) + ly[k] * std::cos(c.theta);
            const double px = std::floor((u / 100 + c.x + PlanOffsetX()) * s);
            const double py = std::floor((v / 100 + c.y + PlanOffsetY()) * s);
            // A probe off the picture counts as occupied.
            const gui::Color at = p.GetPixel(static_cast<int>(px), static_cast<int>(py));
            occupied[k] = at != back;
        }
        // A side projects when at least one of its two corner probes hit something; otherwise it
        // stays flush with the column face. With size 100, depth 40 and a bottom distance of 10,
        // the new distance is 50 + 10 - 20 = 40, which keeps the column's eccentricity.
        if (occupied[0] || occupied[1]) bo = size / 2 + bo - c.h / 2;
        if (occupied[1] || occupied[2]) r = size / 2 + r - c.b / 2;
        if (occupied[2] || occupied[3]) t = size / 2 + t - c.h / 2;
        if (occupied[0] || occupied[3]) l = size / 2 + l - c.b / 2;
        // The offsets xo and yo can be left out here: heads are drawn on the column's own storey,
        // where both are 0.
        DrawRotatedRect(std::cos(c.theta), std::sin(c.theta), c.x + PlanOffsetX(), c.y + PlanOffsetY(), l, r, bo, t,
                        inner ? 0 : 8, inner ? 8 : 7, 0);
        return;
    }
    double cx, cy;
    if (!inner) {
        cx = std::floor((c.x + PlanOffsetX() + (c.right - c.b / 2) / 100) * s);
        cy = std::floor((c.y + PlanOffsetY() + (c.top - c.h / 2) / 100) * s);
    } else {
        cx = std::floor((c.x + PlanOffsetX() + c.ex / 1000) * s);
        cy = std::floor((c.y + PlanOffsetY() + c.ey / 1000) * s);
    }
    // The size is a diameter in cm, so dividing by 200 gives the radius in metres: 80 cm at 50
    // px/m makes 20 pixels.
    const double r = std::floor(s * size / 200);
    const gui::Color colour = gui::QBColor(inner ? 8 : 7);
    p.Circle(cx, cy, r, colour);
    if (s > 8) {
        p.SetFillStyle(0);
        p.SetFillColor(colour);
        // Fill type 0 spreads from the centre until it meets the given colour, so the circle in
        // that same colour has to be drawn first as the border.
        p.ExtFloodFill(static_cast<int>(cx), static_cast<int>(cy), colour, 0);
        p.SetFillStyle(1);
    }
}

void DrawColumnHead(gui::Picture& p, const ColumnPlace& c) {
    const std::int32_t kind = ColumnHeadKind(c.column);
    double d1 = ColumnHeadSize1(c.column), d2 = ColumnHeadSize2(c.column);
    // The larger size must be the outer layer, which is drawn first and would otherwise cover the
    // smaller one.
    if (d1 < d2) std::swap(d1, d2);
    // Odd kinds are rectangular and even ones round; kinds above 2 have a second layer. Kind 3 is
    // thus two rectangles and kind 4 two circles. The caller filters out kind 0.
    const bool rectangular = kind % 2 != 0;
    DrawHeadLayer(p, c, d1, rectangular, false);
    if (kind > 2) DrawHeadLayer(p, c, d2, rectangular, true);
}

void DrawCircularColumn(gui::Picture& p, const ColumnPlace& c, std::int32_t fill) {
    const double s = PlanScale();
    const double cx = std::floor((c.x + PlanOffsetX() + c.xo + c.ex / 1000) * s);
    const double cy = std::floor((c.y + PlanOffsetY() + c.yo + c.ey / 1000) * s);
    const double r = Nearest(s * c.b / 200);
    double r2 = 0;
    // The wide black circle goes down before the fill, which then covers the inner part of the
    // line and leaves a dark border outside.
    if (s > 20) {
        p.SetDrawWidth(3);
        p.SetFillStyle(1);
        p.Circle(cx, cy, r, 0);
        p.SetDrawWidth(1);
    }
    p.SetFillStyle(0);
    p.SetFillColor(fill == 12 ? gui::RGB(250, 95, 20) : gui::RGB(146, 50, 3));
    p.Circle(cx, cy, r, PlanColour(fill));
    // The depth serves as the inner diameter of a hollow section. With 0, or a value not below the
    // outer diameter, the column is solid and r2 stays 0, which also suppresses the inner rim.
    if (s > 8 && c.h > 0 && c.h < c.b) {
        r2 = Nearest(s * c.h / 200);
        const gui::Color hole = ColumnValues(c.column).CircleMark == 2 ? gui::QBColor(4) : p.BackColor();
        p.SetFillColor(hole);
        p.Circle(cx, cy, r2, hole);
    }
    p.SetFillStyle(1);
    const gui::Color line = fill == 4 ? gui::RGB(255, 0, 0) : gui::RGB(253, 160, 96);
    if (r2 > 0) p.Circle(cx, cy, r2, line);
    p.Circle(cx, cy, r, line);
}

void DrawRectangle(gui::Picture& p, const ColumnPlace& c, std::int32_t outline, std::int32_t fill) {
    DrawRotatedRect(std::cos(c.theta), std::sin(c.theta), c.x + PlanOffsetX() + c.xo, c.y + PlanOffsetY() + c.yo,
                    c.left, c.right, c.bottom, c.top, outline, fill, 0);
    // RectCorners.X[0] tells whether the rectangle was drawn. The wrap outline reuses the four
    // corners in Sheets.ScreenPoints, so no other drawing call may come between.
    if (PlanScale() > 70 && ColumnValues(c.column).Wrapped && RectCorners.X[0] == 1)
        DrawWrapOutline(p, Sheets.ScreenPoints.begin(), 4);
}

// Shape 1 with an outline value: the outline of the column outline builder.
bool DrawBuiltOutline(const ColumnPlace& c, std::int32_t outline, std::int32_t fill) {
    model::BuildColumnOutline(c.node, c.column, 0, 37);
    const common::WorkPolygonState& w = common::WorkPolygon;
    // The last point of the built outline is left out. The work arrays count from 1 and the screen
    // points from 0.
    const std::int32_t n = w.WorkPolygonCount - 1;
    if (n < 1) return false;
    std::int32_t minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
    for (std::int32_t k = 1; k <= n; ++k) {
        const gui::PointApi q{Nearest((w.WorkPolygonX[k] / 100 + c.x + PlanOffsetX() + c.xo) * PlanScale()),
                              Nearest((w.WorkPolygonY[k] / 100 + c.y + PlanOffsetY() + c.yo) * PlanScale())};
        Sheets.ScreenPoints[k - 1] = q;
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    // An outline wholly outside the picture returns false, and the caller then skips the steel
    // section of this column as well.
    if (maxX < 0 || minX > ScreenPixelsX() || maxY < 0 || minY > ScreenPixelsY()) return false;
    FillPlanPolygon(n, outline, fill);
    return true;
}

// False when the section has no outline points: the column ends there,
// nothing drawn.
bool DrawPolygonSection(gui::Picture& p, const ColumnPlace& c, std::int32_t outline, std::int32_t fill) {
    const std::int32_t entry = c.column - PolygonColumnBase();
    if (entry < 1 || entry > 4001) return false;
    common::LoadElementPolygon(Model.PolygonColumnTable[entry].OutlineTag);
    common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t count = w.WorkPolygonCount;
    if (count <= 0) return false;
    // Turns the loaded points in place, so it has to follow the load and precede the conversion to
    // pixels.
    common::RotatePolygon(NodeColumnAngle(c.node) / DegPerRad);
    const double s = PlanScale();
    for (std::int32_t k = 1; k <= count; ++k)
        Sheets.ScreenPoints[k - 1] = {Floor((c.x + PlanOffsetX() + (w.WorkPolygonX[k] + c.ex / 10) / 100) * s),
                                      Floor((c.y + PlanOffsetY() + (w.WorkPolygonY[k] + c.ey / 10) / 100) * s)};
    FillPlanPolygon(count, outline, fill);
    if (Model.PolygonColumnTable[entry].V11 > 100 && s > 70) DrawWrapOutline(p, Sheets.ScreenPoints.begin(), count);
    const std::int32_t m = count - 1;
    // Looks for two closed rings of equal length stored one after the other, at least five points
    // each. With m = 10, points 1 and 5 must coincide, and so must 6 and 10.
    if (m % 2 == 0 && m > 9) {
        const std::int32_t half = m / 2;
        const bool ring1 = common::Hypot(w.WorkPolygonX[1] - w.WorkPolygonX[half],
                                         w.WorkPolygonY[1] - w.WorkPolygonY[half]) < 0.001;
        const bool ring2 = common::Hypot(w.WorkPolygonX[half + 1] - w.WorkPolygonX[m],
                                         w.WorkPolygonY[half + 1] - w.WorkPolygonY[m]) < 0.001;
        if (ring1 && ring2) {
            // Codes without a palette entry hide the seam in their own fill colour.
            const gui::Color seam = fill == 12 ? gui::RGB(250, 95, 20) : fill < 16 ? gui::QBColor(fill)
                                  : fill == 27 || fill == 28 ? gui::RGB(160, 160, 160) : static_cast<gui::Color>(fill);
            // The line between the first points of the two rings is painted over last, after any
            // wrap outline, so that the joint does not show.
            const gui::PointApi a = Sheets.ScreenPoints[0], b = Sheets.ScreenPoints[half];
            DrawPlanLine(a.x, a.y, b.x, b.y, seam);
        }
    }
    return true;
}

}  // namespace

void FillColumnSteelSection(std::int32_t profile, double angleDeg, double x0, double y0, double offsetXmm,
                            double offsetYmm, std::int32_t outline, std::int32_t fill) {
    // Numbers outside the profile table (a damaged entry) draw no section either.
    if (profile < 1 || profile > 5000) return;
    // The angle is converted to radians and turned back by a quarter turn: 90 degrees gives 0. The
    // call leaves its outline in the shared profile parts or in WorkPolygon, replacing what was
    // there.
    common::SteelProfileOutline(profile, static_cast<float>(angleDeg / DegPerRad - std::acos(-1.0) / 2));
    const double bx = x0, by = y0;
    const double s = PlanScale();
    // The outline is in cm and the offset in mm, so the offset is divided by 10 before the sum
    // becomes metres.
    auto fillOutline = [&](std::int32_t count, const float* xs, const float* ys) {
        for (std::int32_t k = 1; k <= count; ++k)
            Sheets.ScreenPoints[k - 1] = {Nearest((bx + (xs[k] + offsetXmm / 10) / 100) * s),
                                          Nearest((by + (ys[k] + offsetYmm / 10) / 100) * s)};
        if (count > 0) FillPlanPolygon(count, outline, fill);
    };
    const common::SteelProfileState& sp = common::SteelProfiles;
    if (sp.PartFlag[0][0] == 6) {
        // A built-up section: each of its parts is a polygon of its own.
        const std::int32_t parts = std::clamp<std::int32_t>(sp.OutlinePartCount, 0, 4);
        for (std::int32_t j = 1; j <= parts; ++j)
            fillOutline(std::clamp<std::int32_t>(sp.PartPointCount[j], 0, 100), sp.PartX[j].begin(),
                        sp.PartY[j].begin());
        return;
    }
    const common::WorkPolygonState& w = common::WorkPolygon;
    fillOutline(std::min<std::int32_t>(w.WorkPolygonCount, 500), w.WorkPolygonX.begin(), w.WorkPolygonY.begin());
}

void DrawPlanColumns(std::int32_t drawn) {
    gui::Picture* pp = PlanPicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const std::int32_t divisor = Model.ColumnDivisor;
    StoreyOfNumbers storeyOf(divisor);
    // The table ends at the first column number of 0.
    for (std::int32_t i = 1; i <= 15001; ++i) {
        const std::int32_t number = ColumnNumber(i);
        if (number == 0) break;
        ColumnPlace c;
        c.column = i;
        c.storey = storeyOf(number);
        // A column number is storey times divisor plus node: with a divisor of 1000, number 3012
        // on storey 3 leaves node 12.
        c.node = number - c.storey * divisor;
        if (c.storey < 0 || c.storey > 100 || drawn < 0 || drawn > 100 || c.node < 1 || c.node > 10001) continue;
        const double topLevel = StoreyLevel(c.storey);
        const std::int32_t start = ColumnStartStorey(i);
        double bottom = start != 0 && start >= 0 && start <= 100 ? StoreyLevel(start) : NodeBaseLevel(c.node);
        const std::int32_t linked = ColumnLinked(i);
        // Lowers the foot of an unlinked column so that it passes the level test on the storey it
        // starts from: a foot at 3.00 becomes 2.80, and 2.90 is below 3.00. A linked one at 3.00
        // gives 3.10 and is left out.
        if (linked <= 0) bottom -= 0.2;
        bool draw;
        if (ColumnValues(i).BeamFraming && linked > 0 && linked <= 15001) {
            // Such a column is judged by the storey of the column it links to, and the levels are
            // not consulted.
            draw = MemberStorey(ColumnNumber(linked), divisor) != drawn;
        } else {
            const float level = StoreyLevel(drawn);
            draw = c.storey == drawn ||
                   (static_cast<float>(topLevel - 0.1) > level && static_cast<float>(bottom + 0.1) < level);
        }
        if (!draw) continue;
        if (NodeAxis1(c.node) == 0 || NodeAxis2(c.node) == 0) continue;

        c.x = common::AxisCrossX(NodeAxis1(c.node), NodeAxis2(c.node));
        c.y = common::AxisCrossY(NodeAxis1(c.node), NodeAxis2(c.node));
        if (model::PreparedMembers.Columns[i].LowestOfNode == -1 && c.storey > drawn) {
            c.xo = NodeOffsetX(c.node) / 1000.0;
            c.yo = NodeOffsetY(c.node) / 1000.0;
        }
        c.theta = -NodeColumnAngle(c.node) / DegPerRad;
        c.b = ColumnWidth(i);
        c.h = ColumnDepth(i);
        c.ex = NodeColumnOffsetX(c.node);
        c.ey = NodeColumnOffsetY(c.node);
        model::SplitFaces(c.ex, c.b, c.left, c.right);
        model::SplitFaces(c.ey, c.h, c.bottom, c.top);
        ColourPair(c, drawn, c.outline, c.fill);

        const std::int32_t shape = NodeColumnShape(c.node);
        if (shape == 0) {
            DrawSteelSection(c, 12, 12);
        } else if (shape == 3) {
            if (DrawPolygonSection(p, c, c.outline, c.fill)) DrawSteelSection(c, 0, 7);
        } else {
            // The head precedes the column so that the section lands on top of it and its probes
            // do not see this column.
            if (c.storey == drawn && ColumnHeadKind(i) != 0) DrawColumnHead(p, c);
            if (shape == 2) {
                DrawCircularColumn(p, c, c.fill);
                continue;
            }
            if (shape == 1 && NodeColumnOutlineValue(c.node) != 0) {
                if (!DrawBuiltOutline(c, c.outline, c.fill)) continue;
            } else {
                DrawRectangle(p, c, c.outline, c.fill);
            }
            // Over another section the steel takes colours 0 and 7; where it is the whole column,
            // it takes 12 for both.
            DrawSteelSection(c, 0, 7);
        }
    }
    // Leaves the picture with plain pen and fill settings for whatever is drawn next.
    p.SetDrawWidth(1);
    p.SetDrawStyle(0);
    p.SetFillStyle(1);
}

}  // namespace virmon
