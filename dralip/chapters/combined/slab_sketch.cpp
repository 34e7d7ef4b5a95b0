/*
 * Draws a small plan of one slab with its axis labels, edge lengths, the walls standing on it and
 * its openings. The slab's four corners go into the shared work polygon, which supplies the scale
 * and the inside test for walls. Its fifth point must repeat the first before that test is used.
 * Walls and openings are looked up in an index built beforehand, so drawing a slab does not scan
 * the whole tables.
 */
#include "dralip/chapters/combined/slab_sketch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"

namespace dralip::combined {

namespace {

common::WorkPolygonState& W() { return common::WorkPolygon; }

}  // namespace

// Corners are taken around the slab as A1B1, A2B1, A2B2, A1B2, so consecutive points share an
// edge. Overwrites points 1 to 4 of the work polygon and leaves point 5 alone. The slab number is
// not checked, so it must be valid for FloorTable.
void SlabOutline(std::int32_t s, float& width, float& height) {
    const model::FloorEntry& f = model::Model.FloorTable[s];
    const std::int32_t a1 = f.V9, a2 = f.V10, b1 = f.V11, b2 = f.V12;
    const std::int32_t pairs[4][2] = {{a1, b1}, {a2, b1}, {a2, b2}, {a1, b2}};
    for (int k = 0; k < 4; ++k) {
        W().WorkPolygonX[k + 1] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
        W().WorkPolygonY[k + 1] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
    }
    W().WorkPolygonCount = 4;
    float minX = W().WorkPolygonX[1], maxX = minX, minY = W().WorkPolygonY[1], maxY = minY;
    for (int k = 2; k <= 4; ++k) {
        minX = std::min(minX, W().WorkPolygonX[k]), maxX = std::max(maxX, W().WorkPolygonX[k]);
        minY = std::min(minY, W().WorkPolygonY[k]), maxY = std::max(maxY, W().WorkPolygonY[k]);
    }
    width = std::fabs(maxX - minX);
    height = std::fabs(maxY - minY);
    // A slab without extent counts as 1 wide or high, because the sketch divides by both values to
    // find its scale.
    if (width == 0) width = 1;
    if (height == 0) height = 1;
}

// Works on the polygon left by the last SlabOutline call. Five points are copied, so the caller
// must have closed the outline by setting point 5.
int PointInOutline(double x, double y) {
    float xs[6], ys[6];
    for (int k = 1; k <= 5; ++k) xs[k] = W().WorkPolygonX[k], ys[k] = W().WorkPolygonY[k];
    return PointInQuadrilateral(xs, ys, x, y);
}

// Takes the arrays from index 1, with point 5 repeating point 1. After a quick test against the
// bounding box it cuts the edges with the vertical line through x and checks whether the point
// lies between two crossings.
int PointInQuadrilateral(const float* X, const float* Y, double x, double y) {
    float minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (int k = 1; k <= 4; ++k) {
        minX = std::min(minX, X[k]), maxX = std::max(maxX, X[k]);
        minY = std::min(minY, Y[k]), maxY = std::max(maxY, Y[k]);
    }
    // The box is compared in float, the precision of the corners, so that a point on the border is
    // not rejected for a rounding difference.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (fx < minX || fx > maxX || fy < minY || fy > maxY) return 0;
    double cx[5] = {}, cy[5] = {};
    int n = 0;
    for (int i = 2; i <= 5 && n < 4; ++i) {
        double x1 = X[i - 1], y1 = Y[i - 1], x2 = X[i], y2 = Y[i];
        // Ordering the ends from left to right lets one range test serve edges running either way.
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        // Vertical edges are passed over, as the interpolation would divide by zero. An edge from
        // (0, 0) to (4, 2) cut at x = 1 gives y = 0.5.
        if (x1 <= x && x <= x2 && x2 != x1) {
            ++n;
            cx[n] = x;
            cy[n] = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
        }
    }
    if (n < 2) return 0;
    if (n > 2) {
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (cy[i] > cy[j]) std::swap(cx[i], cx[j]), std::swap(cy[i], cy[j]);
        const int pairs = static_cast<int>(rt::RoundEven(n / 2.0));
        for (int k = 1; k <= pairs; ++k) {
            const int lo = 2 * k - 1, hi = std::min(2 * k, 4);
            if (cy[lo] <= y && y <= cy[hi]) {
                std::swap(cx[1], cx[lo]), std::swap(cy[1], cy[lo]);
                std::swap(cx[2], cx[hi]), std::swap(cy[2], cy[hi]);
            }
        }
    }
    const double d1 = std::hypot(x - cx[1], y - cy[1]), d2 = std::hypot(x - cx[2], y - cy[2]);
    const double L = std::hypot(cx[2] - cx[1], cy[2] - cy[1]);
    // A point between the crossings has distances that add up to their gap; outside it the sum is
    // larger. The tolerance of 0.1 admits points up to 0.05 past an end: with crossings at 0 and
    // 4, y = 4.04 gives 4.08, which is within 4.1.
    return L + 0.1 >= d1 + d2 ? 1 : 0;
}

// Collects wall and opening numbers in table order. It holds row numbers, not copies, so it must
// be rebuilt when rows of either table are added, moved or removed.
SlabSketchIndex BuildSlabSketchIndex() {
    const model::ProjectModel& M = model::Model;
    SlabSketchIndex index;
    index.WallsByStorey.resize(256);
    // One more than the highest slab number, 15001, so that slabs index it directly.
    index.OpeningsBySlab.resize(15002);
    for (std::int32_t i = 1; i <= 10000; ++i) {
        const model::WallEntry& wall = M.WallTable[i];
        // The first row without an axis ends the wall table; rows after a gap are not seen.
        if (wall.V6 == 0) break;
        index.WallsByStorey[wall.V1].push_back(i);
    }
    for (std::int32_t i = 1; i <= decltype(M.OpeningTable)::Upper; ++i) {
        const model::OpeningEntry& o = M.OpeningTable[i];
        if (o.V1 == 0) break;
        // Only openings of kind 4 belong to slabs, and V1 is then the slab number.
        if (o.V2 == 4 && o.V1 >= 1 && o.V1 <= 15001) index.OpeningsBySlab[static_cast<std::size_t>(o.V1)].push_back(i);
    }
    return index;
}

void DrawSlabSketch(std::int32_t s, const SlabSketchIndex& index) {
    const model::ProjectModel& M = model::Model;
    const model::FloorEntry& f = M.FloorTable[s];
    const double ox = 130, oy = Engine.LineY - 35;
    float w = 1, h = 1;
    SlabOutline(s, w, h);
    const double scale = std::min(30.0 / w, 30.0 / h);
    // Reads the work polygon, so it has to come after SlabOutline.
    common::PolygonExtents();
    const double minX = W().PolygonMinX, minY = W().PolygonMinY;
    // Horizontal lengths are drawn at twice the vertical scale. A slab 10 by 5 gets scale 3 and
    // covers 60 by 15 page units.
    const auto px = [&](double X) { return ox + std::floor(2 * scale * (X - minX)); };
    const auto py = [&](double Y) { return oy + std::floor(scale * (Y - minY)); };
    double X[5], Y[5];
    for (int k = 1; k <= 4; ++k) X[k] = W().WorkPolygonX[k], Y[k] = W().WorkPolygonY[k];
    // Axis numbers up to 2000 are X axes, higher ones Y axes.
    const auto label = [](std::int32_t id) { return rt::Str(common::AxisIndex(id)) + (id <= 2000 ? "X" : "Y"); };
    PrintSmallTextAt(label(f.V11), px(X[1]) - 5, py(Y[1]) + 1);
    PrintSmallTextAt(label(f.V12), px(X[4]) - 5, py(Y[4]) + 1);
    PrintSmallTextAt(label(f.V9), px(X[1]) - 2, py(Y[1]) - 2);
    PrintSmallTextAt(label(f.V10), px(X[2]) - 2, py(Y[2]) - 2);
    const auto line = [&](int a, int b, int colour = 0) { PrintLineSegment(px(X[a]), py(Y[a]), px(X[b]), py(Y[b]), colour, -1, 1, 0); };
    line(1, 4), line(4, 3), line(3, 2), line(2, 1);
    // Edge lengths and arc heights: the edge on B1, B2, A1 and A2 (arc
    // heights stored in the order B1, A2, B2, A1).
    const std::int16_t arcs[4] = {f.V17, f.V18, f.V19, f.V20};
    // One edge to be labelled: its corners, its place in arcs, then the text offsets from the
    // middle of the edge for the length and for the arc height.
    struct Edge {
        int a, b, arc;
        double lx, ly, rx, ry;
    } edges[4] = {{1, 2, 0, -4, 4, -4, -1}, {4, 3, 2, -4, -2, -4, 4}, {4, 1, 3, 2, 0, 2, 2}, {3, 2, 1, -6, 0, -8, 2}};
    for (const Edge& e : edges) {
        const double L = std::hypot(X[e.b] - X[e.a], Y[e.b] - Y[e.a]);
        const double mx = (px(X[e.a]) + px(X[e.b])) / 2, my = (py(Y[e.a]) + py(Y[e.b])) / 2;
        PrintSmallTextAt(common::FormatNum(L, "###.##") + " m", mx + e.lx, my + e.ly);
        // Arc heights are stored in thousandths of a metre, so 1500 prints as 1.5 m. Zero is a
        // straight edge and gets no text.
        if (arcs[e.arc] != 0) PrintSmallTextAt("Rh=" + common::FormatNum(arcs[e.arc] / 1000.0, "##0.0#") + " m", mx + e.rx, my + e.ry);
    }
    // Closes the outline for PointInOutline; without it the edge from corner 4 back to corner 1
    // would be wrong in the wall test.
    W().WorkPolygonX[5] = W().WorkPolygonX[1];
    W().WorkPolygonY[5] = W().WorkPolygonY[1];
    // Walls standing on the slab.
    const std::int32_t divisor = M.SlabDivisor;
    // Whole division leaves the storey: slab 305 with divisor 100 is on storey 3.
    const std::int32_t storey = divisor > 0 ? f.Number / divisor : 0;
    static const std::vector<std::int32_t> none;
    const auto& walls = storey >= 0 && storey < static_cast<std::int32_t>(index.WallsByStorey.size())
                            ? index.WallsByStorey[static_cast<std::size_t>(storey)] : none;
    for (const std::int32_t i : walls) {
        const model::WallEntry& wall = M.WallTable[i];
        const double x1 = common::AxisCrossX(wall.V6, wall.V7), y1 = common::AxisCrossY(wall.V6, wall.V7);
        const double x2 = common::AxisCrossX(wall.V6, wall.V8), y2 = common::AxisCrossY(wall.V6, wall.V8);
        // Tests points at a third, half and two thirds of the wall. The ends are left out because
        // they may lie on the slab's border, where a wall of the next slab can also touch.
        const double tx[3] = {(2 * x1 + x2) / 3, (x1 + x2) / 2, (x1 + 2 * x2) / 3}, ty[3] = {(2 * y1 + y2) / 3, (y1 + y2) / 2, (y1 + 2 * y2) / 3};
        bool inside = false;
        for (int k = 0; k < 3 && !inside; ++k) inside = PointInOutline(tx[k], ty[k]) > 0;
        if (!inside) continue;
        const double ax = px(x1), ay = py(y1), bx = px(x2), by = py(y2);
        // The angle is taken from page points, since the doubled horizontal scale changes the
        // slope of an oblique wall.
        double theta = std::atan2(by - ay, bx - ax);
        if (theta < 0) theta += 2 * 3.14159265358979323846;
        // A quarter turn to either side gives two parallel lines, each a third of a unit from the
        // wall axis.
        for (const double turn : {1.57, 4.71}) {
            const double dx = std::cos(theta + turn) / 3, dy = std::sin(theta + turn) / 3;
            PrintLineSegment(ax + dx, ay + dy, bx + dx, by + dy, 12, -1, 1, 0);
        }
        // Only the last four digits of V5 are the printed size, so 20085 shows as 85.
        const std::string text = "G=" + common::FormatNum(wall.V3 * model::Options.LineLoadUnitFactor / 100.0, "##0.0##") +
                                 model::Options.LineLoadUnitText + "    B/D=" + common::FormatNum(static_cast<double>(wall.V4), "###") + "/" +
                                 common::FormatNum(static_cast<double>(wall.V5 % 10000), "###");
        PrintSmallTextAt(text, (ax + bx) / 2 + std::cos(theta + 4.71), (ay + by) / 2 + std::sin(theta + 4.71));
    }
    // Openings of the slab.
    const auto& openings = s >= 1 && s <= 15001 ? index.OpeningsBySlab[static_cast<std::size_t>(s)] : none;
    for (const std::int32_t i : openings) {
        const model::OpeningEntry& o = M.OpeningTable[i];
        // The rotation is stored in tenths of a degree: 900 / 572.95 is about 1.571, a right
        // angle.
        const double phi = o.V7 / 572.95, c = std::cos(phi), sn = std::sin(phi);
        // The "/Windows/" line of a slab opening: x offset, width, y offset, length.
        const double c0x = X[1] + o.V3 / 100.0, c0y = Y[1] + o.V5 / 100.0;
        const double wl = o.V4 / 100.0, ll = o.V6 / 100.0;
        // The opening turns about its first corner: the width runs along (c, sn) and the length at
        // right angles to it, along (-sn, c).
        const double cxs[4] = {c0x, c0x + wl * c, c0x + wl * c - ll * sn, c0x - ll * sn};
        const double cys[4] = {c0y, c0y + wl * sn, c0y + wl * sn + ll * c, c0y + ll * c};
        // Four sides followed by the two diagonals that mark the opening with a cross.
        const int segs[6][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {0, 2}, {3, 1}};
        for (const auto& sg : segs) PrintLineSegment(px(cxs[sg[0]]), py(cys[sg[0]]), px(cxs[sg[1]]), py(cys[sg[1]]), 7, -1, 1, 0);
    }
}

}  // namespace dralip::combined
