/*
 * Finds the plan area a storey covers and works out the scale, origin and quarter turn that fit it
 * on the page. Axes, beams, slabs and nodes widen the limits, and for the foundation the footings
 * and mats do as well. The result is left in PlanPage, which the drawing code reads, so
 * FitPlanToPage has to run before a plan is drawn.
 */
#include "dralip/chapters/layout/plan_fitting.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "dralip/plan/continuous_footing_outline.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"

namespace dralip::layout {

PlanPageTransform PlanPage;

namespace {

// Starts with the limits reversed, so the first point taken sets both minimum and maximum; this
// holds for coordinates within 1000 m of zero.
struct Limits {
    double minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
    void TakeX(double x) {
        if (minX > x) minX = x;
        if (maxX < x) maxX = x;
    }
    void TakeY(double y) {
        if (minY > y) minY = y;
        if (maxY < y) maxY = y;
    }
    void Take(double x, double y) {
        TakeX(x);
        TakeY(y);
    }
};

std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) {
    // With a divisor of 100, number 203 belongs to storey 2; without a divisor the storey is 0.
    return divisor > 0 ? static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor)) : 0;
}

}  // namespace

PlanExtents PlanExtentsOf(std::int32_t storey) {
    const model::ProjectModel& m = model::Model;
    // The foundation has no beams or slabs of its own here, so it takes those of storey 1.
    const std::int32_t s = storey < 1 ? 1 : storey;
    // Without two axes in both directions there are no crossings to measure, so a 20 by 10 m area
    // stands in.
    if (m.XAxisCount < 2 || m.YAxisCount < 2) return {0, 0, 20, 10};
    Limits l;
    const common::AxisState& a = common::Axes;
    for (int i = 1; i <= m.XAxisCount && i <= 1000; ++i)
        if (a.XAxisTable[i].Coefficient1 == 0) l.TakeX(a.XAxisTable[i].Coefficient2);
    for (int i = 1; i <= m.YAxisCount && i <= 1000; ++i)
        if (a.YAxisTable[i].Coefficient1 == 0) l.TakeY(a.YAxisTable[i].Coefficient2);
    for (std::int32_t b = 1; b <= 30000; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        if (e.Number == 0) break;
        if (StoreyOf(e.Number, m.BeamDivisor) != s) continue;
        const double mx = (common::AxisCrossX(e.LineAxis, e.StartAxis) + common::AxisCrossX(e.LineAxis, e.EndAxis)) / 2.0;
        const double my = (common::AxisCrossY(e.LineAxis, e.StartAxis) + common::AxisCrossY(e.LineAxis, e.EndAxis)) / 2.0;
        const double rise = e.V16 / 1000.0;
        // A beam widens the limits only across its own direction, at its middle: y for line axes
        // above 2000, x for the others.
        if (e.LineAxis > 2000) l.TakeY(my + rise);
        else l.TakeX(mx + rise);
    }
    for (std::int32_t k = 1; k <= 15001; ++k) {
        const model::FloorEntry& f = m.FloorTable[k];
        if (f.Number == 0) break;
        if (StoreyOf(f.Number, m.SlabDivisor) != s) continue;
        const std::int32_t corners[4][2] = {{f.V9, f.V11}, {f.V10, f.V11}, {f.V10, f.V12}, {f.V9, f.V12}};
        for (const auto& c : corners) {
            const double x = common::AxisCrossX(c[0], c[1]), y = common::AxisCrossY(c[0], c[1]);
            if (l.minX > x) l.minX = x;
            else if (x > l.maxX) l.maxX = x;
            if (l.minY > y) l.minY = y;
            else if (y > l.maxY) l.maxY = y;
        }
    }
    // Nodes are not filtered by storey, so they widen the limits of any plan alike.
    for (std::int32_t n = 1; n <= m.NodeCount && n <= 10001; ++n)
        l.Take(common::AxisCrossX(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId),
               common::AxisCrossY(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId));
    if (storey <= 0) {
        const common::WorkPolygonState& w = common::WorkPolygon;
        for (std::int32_t i = 1; i <= 1000 && m.ContinuousFootingTable[i].V5 != 0; ++i) {
            // The outline call leaves its four corners in the shared work polygon, which is read
            // before the next footing replaces them.
            AxisCornerPoints(i);
            for (int k = 1; k <= 4; ++k) l.Take(w.WorkPolygonX[k], w.WorkPolygonY[k]);
        }
        for (std::int32_t i = 1; i <= 1000 && m.SingleFootingTable[i].V1 != 0; ++i) {
            const model::SingleFootingEntry& f = m.SingleFootingTable[i];
            // Removes the storey part to get the node index: 203 with a divisor of 100 gives 3.
            const std::int32_t n = f.V1 - StoreyOf(f.V1, m.ColumnDivisor) * m.ColumnDivisor;
            if (n < 1 || n > 10001) continue;
            const model::NodeEntry& p = m.NodeTable[n];
            const double x = common::AxisCrossX(p.XAxisId, p.YAxisId) + p.V9 / 1000.0;
            const double y = common::AxisCrossY(p.XAxisId, p.YAxisId) + p.V10 / 1000.0;
            // Dividing by 200 halves a size in centimetres and turns it into metres: 150 reaches
            // 0.75 m either way.
            l.TakeX(x - f.V2 / 200.0);
            l.TakeX(x + f.V2 / 200.0);
            l.TakeY(y - f.V3 / 200.0);
            l.TakeY(y + f.V3 / 200.0);
        }
        for (std::int32_t i = 1; i <= 1000 && m.SlabFoundationTable[i].V2 != 0; ++i) {
            const model::SlabFoundationEntry& f = m.SlabFoundationTable[i];
            const std::int32_t corners[4][2] = {{f.V2, f.V4}, {f.V3, f.V4}, {f.V3, f.V5}, {f.V2, f.V5}};
            for (const auto& c : corners) l.Take(common::AxisCrossX(c[0], c[1]), common::AxisCrossY(c[0], c[1]));
        }
        if (l.minX == l.maxX || l.minY == l.maxY) {
            l.maxX = 20;
            l.maxY = 10;
        }
    }
    return {l.minX, l.minY, l.maxX, l.maxY};
}

