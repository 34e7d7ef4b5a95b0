/*
 * Intersects a line with the edges of a polygon, and reads a value off a segment whose ends carry
 * different ones. The two polygon routines share ScanEdges, which reports hits in edge order
 * through a callback; each routine then sorts them its own way and stores them in the shared
 * Sheets, where the next call with the same target overwrites them. With fewer than two hits they
 * return 0 and change neither their arguments nor Sheets.
 */
#include "virmon/sheets/polygon_crossings.h"

#include <cmath>
#include <utility>

#include "common/geometry/line_foot.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

namespace virmon {

namespace {

constexpr int MaxCrossings = 10;

struct Crossing {
    float x = 0, y = 0, z = 0;
};

// Edge scan shared by both polygon routines: the crossings of the line with
// the edges, half-open at both ends of both the line and each edge.
template <typename P, typename OnHit>
int ScanEdges(float x1, float y1, float x2, float y2, std::span<const P> pts, std::int32_t n, OnHit onHit) {
    // n edges need n + 1 points, so n equal to the list size is already too many.
    if (n > 0 && static_cast<std::size_t>(n) >= pts.size()) rt::Raise(rt::ErrSubscript);
    int k = 0;
    for (std::int32_t j = 0; j < n && k < MaxCrossings; ++j) {
        const float cx = static_cast<float>(pts[j].x), cy = static_cast<float>(pts[j].y);
        const float dx = static_cast<float>(pts[j + 1].x), dy = static_cast<float>(pts[j + 1].y);
        const float den = (x2 - x1) * (dy - cy) - (y2 - y1) * (dx - cx);
        // Zero means that line and edge are parallel or that one of them has no length; skipping
        // it also avoids the division by zero.
        if (den == 0) continue;
        const float t = ((y1 - cy) * (dx - cx) - (x1 - cx) * (dy - cy)) / den;
        const float u = ((y1 - cy) * (x2 - x1) - (x1 - cx) * (y2 - y1)) / den;
        // t is the place along the line and u along the edge. The line (0, 5) - (20, 5) meets the
        // edge (10, 0) - (10, 10) with den = 200, t = 0.5 and u = 0.5, a hit at (10, 5). A hit at
        // u = 1 is left to the next edge, where it has u = 0.
        if (t >= 0 && t < 1 && u >= 0 && u < 1) {
            ++k;
            onHit(k, j, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        }
    }
    return k;
}

}  // namespace

std::int32_t ClipLineToPolygon(float& x1, float& y1, float& x2, float& y2, std::span<const gui::PointApi> points,
                               std::int32_t n, std::int32_t list) {
    // Hits are numbered from 1, hence the extra element.
    Crossing c[MaxCrossings + 1];
    const int k = ScanEdges(x1, y1, x2, y2, points, n, [&](int i, std::int32_t, float x, float y) {
        c[i].x = x;
        c[i].y = y;
    });
    if (k < 2) return 0;
    // Sorting goes by the coordinate in which the line is longer, so a vertical line is not sorted
    // by its equal x values.
    const bool byX = std::fabs(x1 - x2) > std::fabs(y1 - y2);
    auto key = [byX](const Crossing& p) { return byX ? p.x : p.y; };
    std::int32_t result;
    int first, last;
    if (k == 2) {
        first = key(c[2]) < key(c[1]) ? 2 : 1;
        last = 3 - first;
        result = 1;
    } else {
        for (int i = 1; i <= k - 1; ++i)
            for (int j = i + 1; j <= k; ++j)
                if (key(c[i]) > key(c[j])) std::swap(c[i], c[j]);
        first = 1;
        last = k;
        result = 2;
    }
    const Crossing a = c[first], b = c[last];
    // The ends come back in rising order of that coordinate, whatever the line's direction: a line
    // from x = 100 to 0 with hits at 80 and 20 returns x1 = 20 and x2 = 80.
    x1 = a.x;
    y1 = a.y;
    x2 = b.x;
    y2 = b.y;
    auto& out = list == 1 ? Sheets.ClipPoints1 : Sheets.ClipPoints2;
    out[0].x = k;
    for (int i = 1; i <= k; ++i) out[i] = gui::PointApi{rt::CLng(c[i].x), rt::CLng(c[i].y)};
    return result;
}

std::int32_t SegmentPolygonCrossings(double x1, double y1, double x2, double y2, std::span<const Point3S> points,
                                     std::int32_t n) {
    Crossing c[MaxCrossings + 1];
    const int k = ScanEdges(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                            static_cast<float>(y2), points, n, [&](int i, std::int32_t j, float x, float y) {
                                const Point3S& C = points[j];
                                const Point3S& D = points[j + 1];
                                const float len = common::Hypot(D.x - C.x, D.y - C.y);
                                c[i].x = x;
                                c[i].y = y;
                                // z follows the distance from the edge's start: 1 along an edge of
                                // length 4 with z from 2 to 6 gives 3.
                                c[i].z = len != 0 ? C.z + (D.z - C.z) * common::Hypot(x - C.x, y - C.y) / len : C.z;
                            });
    if (k < 2) return 0;
    float d[MaxCrossings + 1];
    for (int i = 1; i <= k; ++i) d[i] = common::Hypot(c[i].x - x1, c[i].y - y1);
    for (int i = 1; i <= k - 1; ++i)
        for (int j = i + 1; j <= k; ++j)
            if (d[i] > d[j]) {
                // Points and distances are swapped together, so d[i] keeps belonging to c[i].
                std::swap(c[i], c[j]);
                std::swap(d[i], d[j]);
            }
    Sheets.CrossPoint1[1] = Point3S{c[1].x, c[1].y, c[1].z};
    Sheets.CrossPoint2[1] = Point3S{c[2].x, c[2].y, c[2].z};
    return 1;
}

double SegmentValueAtPoint(double x1, double y1, double z1, double x2, double y2, double z2, double px, double py) {
    const double L = common::Hypot(x2 - x1, y2 - y1);
    if (z1 == z2 || L == 0) return z1;
    double fx = px, fy = py;
    common::ProjectPointOnLine(x1, y1, x2, y2, fx, fy);
    const double d1 = common::Hypot(fx - x1, fy - y1), d2 = common::Hypot(fx - x2, fy - y2);
    double s = d1;
    // With L = 10 and values 0 to 5, a foot 2 past the far end has d1 = 12 and d2 = 2, so s = 8
    // and the result is 4. A foot 2 before the start needs no branch: s = d1 = 2 gives 1.
    if (L + 0.01 < d1 + d2 && d1 > d2) s = L - d2;
    return z1 + (z2 - z1) * s / L;
}

}  // namespace virmon
