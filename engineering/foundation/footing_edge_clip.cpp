/*
 * Cuts the segments of a footing face against a neighbour's four-edged outline, editing the list
 * in place. Each segment is dropped, split in two, shortened or kept, by whether its ends lie
 * inside and how many edges it crosses. Passes over the end faces leave marks in the outline that
 * a later long-side pass reads, so the end faces have to be clipped first for a long side to be
 * extended.
 */
#include "engineering/foundation/footing_edge_clip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/geometry/line_foot.h"
#include "common/geometry/segment_crossing.h"

namespace engineering {

namespace {

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// Edge 0 means no crossing was stored, so the tests for edges 2 and 4 can read an unfilled one.
struct Crossing {
    std::int32_t Edge = 0;
    double X = 0, Y = 0;
};

// The crossing of the segment with polygon edge k; code 1 when the point
// lies on both.
bool CrossEdge(const EdgeSegment& s, const ClipOutline& o, int k, Crossing& c, bool anywhere) {
    // The NaN set here shows after the call whether a point was found. With `anywhere` a point
    // beyond the ends of the segment or the edge counts too; c changes only when the result is
    // true.
    float x = std::nanf(""), y = std::nanf("");
    std::int32_t code = 0;
    common::IntersectSegments(static_cast<float>(s.X1), static_cast<float>(s.Y1), static_cast<float>(s.X2),
                              static_cast<float>(s.Y2), static_cast<float>(o.X[k]), static_cast<float>(o.Y[k]),
                              static_cast<float>(o.X[k + 1]), static_cast<float>(o.Y[k + 1]), x, y, code);
    if (std::isnan(x)) return false;  // parallel: no point
    if (!anywhere && code != 1) return false;
    c = {k, x, y};
    return true;
}

}  // namespace

double EdgeList::Length() const {
    double l = 0;
    for (const EdgeSegment& s : Segments) l += Distance(s.X1, s.Y1, s.X2, s.Y2);
    return l;
}

std::int32_t PointInsideWorkPolygon(const ClipOutline& o, double x, double y) {
    double minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
    for (int k = 1; k <= 4; ++k) {
        minX = std::min(minX, o.X[k]), maxX = std::max(maxX, o.X[k]);
        minY = std::min(minY, o.Y[k]), maxY = std::max(maxY, o.Y[k]);
    }
    if (x < minX || x > maxX || y < minY || y > maxY) return 0;
    std::array<double, 4> cy{};
    std::array<double, 4> cx{};
    int count = 0;
    double nearest = 1e30;
    for (int k = 2; k <= 5; ++k) {
        double ax = o.X[k - 1], ay = o.Y[k - 1], bx = o.X[k], by = o.Y[k];
        if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
        // A vertical edge is left out, as the interpolation would divide by zero, but its distance
        // still counts in `nearest` below.
        if (ax != bx && x >= ax && x <= bx && count < 4) {
            // A corner on the vertical line through the point is met by
            // both of its edges: it is one crossing, not two.
            const double at = ay + (x - ax) * (by - ay) / (bx - ax);
            bool known = false;
            for (int j = 0; j < count; ++j) known = known || std::fabs(cy[static_cast<std::size_t>(j)] - at) < 1e-9;
            if (!known) {
                cx[static_cast<std::size_t>(count)] = x;
                cy[static_cast<std::size_t>(count)] = at;
                ++count;
            }
        }
        double px = x, py = y;
        nearest = std::min(nearest, static_cast<double>(common::ProjectPointOnLine(ax, ay, bx, by, px, py)));
    }
    if (count < 2) return 0;
    int a = 0, b = 1;
    if (count > 2) {
        // Sorted by y (equals keep their order); the pair that brackets y,
        // the later one when two do, the first two when none does. Three
        // crossings (a corner met by two edges) pair the same way.
        std::array<int, 4> order{0, 1, 2, 3};
        std::stable_sort(order.begin(), order.begin() + count,
                         [&](int i, int j) { return cy[static_cast<std::size_t>(i)] < cy[static_cast<std::size_t>(j)]; });
        a = order[0], b = order[1];
        const auto brackets = [&](int i, int j) {
            return cy[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] <= y &&
                   cy[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])] >= y;
        };
        // Four crossings pair as 0-1 and 2-3 because the stretch between 1 and 2 is outside. For
        // crossings at 0, 2, 5, 7 and y = 3 no pair brackets, the first stays, and the test below
        // fails: 2 against 3 + 1.
        const int last = count == 4 ? 2 : 1;
        for (int i = 0; i <= last; i += count == 4 ? 2 : 1)
            if (brackets(i, i + 1)) a = order[static_cast<std::size_t>(i)], b = order[static_cast<std::size_t>(i + 1)];
    }
    const double x1 = cx[static_cast<std::size_t>(a)], y1 = cy[static_cast<std::size_t>(a)];
    const double x2 = cx[static_cast<std::size_t>(b)], y2 = cy[static_cast<std::size_t>(b)];
    const bool between = Distance(x1, y1, x2, y2) + 0.001 >= Distance(x, y, x1, y1) + Distance(x, y, x2, y2);
    return between && nearest >= 0.001 ? 1 : 0;
}

