/*
 * Fits the storey plan into its picture and draws axes, beams, columns and a title.
 * ComputePlanExtents measures the nodes and stores scale and origin in SheetHost; PixelX and
 * PixelY read them for every point, so the fit has to run before DrawStoreyPlan. The same node box
 * decides how far the axis lines reach.
 */
#include "virmon/plan/plan_services.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/project/project_model.h"
#include "model/geometry/column_outline.h"
#include "virmon/sheets/sheet_host.h"

using namespace model;

namespace virmon {

PlanViewState PlanView;

namespace {

constexpr gui::Color AxisColour = gui::RGB(96, 96, 96);
constexpr gui::Color BeamColour = gui::RGB(255, 255, 0);
constexpr gui::Color ColumnColour = gui::RGB(255, 60, 60);
constexpr gui::Color LabelColour = gui::RGB(0, 255, 255);

// The main window's surface comes first and the picture in SheetHost is the fallback. That one may
// be null, so the caller tests the result.
gui::Picture* PlanPicture() {
    if (ZovMain* w = MainWindow()) return &w->SCR.Surface();
    return SheetHost.PlanPicture;
}

// The storey whose members the plan shows: the foundation plan shows the
// columns standing on it, those of the first storey.
int32_t ShownStorey(int32_t storey) { return storey < 1 ? 1 : storey; }

// Gives the crossing of the node's two axes in metres. On false x and y keep their old values, so
// they may be used only after true.
bool NodePoint(int32_t node, double& x, double& y) {
    if (node < 1 || node > Model.NodeCount) return false;
    const NodeEntry& n = Model.NodeTable[node];
    if (n.XAxisId <= 1000 || n.YAxisId <= 2000) return false;
    x = common::AxisCrossX(n.XAxisId, n.YAxisId);
    y = common::AxisCrossY(n.XAxisId, n.YAxisId);
    return true;
}

// The flag tells an empty box from one at the origin. The first point sets all four bounds;
// without that the starting zeros would stretch every box to (0, 0). Points (5, 3) and (8, 2) give
// 5 to 8 by 2 to 3.
struct Extents {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    void Add(double x, double y) {
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

Extents NodeExtents() {
    Extents e;
    for (int32_t n = 1; n <= Model.NodeCount; ++n) {
        double x = 0, y = 0;
        if (NodePoint(n, x, y)) e.Add(x, y);
    }
    return e;
}

// The origin is in metres and is added before scaling: origin 2, x = 3 and scale 50 give pixel
// 250.
double PixelX(double x) { return (SheetHost.PlanOriginX + x) * SheetHost.PlanScale; }
double PixelY(double y) { return (SheetHost.PlanOriginY + y) * SheetHost.PlanScale; }

void DrawAxes(gui::Picture& p, const Extents& e) {
    // Five percent of the longer side plus 0.2 m: a plan of 20 x 10 m gets 1.2 m. The fixed part
    // keeps the axis lines visible when all nodes share one point.
    const double margin = 0.05 * std::max(e.maxX - e.minX, e.maxY - e.minY) + 0.2;
    p.SetDrawStyle(2);
    for (int32_t i = 1; i <= Model.XAxisCount; ++i) {
        const common::AxisEntry& a = common::Axes.XAxisTable[i];
        const double y1 = e.minY - margin, y2 = e.maxY + margin;
        // An X axis is stored as x = c1 * y + c2, so an upright one simply has c1 = 0 and no
        // infinite slope arises. With c1 = 0.1 and c2 = 4, y from -1 to 11 gives x from 3.9 to
        // 5.1. The Y axes below swap the roles of x and y.
        const double x1 = a.Coefficient1 * y1 + a.Coefficient2, x2 = a.Coefficient1 * y2 + a.Coefficient2;
        p.Line(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), AxisColour);
        p.SetForeColor(LabelColour);
        p.SetCurrentX(PixelX(x1) - 4);
        p.SetCurrentY(PixelY(y1) - 16);
        p.PrintInline(a.AxisLabel.empty() ? std::to_string(i) : a.AxisLabel);
    }
    for (int32_t i = 1; i <= Model.YAxisCount; ++i) {
        const common::AxisEntry& a = common::Axes.YAxisTable[i];
        const double x1 = e.minX - margin, x2 = e.maxX + margin;
        const double y1 = a.Coefficient1 * x1 + a.Coefficient2, y2 = a.Coefficient1 * x2 + a.Coefficient2;
        p.Line(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), AxisColour);
        p.SetForeColor(LabelColour);
        p.SetCurrentX(PixelX(x1) - 18);
        p.SetCurrentY(PixelY(y1) - 7);
        p.PrintInline(a.AxisLabel.empty() ? std::to_string(i) : a.AxisLabel);
    }
    // Back to the solid style, or the beam faces drawn next would take the pattern of the axes.
    p.SetDrawStyle(0);
}

// A frame beam as its two faces between the crossings of its axis with the
// axes at its ends.
void DrawBeams(gui::Picture& p, int32_t storey) {
    for (int32_t b = 1; b <= Model.BeamCount; ++b) {
        const BeamEntry& beam = Model.BeamTable[b];
        if (MemberStorey(beam.Number, Model.BeamDivisor) != storey) continue;
        if (beam.LineAxis <= 1000 || beam.StartAxis <= 1000 || beam.EndAxis <= 1000) continue;
        const double x1 = common::AxisCrossX(beam.LineAxis, beam.StartAxis);
        const double y1 = common::AxisCrossY(beam.LineAxis, beam.StartAxis);
        const double x2 = common::AxisCrossX(beam.LineAxis, beam.EndAxis);
        const double y2 = common::AxisCrossY(beam.LineAxis, beam.EndAxis);
        const double length = std::hypot(x2 - x1, y2 - y1);
        // The normal below is divided by the length, so a beam whose ends coincide is left out.
        if (length <= 0) continue;
        // Half the width, from cm to metres: 30 gives 0.15. For a beam from (0, 0) to (4, 0) the
        // normal becomes (0, 0.15), and the faces lie at y = 0.15 and y = -0.15.
        const double half = beam.Width / 200.0;
        const double nx = -(y2 - y1) / length * half, ny = (x2 - x1) / length * half;
        for (const double side : {1.0, -1.0})
            p.Line(PixelX(x1 + side * nx), PixelY(y1 + side * ny), PixelX(x2 + side * nx), PixelY(y2 + side * ny),
                   BeamColour);
    }
}

void DrawColumns(gui::Picture& p, int32_t storey) {
    p.SetFillStyle(0);
    p.SetFillColor(ColumnColour);
    p.SetForeColor(ColumnColour);
    std::vector<gui::PointApi> points;
    for (int32_t c = 1; c <= Model.ColumnCount; ++c) {
        const int32_t number = Model.ColumnTable[c].Number;
        if (MemberStorey(number, Model.ColumnDivisor) != storey) continue;
        // The column number holds both its storey and its node; the node supplies the position,
        // the table index c the section.
        const int32_t node = MemberInStorey(number, Model.ColumnDivisor);
        double x = 0, y = 0;
        if (!NodePoint(node, x, y)) continue;
        BuildColumnOutline(node, c, 0, 16);
        // BuildColumnOutline leaves its corners in this shared polygon, in cm about the node, so
        // they are copied into points before the next column overwrites them.
        const common::WorkPolygonState& w = common::WorkPolygon;
        points.clear();
        for (int32_t i = 1; i <= w.WorkPolygonCount; ++i)
            points.push_back({static_cast<int32_t>(rt::RoundEven(PixelX(x + w.WorkPolygonX[i] / 100.0))),
                              static_cast<int32_t>(rt::RoundEven(PixelY(y + w.WorkPolygonY[i] / 100.0)))});
        // Fewer than three corners enclose no area, so nothing is drawn.
        if (points.size() >= 3) p.Polygon(points.data(), static_cast<int>(points.size()));
    }
    p.SetFillStyle(1);
}

void DrawTitle(gui::Picture& p, int32_t storey) {
    p.SetForeColor(gui::RGB(255, 255, 255));
    p.SetCurrentX(10);
    p.SetCurrentY(8);
    if (storey < 1)
        p.PrintInline(common::LangText("TEMEL PLANI", "FOUNDATION PLAN"));
    else
        p.PrintInline(common::LangText("KAT ", "STOREY ") + std::to_string(storey));
}

}  // namespace

void ComputeBuildingExtents() {}

void ComputePlanExtents() {
    Extents e = NodeExtents();
    // Without any usable node the view is fitted to a box of 10 x 10 m.
    if (!e.any) e = Extents{0, 0, 10, 10, true};
    // At least 1 m each way, so that a single node or a straight row of nodes does not divide by
    // zero.
    const double w = std::max(e.maxX - e.minX, 1.0), h = std::max(e.maxY - e.minY, 1.0);
    const double width = MainState.PlanWidth > 0 ? MainState.PlanWidth : 640;
    const double height = MainState.PlanHeight > 0 ? MainState.PlanHeight : 480;
    // The smaller ratio wins, so the plan fills at most 80 percent either way. For nodes from (0,
    // 0) to (20, 10) in 640 x 480 the ratios are 25.6 and 38.4; the scale is 25.6 and the X origin
    // 320 / 25.6 - 10 = 2.5, which puts the nodes between pixels 64 and 576.
    SheetHost.PlanScale = std::min(width * 0.8 / w, height * 0.8 / h);
    SheetHost.PlanOriginX = width / 2 / SheetHost.PlanScale - (e.minX + e.maxX) / 2;
    SheetHost.PlanOriginY = height / 2 / SheetHost.PlanScale - (e.minY + e.maxY) / 2;
}

void DrawStoreyPlan(int32_t& storey) {
    gui::Picture* picture = PlanPicture();
    if (!picture) return;
    gui::Picture& p = *picture;
    p.Cls();
    const Extents e = NodeExtents();
    if (e.any) {
        const int32_t shown = ShownStorey(storey);
        DrawAxes(p, e);
        // The foundation plan shows no beams, although its columns are those of storey 1. Columns
        // come after beams so that their fill covers the beam faces.
        if (storey >= 1) DrawBeams(p, shown);
        DrawColumns(p, shown);
    }
    // Takes the storey asked for, not the shown one, as only the former tells the foundation plan
    // from storey 1.
    DrawTitle(p, storey);
    ++PlanView.DrawCount;
}

}  // namespace virmon
