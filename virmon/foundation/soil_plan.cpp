/*
 * Paints the foundation plan in the colours of the soil stress classes: mats first, then strips
 * and single footings from the foundation records, then columns and piles over them, and last the
 * legend, the title and the building totals. The class limits are worked out once and handed to
 * the painters and the legend, so that they share one scale. Polygons pass through the shared
 * Sheets.ScreenPoints, and Model.CurrentStorey is 0 during the drawing and -1 after it. Positions
 * are in metres, member sizes in centimetres and node offsets in thousandths of a metre.
 */
#include "virmon/foundation/soil_plan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "engineering/foundation/footing_outline.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/foundation/foundation_sheet_values.h"
#include "virmon/foundation/soil_plan_classes.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/plan/foundation_fields.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {

namespace {

using model::Model;
using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using namespace planfields;
using namespace foundationfields;

constexpr double DegPerRad = 57.2957795130823;

// Rounds downwards also below zero, so -2.5 becomes -3. A plain cast would give -2 and shift
// shapes that reach past the picture's edge.
std::int32_t Floor(double v) { return static_cast<std::int32_t>(std::floor(v)); }
std::int32_t Code(gui::Color c) { return static_cast<std::int32_t>(c); }

double AxisSlope(std::int32_t id) {
    // The table position comes from AxisIndex, but which table it belongs to is told by the id
    // itself: up to 2000 the x axes, above that the y axes.
    const std::int32_t k = common::AxisIndex(id);
    if (id <= 2000) return common::Axes.XAxisTable[k].Coefficient1;
    return common::Axes.YAxisTable[k].Coefficient1;
}

void DrawMats(gui::Picture& p, const SoilStressLimits& limits, double labelSize) {
    const bool results = rt::Files.IsOpen(model::RaftDesignFileNo);
    // The first mat without a first axis ends the walk, so the table must be filled without gaps.
    // A mat whose axes are not valid is merely passed over.
    for (std::int32_t i = 1; i <= decltype(Model.SlabFoundationTable)::Upper && MatAxis1(i) != 0; ++i) {
        if (!MatAxesValid(i)) continue;
        const std::int32_t e1 = MatAxis1(i), e2 = MatAxis2(i), f1 = MatAxis3(i), f2 = MatAxis4(i);
        // Neighbouring pairs share an axis, which takes the corners round the outline in order. In
        // another order the sides would cross and the fill would be wrong.
        const std::int32_t pairs[4][2] = {{f1, e1}, {f2, e1}, {f2, e2}, {f1, e2}};
        auto& q = Sheets.ScreenPoints;
        for (int k = 0; k < 4; ++k)
            q[k] = {Floor(ToPixelX(common::AxisCrossX(pairs[k][0], pairs[k][1]))),
                    Floor(ToPixelY(common::AxisCrossY(pairs[k][0], pairs[k][1])))};
        q[4] = q[0];
        model::RaftDesignRecord d;
        // The record is new for each mat, so without the design file the colour comes from its
        // initial load and not from the mat before.
        if (results) rt::Get(model::RaftDesignFileNo, i, d);
        const std::int32_t colour = Code(MatSoilColour(limits, d.Get(model::RaftDesignRecord::SoilLoad)));
        // The corners are copied because ScreenPoints is a shared work array; the diagonals and
        // the label then do not depend on what the fill leaves there.
        const gui::PointApi c[4] = {q[0], q[1], q[2], q[3]};
        FillPlanPolygon(4, colour, colour);
        DrawPlanLine(c[0].x, c[0].y, c[2].x, c[2].y, gui::QBColor(9));
        DrawPlanLine(c[1].x, c[1].y, c[3].x, c[3].y, gui::QBColor(9));
        // The label starts near the mean of the corners: x values 10, 50, 50 and 10 give 30, less
        // 2 is 28.
        const double mx = std::floor((c[0].x + c[1].x + c[2].x + c[3].x) / 4.0) - 2;
        const double my = std::floor((c[0].y + c[1].y + c[2].y + c[3].y) / 4.0) + 2;
        DrawPlanLabel(TrimmedName(Mat(i).Label), mx, my, labelSize, PlanView.PlanTextColour, 0);
    }
    p.SetDrawStyle(0);
}

// A rectangle along the foundation's own axis from plan point (x, y):
// `back` and `ahead` cm along the axis, `side` cm to each side.
void AxisRect(std::int32_t axis, double x, double y, double back, double ahead, double side, gui::Color colour) {
    const double theta = std::atan(AxisSlope(axis));
    const double px = x + PlanOffsetX(), py = y + PlanOffsetY();
    // The x extents come first in the call and the y extents second. Ids up to 1999 therefore
    // carry the length in the second pair and higher ids in the first, and the sign of the sine
    // changes with it. Both must be changed together, or the strip lies across its axis.
    if (axis <= 1999)
        DrawRotatedRect(std::cos(theta), -std::sin(theta), px, py, side, side, back, ahead, Code(colour), Code(colour), 0);
    else
        DrawRotatedRect(std::cos(theta), std::sin(theta), px, py, back, ahead, side, side, Code(colour), Code(colour), 0);
}

void DrawSegment(const FR& r, const model::SoilJointIndex& soil, const FoundationSheetValues& v,
                 const SoilStressLimits& limits) {
    const std::int32_t t = r.Get(FR::FoundationNumber);
    if (!Model.ContinuousFootingTable.InRange(t)) return;
    const std::int32_t axis = StripAxis(t);
    // Id 2000 is the border between the two axis ranges and is turned away, so the slope and the
    // rectangle, which split the ids at slightly different places, agree for every axis that gets
    // through.
    if (axis == 2000 || axis < 1 || axis > 3000) return;
    const SegmentSoilStress s = SegmentSoilStresses(r, soil, v, limits);
    const double x1 = r.Get(FR::X1), y1 = r.Get(FR::Y1), x2 = r.Get(FR::X2), y2 = r.Get(FR::Y2);
    // The ends are in metres and the length in centimetres: from (0, 0) to (3, 4) it is 500.
    const double length = 100 * std::hypot(x2 - x1, y2 - y1);
    const double side = StripBaseWidth(t) / 2.0;
    const std::int32_t part = r.Get(FR::SpanType);
    // Part 3 is painted wholly in the start class, part 4 in the end class, and other parts in the
    // mean class.
    const std::int32_t whole = part == 3 ? s.StartClass : part == 4 ? s.EndClass : s.MeanClass;
    AxisRect(axis, x1, y1, 0, length, side, SoilClassColour(whole));
    // A part 0 span gets its end classes painted over the mean colour, so the whole strip must be
    // drawn first. With a length of 600 the first and last 200 show the end classes and the middle
    // 200 keeps the mean.
    if (part == 0) {
        AxisRect(axis, x1, y1, 0, length / 3, side, SoilClassColour(s.StartClass));
        AxisRect(axis, x2, y2, length / 3, 0, side, SoilClassColour(s.EndClass));
    }
}

void DrawFooting(const FR& r, const TD& d, const SoilStressLimits& limits) {
    const std::int32_t f = r.Get(FR::FoundationNumber);
    if (f < 1 || f > 1000 || FootingColumn(f) == 0) return;
    // The footing names its column, and the column's node gives the position. Each look-up is
    // tested before the next uses it, since both numbers serve as table indexes.
    const std::int32_t n = NodeOfColumnNumber(FootingColumn(f));
    if (n < 1 || n > 10001 || !AxisIdsValid({NodeAxis1(n), NodeAxis2(n)})) return;
    const FootingOutline& o = FoundationFootingOutline(f);
    if (o.Column == 0) return;
    const double x = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetX(n) / 1000.0;
    const double y = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetY(n) / 1000.0;
    double n1, p1, n2, p2;
    // The size and the offset mode, with the column's extents, are turned into distances to the
    // negative and positive side, so a footing need not be centred on its column.
    FootingExtents(FootingSizeX(f), FootingOffsetModeX(f), o.ExtentNegX, o.ExtentPosX, n1, p1);
    FootingExtents(FootingSizeY(f), FootingOffsetModeY(f), o.ExtentNegY, o.ExtentPosY, n2, p2);
    const std::int32_t colour = Code(SoilClassColour(SoilStressClass(limits, FootingSoilStress(d))));
    DrawRotatedRect(o.C, o.S, x + PlanOffsetX(), y + PlanOffsetY(), n1, p1, n2, p2, colour, colour, 0);
}

void DrawColumns(gui::Picture& p, double labelSize) {
    const double s = PlanScale();
    const std::int32_t axes = std::min<std::int32_t>(Model.NodeCount, 10000);
    const std::int32_t divisor = Model.ColumnDivisor;
    // The divisor is tested here because both walks below take a remainder by it.
    if (divisor <= 0 || axes < 1) return;
    // The first polygon column and the first column standing on the
    // foundation of each axis, in one walk of each table.
    std::vector<std::int32_t> polygon(static_cast<std::size_t>(axes) + 1, 0), column(polygon);
    for (std::int32_t j = 1; j <= decltype(Model.PolygonColumnTable)::Upper; ++j) {
        const std::int32_t number = Model.PolygonColumnTable[j].Number;
        if (number == 0) break;
        // The remainder is the node number: with a divisor of 1000, column 2015 stands on node 15.
        // The first entry found for a node is kept, and a zero number ends the table.
        const std::int32_t l = number % divisor;
        if (l >= 1 && l <= axes && polygon[static_cast<std::size_t>(l)] == 0) polygon[static_cast<std::size_t>(l)] = j;
    }
    const std::int32_t columns = std::min<std::int32_t>(Model.ColumnCount, decltype(Model.ColumnTable)::Upper);
    for (std::int32_t j = 1; j <= columns; ++j) {
        const std::int32_t l = ColumnNumber(j) % divisor;
        if (l < 1 || l > axes || column[static_cast<std::size_t>(l)] != 0) continue;
        // A column counts for the foundation when it has no link and does not start above storey
        // 0; others must not take the node's place.
        if (ColumnLinked(j) <= 0 && ColumnStartStorey(j) <= 0) column[static_cast<std::size_t>(l)] = j;
    }
    const common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t l = 1; l <= axes; ++l) {
        if (!AxisIdsValid({NodeAxis1(l), NodeAxis2(l)})) continue;
        const double bx = common::AxisCrossX(NodeAxis1(l), NodeAxis2(l)) + PlanOffsetX();
        const double by = common::AxisCrossY(NodeAxis1(l), NodeAxis2(l)) + PlanOffsetY();
        const double ox = NodeColumnOffsetX(l) / 1000.0, oy = NodeColumnOffsetY(l) / 1000.0;
        std::int32_t number = 0;
        double lx = 0, ly = 0;
        if (NodeColumnShape(l) == 3) {
            const std::int32_t j = polygon[static_cast<std::size_t>(l)];
            if (j == 0) continue;
            number = Model.PolygonColumnTable[j].Number;
            // The outline is loaded into the shared work polygon and turned there, so loading,
            // turning and reading must follow in this order for each column.
            common::LoadElementPolygon(Model.PolygonColumnTable[j].OutlineTag);
            common::RotatePolygon(NodeColumnAngle(l) / DegPerRad);
            const std::int32_t count = std::min<std::int32_t>(w.WorkPolygonCount, 500);
            // Work points count from 1 and screen points from 0. The offset is brought to
            // centimetres before the sum goes to metres: a corner at 30 with an offset of 50 gives
            // 35 cm, or 0.35 m from the crossing.
            for (std::int32_t k = 1; k <= count; ++k)
                Sheets.ScreenPoints[k - 1] = {Floor(((w.WorkPolygonX[k] + NodeColumnOffsetX(l) / 10.0) / 100 + bx) * s),
                                              Floor(((w.WorkPolygonY[k] + NodeColumnOffsetY(l) / 10.0) / 100 + by) * s)};
            if (count > 0) FillPlanPolygon(count, 7, 4);
            lx = Floor(bx * s);
            ly = Floor(by * s);
        } else {
            const std::int32_t j = column[static_cast<std::size_t>(l)];
            if (j == 0) continue;
            number = ColumnNumber(j);
            const double cx = Floor((bx + ox) * s), cy = Floor((by + oy) * s);
            if (NodeColumnShape(l) == 2) {
                // Half the width in metres times the scale: 60 cm at 50 pixels per metre gives a
                // radius of 15.
                const std::int32_t r = Floor(s * ColumnWidth(j) / 200);
                p.SetFillStyle(1);
                p.Circle(cx, cy, r, gui::QBColor(4));
                // The ring is drawn in colour 4 first because the fill is called with that colour;
                // only afterwards is it redrawn in colour 7. At a scale of 10 or less the ring
                // stays unfilled, and the labels below are left out as well.
                if (s > 10) {
                    p.SetFillStyle(0);
                    p.SetFillColor(gui::QBColor(4));
                    p.FloodFill(static_cast<int>(cx), static_cast<int>(cy), gui::QBColor(4));
                    p.SetFillStyle(1);
                    p.Circle(cx, cy, r, gui::QBColor(7));
                }
            } else {
                const double a = NodeColumnAngle(l) / DegPerRad;
                // Each half size is given twice, which centres the rectangle on the offset point.
                DrawRotatedRect(std::cos(a), std::sin(a), bx + ox, by + oy, ColumnWidth(j) / 2.0, ColumnWidth(j) / 2.0,
                                ColumnDepth(j) / 2.0, ColumnDepth(j) / 2.0, 7, 4, 0);
            }
            lx = cx;
            ly = cy;
        }
        if (s > 10)
            DrawPlanLabel(common::ElementLetter("S") + std::to_string(number), lx + 5, ly + 8, labelSize,
                          PlanView.PlanTextColour, 0);
    }
}