PlanPageTransform FitExtents(const PlanExtents& e, int turning, double pageWidth, double pageHeight) {
    double minX = e.MinX, minY = e.MinY;
    double dx = std::fabs(e.MaxX - e.MinX), dy = std::fabs(e.MaxY - e.MinY);
    // A plan without width would make the scale divide by zero, so it gets a 20 m span from 0.
    if (dx == 0) {
        minX = 0;
        dx = 20;
    }
    if (dy == 0) {
        minY = 0;
        dy = 20;
    }
    PlanPageTransform t;
    // A negative setting decides by shape: 40 by 20 m is turned because 1.5 * 20 is below 40. Zero
    // keeps the plan upright and a positive value turns it.
    t.PlanRotated = turning < 0 ? (1.5 * dy < dx ? 1 : 0) : (turning == 0 ? 0 : 1);
    const bool turned = t.PlanRotated == 1;
    // The room for plan x and plan y; on a turned plan x runs along the page height, so the two
    // margins change places.
    const double across = turned ? pageHeight - 50 : pageWidth - 30;
    const double down = turned ? pageWidth - 30 : pageHeight - 50;
    t.PlanScale = across / dx;
    // The smaller scale wins. With 180 by 230 mm of room, a plan of 10 by 46 m gets 5, not 18.
    if (t.PlanScale * dy > down) t.PlanScale = down / dy;
    // Margins are divided by the scale because the origin is added in metres before scaling.
    t.PlanOriginX = (turned ? 5 : 20) / t.PlanScale;
    t.PlanOriginY = (turned ? 20 : 25) / t.PlanScale;
    // More than 50 mm of spare room moves the plan to the far end. In the same example the origin
    // is 36 - 10 = 26 m, so the plan covers 130 to 180 mm.
    if (t.PlanScale * dx < across - 50) t.PlanOriginX = across / t.PlanScale - dx;
    // Subtracted last, since the step above replaces the origin. With a minimum of 4 the origin is
    // 22, and plan x 4 lands at 5 * 26 = 130 mm.
    t.PlanOriginX -= minX;
    t.PlanOriginY -= minY;
    return t;
}

void FitPlanToPage(std::int32_t storey, int turning, double pageWidth, double pageHeight) {
    PlanPage = FitExtents(PlanExtentsOf(storey), turning, pageWidth, pageHeight);
}

}  // namespace dralip::layout
