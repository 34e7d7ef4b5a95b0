/*
 * Finds the rectangle in plan metres around the columns, slabs, beams and foundations and stores
 * it in PlanView. Every member hands its points to one Box, which only ever grows. Column and
 * continuous footing outlines arrive in the shared WorkPolygon, so each must be read before the
 * next one is built.
 */
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/strip_corners.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"
#include "virmon/plan/plan_services.h"

using namespace model;

namespace virmon {

using namespace planfields;

namespace {

struct Box {
    // The limits start inside out, so the first point sets all four. This holds for coordinates
    // within 1000 m of the origin.
    double minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    void Take(double x, double y) {
        if (x < minX) minX = x;
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
    }
};

void TakeColumns(Box& box) {
    const std::int32_t divisor = Model.ColumnDivisor;
    const common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t i = 1; i <= Model.ColumnTotal && i <= 15001; ++i) {
        const std::int32_t number = ColumnNumber(i);
        const std::int32_t storey = MemberStorey(number, divisor);
        // Removes the storey part of the number: with a divisor of 1000, number 2005 on storey 2
        // is position 5, which indexes the node tables.
        const std::int32_t n = number - storey * divisor;
        if (n < 1 || n > 10001) continue;
        double x = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n));
        double y = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n));
        // The node offsets, in mm, are added for columns of storey 1 only.
        if (storey == 1) {
            x += NodeOffsetX(n) / 1000.0;
            y += NodeOffsetY(n) / 1000.0;
        }
        if (NodeColumnShape(n) < 3) {
            model::BuildColumnOutline(n, i, 0, 37);
        } else {
            // A polygon column's entry is checked: a column position without
            // a polygon entry adds its node point only.
            const std::int32_t entry = i - PolygonColumnBase();
            x += NodeColumnOffsetX(n) / 1000.0;
            y += NodeColumnOffsetY(n) / 1000.0;
            if (entry < 1 || entry > 4001) {
                box.Take(x, y);
                continue;
            }
            common::LoadElementPolygon(Model.PolygonColumnTable[entry].OutlineTag);
            common::RotatePolygon(NodeColumnAngle(n) / 57.2957795130823);
        }
        // The outline is in cm around the column's own point, so it is scaled to metres and moved
        // there.
        for (std::int32_t j = 1; j <= w.WorkPolygonCount; ++j)
            box.Take(x + w.WorkPolygonX[j] / 100, y + w.WorkPolygonY[j] / 100);
    }
}

void TakeFoundations(Box& box) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t i = 1; i <= 1001; ++i) {
        // In each of the three foundation tables a zero in the tested field ends the list.
        if (Model.ContinuousFootingTable[i].V5 == 0) break;
        model::ElementCornerCoordinates(i);
        // These corners are already in plan metres, unlike the column outlines.
        for (int k = 1; k <= 4; ++k) box.Take(w.WorkPolygonX[k], w.WorkPolygonY[k]);
    }
    for (std::int32_t i = 1; i <= 1001; ++i) {
        const model::SingleFootingEntry& f = Model.SingleFootingTable[i];
        if (f.V1 == 0) break;
        const std::int32_t storey = MemberStorey(f.V1, Model.ColumnDivisor);
        const std::int32_t n = f.V1 - storey * Model.ColumnDivisor;
        if (n < 1 || n > 10001) continue;
        const double x = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetX(n) / 1000.0;
        const double y = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetY(n) / 1000.0;
        // Two opposite corners are enough for a rectangle parallel to the axes. The sizes are full
        // widths in cm, so 150 reaches 150 / 200 = 0.75 m to each side.
        box.Take(x - f.V2 / 200.0, y - f.V3 / 200.0);
        box.Take(x + f.V2 / 200.0, y + f.V3 / 200.0);
    }
    for (std::int32_t i = 1; i <= 1001; ++i) {
        const model::SlabFoundationEntry& f = Model.SlabFoundationTable[i];
        if (f.V2 == 0) break;
        // The slab's limits are two axes of each direction, and pairing them gives its four
        // corners.
        const std::int32_t a[4][2] = {{f.V2, f.V4}, {f.V3, f.V4}, {f.V3, f.V5}, {f.V2, f.V5}};
        for (const auto& c : a) box.Take(common::AxisCrossX(c[0], c[1]), common::AxisCrossY(c[0], c[1]));
    }
}

}  // namespace

void ComputeBuildingExtents() {
    PlanViewState& v = PlanView;
    // With fewer than two axes in a direction there is no grid to measure, so a fixed 20 by 10 m
    // area is used.
    if (Model.XAxisCount < 2 || Model.YAxisCount < 2) {
        v.BuildingExtentMinX = 0;
        v.BuildingExtentMaxX = 20;
        v.BuildingExtentMinY = 0;
        v.BuildingExtentMaxY = 10;
        return;
    }
    Box box;
    TakeColumns(box);
    for (std::int32_t s = 1; s <= Model.FloorCount && s <= 15001; ++s) {
        // Sides 1 and 2 are each crossed with sides 3 and 4, going round the slab.
        const std::int32_t a[4][2] = {{1, 3}, {2, 3}, {2, 4}, {1, 4}};
        for (const auto& c : a) {
            const std::int32_t p = SlabAxis(s, c[0]), q = SlabAxis(s, c[1]);
            box.Take(common::AxisCrossX(p, q), common::AxisCrossY(p, q));
        }
    }
    for (std::int32_t b = 1; b <= Model.BeamTotal && b <= 30001; ++b) {
        const std::int32_t ax = BeamAxis(b);
        const double x = (common::AxisCrossX(ax, BeamStartAxis(b)) + common::AxisCrossX(ax, BeamEndAxis(b))) / 2;
        const double y = (common::AxisCrossY(ax, BeamStartAxis(b)) + common::AxisCrossY(ax, BeamEndAxis(b))) / 2;
        // A beam adds the middle of its axis and that point moved by the bulge, which is the crown
        // of a curved beam: a bulge of 1500 mm moves it 1.5 m. The move is in y for second-family
        // axes and in x for the first; for a straight beam both points are the same.
        const double r = BeamBulge(b) / 1000.0;
        box.Take(x, y);
        if (ax >= 2000)
            box.Take(x, y + r);
        else
            box.Take(x + r, y);
    }
    TakeFoundations(box);
    if (box.minX == box.maxX || box.minY == box.maxY) {
        box.maxX = 20;
        box.maxY = 10;
    }
    v.BuildingExtentMinX = box.minX;
    v.BuildingExtentMaxX = box.maxX;
    v.BuildingExtentMinY = box.minY;
    v.BuildingExtentMaxY = box.maxY;
}

}  // namespace virmon