void DrawPileCircles(gui::Picture& p) {
    const double s = PlanScale();
    const std::int32_t piles = std::min<std::int32_t>(model::ResultFiles.PileRecordCount, 5002);
    for (std::int32_t i = 1; i <= piles; ++i) {
        const double cx = Floor((PileX(i) + PlanOffsetX()) * s), cy = Floor((PileY(i) + PlanOffsetY()) * s);
        const double r = Floor(PileDiameter(i) * s / 200);
        // A pile with check flag 1 has fill and ring both in colour 11; the others are filled in 7
        // with a ring in 14.
        const bool first = PileCheckFlag(i) == 1;
        p.SetFillStyle(4);
        p.SetFillColor(gui::QBColor(first ? 11 : 7));
        p.Circle(cx, cy, r, gui::QBColor(first ? 11 : 14));
    }
    // The pattern used for the piles is put back to 1 so that it does not carry into later shapes.
    p.SetFillStyle(1);
}

}  // namespace

void DrawSoilStressPlan() {
    const double s = PlanScale();
    gui::Picture* pp = PlanPicture();
    // These are tested before the picture is cleared, so a plan that cannot be drawn leaves the
    // old one standing.
    if (s == 0 || !pp || model::ResultFiles.FoundationRecordCount < 1) return;
    gui::Picture& p = *pp;
    const FoundationSheetValues values = FoundationSheetValuesOfProject();
    const double maxStress = BuildingChecks.MaxSoilStress, allowable = values.AllowableSoilStress;
    const double f = model::Options.ForceUnitFactor;

    // 1. Class limits, label size.
    const SoilStressLimits limits = SoilStressClassLimits(maxStress, allowable);
    const double labelSize = PlanLabelHeight(s);

    // 2. A clean picture with the axis labels.
    // (The storey is set first so that no storey legend joins the labels.)
    p.Cls();
    Model.CurrentStorey = 0;
    DrawPerformanceLegend();

    // 3. Mats.
    DrawMats(p, limits, labelSize);

    // 4. The segments and footings, ".ZEM" indexed once for the drawing.
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    const bool designs = rt::Files.IsOpen(model::FoundationDesignFileNo);
    // Nothing calls this object again, but it has to stay alive through the loop in which the
    // footing outlines are asked for.
    const FootingLayoutsHeld layouts;  // the footings laid out from the model as it stands
    for (std::int32_t n = 1; n <= model::ResultFiles.FoundationRecordCount; ++n) {
        // Both records are new in each pass, so without the design file no footing takes over the
        // stress of an earlier one.
        FR r;
        rt::Get(model::FoundationFileNo, n, r);
        TD d;
        if (designs) rt::Get(model::FoundationDesignFileNo, n, d);
        const std::int32_t kind = r.Get(FR::FoundationKind);
        if (kind == model::ContinuousFootingKind) DrawSegment(r, soil, values, limits);
        else if (kind == model::SingleFootingKind) DrawFooting(r, d, limits);
    }

    // 5, 6, 7. Columns, piles, the axis labels again.
    DrawColumns(p, labelSize);
    DrawPileCircles(p);
    // Columns and piles may have covered the labels drawn at the start.
    DrawPerformanceLegend();

    // 8. The legend's frame.
    const double h = PlanPicHeight() - 5;
    const gui::Color face = gui::GetSysColor(gui::SysButtonFace);
    p.Line(1, 1, 500, 15, face, gui::BoxMode::Filled);
    p.Line(1, h - 15, 500, h, face, gui::BoxMode::Filled);
    p.Line(16, h - 16, 500, h - 16, gui::GetSysColor(gui::SysButtonHighlight));

    // 9. The class legend.
    double x2 = 0;
    for (int i = 1; i <= 10; ++i) {
        // Boxes are 48 wide with a gap of 2: the first runs from 22 to 70 and the tenth from 472
        // to 520. The last x2 is kept after the loop, and the title starts from it at 522.
        const double x1 = 50.0 * (i - 1) + 22;
        x2 = x1 + 48;
        p.Line(x1, 1, x2, 15, SoilClassColour(i), gui::BoxMode::Filled);
        p.Line(x1, 1, x2, 1, gui::QBColor(15));
        p.Line(x1, 1, x1, 15, gui::QBColor(15));
        p.Line(x1, 15, x2, 15, gui::QBColor(0));
        p.Line(x2, 1, x2, 15, gui::QBColor(0));
        // The number in box i is limit i in the chosen force unit. The first two boxes take text
        // colour 15 and the rest 0.
        DrawPlanLabelOn(p, common::FormatNum(f * limits.L[static_cast<std::size_t>(i)], "###0.00"), x1 + 10, 13, 11,
                        i <= 2 ? 15 : 0, 0);
    }

    // 10. The title.
    const bool over = maxStress > allowable;
    p.Line(x2 + 2, 1, x2 + 200, 14, face, gui::BoxMode::Filled);
    DrawPlanLabelOn(p,
                    common::LangText("ZEMIN GERILMESI  (Gzmax=", "SOIL STRESS      (Gzmax=") +
                        common::FormatNum(f * maxStress, "###0.##") + ")" + (over ? "  >  " : "  <  ") +
                        common::FormatNum(f * allowable, "###0.0#"),
                    x2 + 10, 12, 12, over ? 4 : 3, 0);

    // 11, 12. The building totals and the effective stress line.
    float mean = 0, load = 0, sliding = 0, passiveX = 0, passiveY = 0;
    // This must run before the line below is put together, which takes the load, the mean and the
    // shared TotalFoundationArea from it.
    FoundationTotals(mean, load, TotalFoundationArea, sliding, passiveX, passiveY);
    std::string line = common::LangText("EFEKTIF ZEMIN GERILMESI  Gzef= ", "EFFECTIVE SOIL STRESS    Gzef= ") +
                       common::FormatNum(f * load, "#####0") + " / " + common::FormatNum(TotalFoundationArea, "###0.#") +
                       " = " + common::FormatNum(f * mean, "###0.##");
    // The mean is judged first, as an overloaded area outweighs the spread of the stress. With 20
    // allowable, a mean of 22 gives the first warning; a mean of 15 with a largest stress of 25
    // gives the second, since 25 is below 30; a mean of 10 with 25 adds nothing.
    if (allowable < mean)
        line += common::LangText("  YAPI YUKLERINIZ, TEMEL ALANINA GORE COK FAZLA GELMEKTEDIR.",
                                 "  TOO MUCH BUILDING LOADS ACCORDING TO FOUNDATION AREA      ");
    else if (maxStress < 2.0 * mean && maxStress > allowable)
        line += common::LangText("  TEMEL RIJITLIGINIZI ARTIRIN.", "  TO MAKE BIGGER FOUNDATION RIGIDTY.");
    DrawPlanLabelOn(p, line, 30, h - 1, 15, 4, 0);

    // 13.
    p.SetFillStyle(6);
    // The storey is left at -1 and not at the value it had before the drawing.
    Model.CurrentStorey = -1;
}

}  // namespace virmon