void ClipEdgesByOutline(EdgeList& list, ClipOutline& o, std::int32_t endFlag) {
    if (endFlag > 0) {
        o.EndEdge[endFlag] = 0;
        o.Covered[endFlag] = 0;
    }
    std::vector<EdgeSegment>& s = list.Segments;
    bool lastFoundNone = false;
    std::size_t k = 0;
    while (k < s.size()) {
        // A copy, since the insert below may move the vector's storage and both pieces start from
        // the uncut segment.
        const EdgeSegment g = s[k];
        const bool startIn = PointInsideWorkPolygon(o, g.X1, g.Y1) == 1;
        const bool endIn = PointInsideWorkPolygon(o, g.X2, g.Y2) == 1;
        if (startIn && endIn) {
            // k stays, because the next segment has moved into this place.
            s.erase(s.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        Crossing first, second;
        int found = 0;
        for (int e = 1; e <= 4; ++e) {
            Crossing c;
            if (!CrossEdge(g, o, e, c, false)) continue;
            if (found == 0) first = c;
            else if (found == 1) second = c;
            ++found;
        }
        lastFoundNone = found == 0;
        if (found >= 2 && s.size() < EdgeListLimit) {
            Crossing c1 = first, c2 = second;
            // Crossings come in edge order, not along the segment. On a segment from 0 to 10 cut
            // at 7 and 3, the swap leaves the pieces 0 to 3 and 7 to 10.
            if (Distance(g.X1, g.Y1, c2.X, c2.Y) < Distance(g.X1, g.Y1, c1.X, c1.Y)) std::swap(c1, c2);
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(k) + 1, g);
            s[k].X2 = c1.X, s[k].Y2 = c1.Y;
            s[k + 1].X1 = c2.X, s[k + 1].Y1 = c2.Y;
            // Both pieces are finished; going over the second again would test it at the very
            // crossing it now starts from.
            k += 2;
            continue;
        }
        // The end that lies inside moves to the crossing; when neither end does, the segment stays
        // whole.
        if (found == 1) {
            if (startIn) s[k].X1 = first.X, s[k].Y1 = first.Y;
            else if (endIn) s[k].X2 = first.X, s[k].Y2 = first.Y;
        }
        if (endFlag > 0) {
            if (first.Edge == 2 || first.Edge == 4) o.EndEdge[endFlag] = first.Edge;
            else if (second.Edge == 2 || second.Edge == 4) o.EndEdge[endFlag] = second.Edge;
        }
        ++k;
    }
    if (endFlag > 0) return;

    // A long side that runs into the neighbour: its end is brought to the
    // neighbour's far long side.
    if (s.empty() || !lastFoundNone || o.EndEdge[1] + o.EndEdge[2] < 1) return;
    const double ax = s.front().X1, ay = s.front().Y1, bx = s.back().X2, by = s.back().Y2;
    const EdgeSegment line{ax, ay, bx, by};
    Crossing p1, p3;
    if (!CrossEdge(line, o, 1, p1, true) || !CrossEdge(line, o, 3, p3, true)) return;
    const double mx = (p1.X + p3.X) / 2, my = (p1.Y + p3.Y) / 2;
    // The end nearer the middle of the neighbour's two long-side crossings is the one that moves.
    // For a side from 0 to 10 with crossings at 12 and 14 the middle is 13, so the end moves, to
    // 14, and Covered[2] is set.
    const bool moveEnd = Distance(ax, ay, mx, my) >= Distance(bx, by, mx, my);
    const int slot = moveEnd ? 2 : 1;
    const double fx = moveEnd ? ax : bx, fy = moveEnd ? ay : by;
    const double d1 = Distance(fx, fy, p1.X, p1.Y), d3 = Distance(fx, fy, p3.X, p3.Y), d = Distance(ax, ay, bx, by);
    const Crossing* to = nullptr;
    // The target must lie beyond the side's present length and be the farther of the two; at equal
    // distances nothing moves.
    if (d1 > d && d1 > d3) to = &p1;
    else if (d3 > d && d3 > d1) to = &p3;
    if (!to) return;
    if (moveEnd) s.back().X2 = to->X, s.back().Y2 = to->Y;
    else s.front().X1 = to->X, s.front().Y1 = to->Y;
    o.Covered[slot] = 1;
}

}  // namespace engineering
