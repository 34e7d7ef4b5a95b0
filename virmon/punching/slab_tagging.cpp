/*
 * Fills the SlabTag entries of the shared Perimeter state by testing plan points against the
 * storey's outlines: [1] belongs to a point, [2] to the edge from it to the next point. The ring
 * is first copied outward by the offset distance, then the copy's corners and edge midpoints are
 * matched with the slabs, and after those with the slab beams. Untagged entries at a cut borrow
 * the last slab matched, and points left without support get depth 0. Perimeter coordinates are cm
 * from the node while outlines are in m, so the two are joined at each test.
 */
#include "virmon/punching/slab_tagging.h"

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/geometry/model_fields.h"
#include "virmon/punching/perimeter_tables.h"
#include "virmon/punching/slab_lookup.h"

namespace virmon {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

// Sums twice the signed area over the edges i to i + 1, so point Count has to repeat point 1 for
// the ring to close. A counterclockwise square of side 10 sums to 200 and gives -1; a zero area
// gives -1 too.
double PerimeterWindingSign() {
    const PunchingPerimeterState& p = Perimeter;
    double a = 0;
    for (std::int32_t i = 1; i + 1 <= p.Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        a += p.X[k] * p.Y[k + 1] - p.X[k + 1] * p.Y[k];
    }
    return a < 0 ? 1.0 : -1.0;
}

void TagPerimeterSlabs(std::int32_t storey, std::int32_t node, double dist) {
    using namespace model::sheetfields;
    PunchingPerimeterState& p = Perimeter;
    const std::int32_t n = p.Count;
    if (n < 3 || n > PerimeterPointLimit) return;
    const std::int32_t last = n - 1;
    const double sign = PerimeterWindingSign();

    // Offset copy. The outline is built in the plan's directions already (a
    // rectangle and a polygon section come turned by the node angle), so the
    // copy is not turned again: a second turn tested the slabs a node angle
    // away from the perimeter that is checked.
    std::vector<double> ox(static_cast<std::size_t>(n) + 1), oy(static_cast<std::size_t>(n) + 1);
    for (std::int32_t t = 1; t <= last; ++t) {
        const auto k = static_cast<std::size_t>(t);
        const auto prev = static_cast<std::size_t>(t == 1 ? last : t - 1);
        const auto next = static_cast<std::size_t>(t == last ? 1 : t + 1);
        const double a1 = common::VectorAngle(p.X[k], p.X[prev], p.Y[k], p.Y[prev]);
        double a2 = common::VectorAngle(p.X[k], p.X[next], p.Y[k], p.Y[next]);
        // Keeps a2 from falling below a1, so that b halves the angle swept counterclockwise from
        // the previous point to the next. At corner (10, 0) of a counterclockwise square on (0, 0)
        // and (10, 10), a1 is 180°, a2 becomes 450° and b is 315°, which points outward. On a
        // clockwise ring b points inward and `sign` reverses the move.
        if (a2 < a1) a2 += kTwoPi;
        const double b = a1 + (a2 - a1) / 2;
        // Dividing by the sine of the half angle puts the edges, not the corner, at `dist`: a
        // right-angled corner moves 1.414 times as far. The zero test catches neighbours lying in
        // the same direction, where that sine would be 0.
        const double len = (std::sin(a2 - a1) == 0 ? -dist : -std::fabs(dist / std::sin((a2 - a1) / 2))) * sign;
        ox[k] = p.X[k] + len * std::cos(b), oy[k] = p.Y[k] + len * std::sin(b);
    }
    ox[static_cast<std::size_t>(n)] = ox[1], oy[static_cast<std::size_t>(n)] = oy[1];
    ox[0] = ox[static_cast<std::size_t>(last)], oy[0] = oy[static_cast<std::size_t>(last)];

    double X0 = 0, Y0 = 0;
    if (node >= 1 && node <= NodeCount()) {
        X0 = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node));
        Y0 = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
    }
    // The point of the offset edge a..a+1, moved 0.05 m to its left (m).
    auto shiftedMid = [&](std::size_t a, double& x, double& y) {
        const double mx = (ox[a] + ox[a + 1]) / 200, my = (oy[a] + oy[a + 1]) / 200;
        const double L = std::hypot(ox[a + 1] - ox[a], oy[a + 1] - oy[a]);
        double nx = 0, ny = 0;
        // Left is the column's side on a counterclockwise ring and the outer side on a clockwise
        // one. An edge of no length keeps its midpoint unshifted.
        if (L > 0) nx = -(oy[a + 1] - oy[a]) / L, ny = (ox[a + 1] - ox[a]) / L;
        x = X0 + mx + 0.05 * nx, y = Y0 + my + 0.05 * ny;
    };

    const StoreySlabOutlines& outlines = SlabOutlinesOf(storey);
    std::int32_t found = 0;
    // The first outline in table order that holds a point wins, because only zero tags are
    // written; tags still set from an earlier call would stay as well.
    for (const SlabOutline& s : outlines.Tagging) {
        for (std::int32_t a = 1; a <= last; ++a) {
            const auto k = static_cast<std::size_t>(a);
            if (p.SlabTag[k][1] == 0 && PointInSlabOutline(s, X0 + ox[k] / 100, Y0 + oy[k] / 100, true)) {
                p.SlabTag[k][1] = s.Entry;
                found = s.Entry;
            }
            if (p.SlabTag[k][2] == 0) {
                double x = 0, y = 0;
                shiftedMid(k, x, y);
                if (PointInSlabOutline(s, x, y, true)) p.SlabTag[k][2] = s.Entry, found = s.Entry;
            }
            if (p.SlabTag[k][2] == 0) {
                // Falls back to the midpoint of the edge before the offset, still within the same
                // slab's turn, so an earlier slab found this way comes before a later one under
                // the offset edge.
                const double x = X0 + (p.X[k] + p.X[k + 1]) / 200, y = Y0 + (p.Y[k] + p.Y[k + 1]) / 200;
                if (PointInSlabOutline(s, x, y, true)) p.SlabTag[k][2] = s.Entry, found = s.Entry;
            }
        }
    }
    // Slab beams fill only what the slabs left open and do not change `found`, so cut points below
    // inherit a slab and not a beam.
    for (const SlabOutline& s : outlines.SlabBeams) {
        for (std::int32_t a = 1; a <= last; ++a) {
            const auto k = static_cast<std::size_t>(a);
            if (p.SlabTag[k][1] == 0 && PointInSlabOutline(s, X0 + ox[k] / 100, Y0 + oy[k] / 100, true))
                p.SlabTag[k][1] = s.Entry;
            if (p.SlabTag[k][2] == 0) {
                double x = 0, y = 0;
                shiftedMid(k, x, y);
                if (PointInSlabOutline(s, x, y, true)) p.SlabTag[k][2] = s.Entry;
            }
        }
    }
    for (std::int32_t t = 1; t <= last; ++t) {
        const auto k = static_cast<std::size_t>(t);
        const auto next = static_cast<std::size_t>(t == last ? 1 : t + 1);
        if (p.SlabTag[k][1] == 0 && p.CutFlag[k] > 0) p.SlabTag[k][1] = found;
        if (p.SlabTag[k][2] == 0 && p.CutFlag[k] + p.CutFlag[next] > 0) p.SlabTag[k][2] = found;
    }
    // The loops below read entry k - 1, which for point 1 is entry 0, so the wrapped entries must
    // be current first.
    WrapPerimeterTables(p);
    for (std::int32_t t = 1; t <= last; ++t) {
        const auto k = static_cast<std::size_t>(t);
        if (p.SlabTag[k - 1][2] == 0 && p.SlabTag[k][2] == 0) p.SlabTag[k][1] = 0;
    }
    for (std::int32_t t = 1; t <= last; ++t) {
        const auto k = static_cast<std::size_t>(t);
        // An untagged point keeps its depth only when the edges on both sides of it are tagged.
        if (p.SlabTag[k][1] == 0 && (p.SlabTag[k][2] == 0 || p.SlabTag[k - 1][2] == 0)) p.Depth[k] = 0;
    }
    WrapPerimeterTables(p);
}

}  // namespace virmon
