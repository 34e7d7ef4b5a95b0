/*
 * Turns the axis-bound segments of a block into a closed outline and appends its edges, with a
 * side number, to a list. TraceBlockOutline is the entry: it has ResolveOverlaps cut collinear
 * rows apart, lets Tracer scan inward from left, top, right and bottom, then runs CleanOutline
 * over the vertices and SideFilter over the edges. A vertex is a pair of axis ids whose position
 * AxisCrossing recomputes, so changing an id moves the corner. Edge directions are read from
 * common::Axes, shared state, straight after a VectorAngle call.
 */
#include "virmon/seismic/block_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "virmon/view3d/point_segment.h"

namespace virmon {

// Ids outside 1..3000 are refused before AxisLine is called, and x and y then keep the caller's
// values.
bool AxisCrossing(int32_t a, int32_t b, double& x, double& y) {
    if (a <= 0 || b <= 0 || a > 3000 || b > 3000) return false;
    return common::CrossLines(common::AxisLine(a), common::AxisLine(b), x, y);
}

// The row is overwritten even on failure. If the first crossing fails the second is not tried and
// its coordinates stay 0, so s is usable only after true.
bool AxisSegment(int32_t member, int32_t axis, int32_t end1, int32_t end2, OutlineSegment& s) {
    s = OutlineSegment{member, 0, 0, 0, 0, axis, end1, end2};
    return AxisCrossing(axis, end1, s.X1, s.Y1) && AxisCrossing(axis, end2, s.X2, s.Y2);
}

// Maps the distinct valid axis ids to consecutive slots so that answers fit a small square table:
// rows naming axes 7, 120 and 2500 need 9 entries. ResolveOverlaps builds it before splitting
// rows, which is enough because a split only hands existing ids around.
AxisCrossings::AxisCrossings(const std::vector<OutlineSegment>& rows) : slot_(LastAxis + 1, -1) {
    int count = 0;
    for (const OutlineSegment& s : rows)
        for (const int32_t id : {s.Axis, s.End1, s.End2})
            if (Valid(id) && slot_[static_cast<std::size_t>(id)] < 0) slot_[static_cast<std::size_t>(id)] = count++;
    size_ = static_cast<std::size_t>(count);
    // -1 means the pair has not been asked for yet; operator() replaces it by 0 or 1.
    known_.assign(size_ * size_, -1);
}

// Stricter than AxisCrossing: a crossing whose X or Y is exactly 0 counts as no crossing.
bool AxisCrossings::operator()(int32_t a, int32_t b) {
    double x = 0, y = 0;
    if (!Valid(a) || !Valid(b)) return false;  // as the crossing itself answers
    const int i = slot_[static_cast<std::size_t>(a)], j = slot_[static_cast<std::size_t>(b)];
    // An id without a slot has no place in the table, so its answer is computed afresh and not
    // stored.
    if (i < 0 || j < 0) return AxisCrossing(a, b, x, y) && x != 0 && y != 0;
    signed char& k = known_[static_cast<std::size_t>(i) * size_ + static_cast<std::size_t>(j)];
    if (k < 0) k = AxisCrossing(a, b, x, y) && x != 0 && y != 0 ? 1 : 0;
    return k == 1;
}

namespace {

using Vertex = OutlineVertex;

// The box starts inverted, so the first Take sets all four sides. This holds for coordinates
// within -5000..5000.
struct Extents {
    double MinX = 5000, MinY = 5000, MaxX = -5000, MaxY = -5000;
    void Take(double x, double y) {
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
    }
};

// A segment in its ordered view: by increasing Y when it runs mainly along
// Y, else by increasing X.
OutlineSegment Ordered(const OutlineSegment& s, bool alongY) {
    const bool swap = alongY ? s.Y2 < s.Y1 : s.X2 < s.X1;
    if (!swap) return s;
    // The end axis ids change places together with the coordinates; otherwise an id would name the
    // axis at the wrong end.
    return {s.Member, s.X2, s.Y2, s.X1, s.Y1, s.Axis, s.End2, s.End1};
}

// The values arrive by copy, so a caller may pass fields of s itself. Member and Axis stay as they
// were.
void SetSpan(OutlineSegment& s, double x1, double y1, int32_t e1, double x2, double y2, int32_t e2) {
    s.X1 = x1;
    s.Y1 = y1;
    s.End1 = e1;
    s.X2 = x2;
    s.Y2 = y2;
    s.End2 = e2;
}

}  // namespace

// Compares ordered pairs of rows, so two rows meet in both roles, and cuts them where t lies along
// u so that the shared stretch is held by one row. Pieces appended on the way lie beyond n0 and
// are not compared again.
void ResolveOverlaps(std::vector<OutlineSegment>& rows) {
    const std::size_t n0 = rows.size();
    AxisCrossings crosses(rows);
    for (std::size_t ui = 0; ui < n0; ++ui) {
        for (std::size_t ti = 0; ti < n0; ++ti) {
            if (ui == ti || rows[ui].Member == 0 || rows[ti].Member == 0) continue;
            const OutlineSegment& u0 = rows[ui];
            const OutlineSegment& t0 = rows[ti];
            // A cheap test before the distances: the end axes of either row must cross the other's
            // axis.
            if (!crosses(t0.End1, u0.Axis) || !crosses(t0.End2, u0.Axis) || !crosses(u0.End1, t0.Axis) ||
                !crosses(u0.End2, t0.Axis))
                continue;
            // The main direction of u orders both rows, so that their starts and ends can be
            // compared even if they were stored in opposite senses.
            const bool alongY = std::fabs(u0.Y2 - u0.Y1) >= std::fabs(u0.X2 - u0.X1);
            // Working copies are needed here: push_back below may move the vector, after which u0
            // and t0 would dangle.
            OutlineSegment u = Ordered(u0, alongY), t = Ordered(t0, alongY);
            std::int32_t code = 0;
            double perp = 0;
            if (!(PointToSegment(u.X1, u.Y1, u.X2, u.Y2, t.X1, t.Y1, code, perp) < 0.1 &&
                  PointToSegment(u.X1, u.Y1, u.X2, u.Y2, t.X2, t.Y2, code, perp) < 0.1))
                continue;
            const auto c = [&](double x, double y) { return alongY ? y : x; };
            const double us = c(u.X1, u.Y1), ue = c(u.X2, u.Y2), ts = c(t.X1, t.Y1), te = c(t.X2, t.Y2);
            // Position of t's start against u's: 1 flush within 0.001, 2 inside u, 0 before u. The
            // next line codes the ends alike, with 2 for an end short of u's end and 0 for one
            // past it.
            const int f = std::fabs(ts - us) < 0.001 ? 1 : (ts > us ? 2 : 0);
            const int e = std::fabs(te - ue) < 0.001 ? 1 : (te < ue ? 2 : 0);
            const OutlineSegment original = t;
            // t lies inside u. With u 0..10 and t 3..6, u keeps 0..3, t's row takes the tail
            // 6..10, and the stretch 3..6 is appended as a copy of t.
            if (f == 2 && e == 2) {
                const OutlineSegment uo = u;
                const OutlineSegment copy = rows[ti];
                SetSpan(u, uo.X1, uo.Y1, uo.End1, t.X1, t.Y1, t.End1);
                SetSpan(t, original.X2, original.Y2, original.End2, uo.X2, uo.Y2, uo.End2);
                rows[ui] = u;
                rows[ti] = t;
                rows.push_back(copy);
            } else if (f == 1 && e == 2) {
                const OutlineSegment uo = u;
                SetSpan(u, t.X2, t.Y2, t.End2, uo.X2, uo.Y2, uo.End2);
                rows[ui] = u;
            } else if (f == 2 && e == 1) {
                SetSpan(u, u.X1, u.Y1, u.End1, t.X1, t.Y1, t.End1);
                rows[ui] = u;
            } else if (f == 2 && e == 0) {
                // t starts inside u and ends past it. With u 0..10 and t 6..10.05, u becomes 0..6,
                // the appended copy 6..10 and t 10..10.05. The copy must be set before t, whose
                // start it reads.
                const OutlineSegment uo = u;
                OutlineSegment copy = original;
                SetSpan(u, uo.X1, uo.Y1, uo.End1, t.X1, t.Y1, t.End1);
                SetSpan(copy, t.X1, t.Y1, t.End1, uo.X2, uo.Y2, uo.End2);
                SetSpan(t, uo.X2, uo.Y2, uo.End2, original.X2, original.Y2, original.End2);
                rows[ui] = u;
                rows[ti] = t;
                rows.push_back(copy);
            } else if (f == 0 && e == 2) {
                // The mirror case: with u 0..10 and t -0.05..4, t becomes -0.05..0, the appended
                // copy 0..4 and u 4..10.
                const OutlineSegment uo = u;
                OutlineSegment copy = original;
                SetSpan(t, original.X1, original.Y1, original.End1, uo.X1, uo.Y1, uo.End1);
                SetSpan(copy, uo.X1, uo.Y1, uo.End1, original.X2, original.Y2, original.End2);
                SetSpan(u, original.X2, original.Y2, original.End2, uo.X2, uo.Y2, uo.End2);
                rows[ui] = u;
                rows[ti] = t;
                rows.push_back(copy);
            } else if (f == 1 && e == 1) {
                // Both ends coincide, so t duplicates u. Member 0 keeps the row out of further
                // pairings without shifting the indices of the loops.
                rows[ti].Member = 0;
            }
        }
    }
}

namespace {

// The four scan passes.
struct Tracer {
    // Held by reference: the rows must outlive the tracer and stay unchanged while it runs.
    const std::vector<OutlineSegment>& rows;
    Extents ext;
    double step;
    std::vector<Vertex> v;

    // The hit of the scan line nearest to the reference point; `best` is the
    // distance to beat.
    int Hit(int pass, double line, double refX, double refY, double& best, bool widen) const {
        // Passes 1 and 3 cut the rows with a line of constant Y, passes 2 and 4 with one of
        // constant X. The result is a row index, or -1 if no row beats `best`.
        int winner = -1;
        const bool yLine = pass == 1 || pass == 3;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const OutlineSegment& s = rows[k];
            const double a1 = yLine ? s.Y1 : s.X1, a2 = yLine ? s.Y2 : s.X2;
            // Both ends on the same side of the line means no hit; an end lying exactly on it
            // counts as one.
            if ((a1 - line) * (a2 - line) > 0) continue;
            if (std::fabs(a2 - a1) < 1e-7) continue;  // parallel to the line
            const double b1 = yLine ? s.X1 : s.Y1, b2 = yLine ? s.X2 : s.Y2;
            // Linear interpolation along the row: from (2,0) to (4,10), a line at Y = 5 hits at X
            // = 2 + 5 * 2 / 10 = 3. The test above keeps the divisor away from zero.
            const double at = b1 + (line - a1) * (b2 - b1) / (a2 - a1);
            const double hx = yLine ? at : line, hy = yLine ? line : at;
            double d = std::hypot(hx - refX, hy - refY);
            // Members above 20000 count as 0.05 farther away, so another row at the same place
            // wins.
            if (widen && s.Member > 20000) d += 0.05;
            if (d < best) {
                best = d;
                winner = static_cast<int>(k);
            }
        }
        return winner;
    }

    // Ends of a segment in the pass's order.
    static void Ends(int pass, const OutlineSegment& s, double& sx, double& sy, int32_t& se, double& ex, double& ey, int32_t& ee) {
        // The start is the end the pass meets first: lowest Y in pass 1, lowest X in 2, highest Y
        // in 3, highest X in 4.
        bool forward = true;
        if (pass == 1) forward = s.Y1 <= s.Y2;
        else if (pass == 2) forward = s.X1 <= s.X2;
        else if (pass == 3) forward = s.Y1 >= s.Y2;
        else forward = s.X1 >= s.X2;
        sx = forward ? s.X1 : s.X2;
        sy = forward ? s.Y1 : s.Y2;
        se = forward ? s.End1 : s.End2;
        ex = forward ? s.X2 : s.X1;
        ey = forward ? s.Y2 : s.Y1;
        ee = forward ? s.End2 : s.End1;
    }

    static Vertex MakeVertex(int32_t a, int32_t b, double x, double y) {
        Vertex r;
        r.A = std::min(a, b);
        r.B = std::max(a, b);
        r.X = x;
        r.Y = y;
        return r;
    }

    // One pass; returns the last end coordinate it took (or `fallback`).
    double Pass(int pass, double first, double fallback) {
        double last = fallback;
        double line = first;
        const double dir = pass <= 2 ? 1 : -1;
        double stopX = 0;
        if (pass == 4) {
            if (!v.empty()) {
                // The last pass stops at the X of the very first vertex, where the ring closes,
                // instead of at the edge of the box.
                double y = 0;
                AxisCrossing(v[0].A, v[0].B, stopX, y);
            }
        }
        const auto done = [&] {
            switch (pass) {
                case 1: return line >= ext.MaxY;
                case 2: return line >= ext.MaxX;
                case 3: return line <= ext.MinY;
                default: return line <= stopX;
            }
        };
        for (int guard = 0; !done() && guard < 1000000; ++guard) {
            // The reference point lies far outside on the side being traced, so the nearest hit is
            // the outermost row. This needs coordinates well within -1000..1000.
            double refX = 0, refY = 0;
            if (pass == 1) { refX = -1000; refY = line; }
            else if (pass == 2) { refX = line; refY = 1000; }
            else if (pass == 3) { refX = 1000; refY = line; }
            else { refX = line; refY = -1000; }
            double best = std::numeric_limits<double>::max();
            const int k1 = Hit(pass, line, refX, refY, best, true);
            // `best` is carried over from the first call, so when k1 was found, k2 is set only if
            // a row stands farther out one unit ahead.
            const int k2 = Hit(pass, line + dir, refX, refY, best, false);
            int taken = k1;
            // A row with a member number of 20001..29999 gives way when another row stands farther
            // out just ahead; the scan then moves on one step without a vertex.
            if (k1 >= 0 && rows[static_cast<std::size_t>(k1)].Member > 20000 && rows[static_cast<std::size_t>(k1)].Member < 30000 &&
                k2 >= 0 && k2 != k1)
                taken = -1;
            if (taken < 0 || v.size() >= 1000) {
                line += dir * step;
                continue;
            }
            const OutlineSegment& s = rows[static_cast<std::size_t>(taken)];
            double sx, sy, ex, ey;
            int32_t se, ee;
            Ends(pass, s, sx, sy, se, ex, ey, ee);
            Vertex start = MakeVertex(se, s.Axis, sx, sy);
            bool addStart = true;
            if (!v.empty()) {
                const Vertex& p = v.back();
                // `back` means the row starts more than 1 behind the last vertex, `drop` that it
                // starts inward of it. In pass 1 with the last vertex at (2,10), a row starting at
                // (5,6) is both, so only its end is added; one starting at (1,6) keeps its start
                // but takes over the last vertex's B axis.
                bool back = false, drop = false;
                switch (pass) {
                    case 1: back = p.Y > sy + 1; drop = sx - 0.1 >= p.X; if (back && !drop) start.B = p.B; break;
                    case 2: back = p.X > sx + 1; drop = sy + 0.1 >= p.Y; if (back && !drop) start.A = p.A; break;
                    case 3: back = sy - 1 > p.Y; drop = sx + 0.1 >= p.X; if (back && !drop) start.B = p.B; break;
                    default: back = sx - 1 > p.X; drop = sy - 0.1 <= p.Y; if (back && !drop) start.A = p.A; break;
                }
                if (back && drop) addStart = false;
            }
            if (addStart) v.push_back(start);
            Vertex end = MakeVertex(ee, s.Axis, ex, ey);
            double next = (pass == 1 || pass == 3) ? ey : ex;
            // A row q farther out that lies wholly before the end of the taken one cuts it short:
            // the end vertex moves to a corner of q and the scan resumes there. Just the ids
            // change; X and Y follow in CleanOutline.
            if (k2 >= 0 && k2 != taken) {
                const OutlineSegment& q = rows[static_cast<std::size_t>(k2)];
                switch (pass) {
                    case 1:
                        if (q.X1 < ex && q.Y1 < ey && q.Y2 < ey) { end.A = q.Axis; end.B = q.End1; next = q.Y1; }
                        break;
                    case 2:
                        if (q.X1 < ex && q.X2 < ex && q.Y1 > ey) { end.A = q.End1; end.B = q.Axis; next = q.X1; }
                        break;
                    case 3:
                        if (q.Y2 > ey && q.Y1 > ey && q.X1 > ex) { end.A = q.Axis; end.B = q.End2; next = q.Y2; }
                        break;
                    default:
                        if (q.X2 > ex && q.X1 > ex && q.Y2 < sy) { end.A = q.End2; end.B = q.Axis; next = q.X2; }
                        break;
                }
            }
            v.push_back(end);
            last = (pass == 2) ? ey : ex;
            // The scan goes on beyond the segment taken, never back.
            const double following = next + dir * step;
            // Ensures progress in either direction. In pass 1 with step 0.5 and the line at 3,
            // next = 8 gives 8.5, while next = 2 gives 2.5, which is behind, so 3.5 is used.
            line = dir * (following - line) > 0 ? following : line + dir * step;
        }
        return last;
    }

    // The passes run in this order because each starts one step past the coordinate where the
    // previous one ended. A pass that took no row returns a side of the box instead.
    void Trace() {
        v.clear();
        const double x1 = Pass(1, ext.MinY, ext.MinX);
        const double y2 = Pass(2, x1 + step, ext.MaxY);
        const double x3 = Pass(3, y2 - step, ext.MaxX);
        Pass(4, x3 - step, 0);
    }
};

void Position(Vertex& p) { AxisCrossing(p.A, p.B, p.X, p.Y); }

void Compact(std::vector<Vertex>& v) {
    // Removal shifts the indices, so the cleaning rounds first mark vertices and compact
    // afterwards.
    v.erase(std::remove_if(v.begin(), v.end(), [](const Vertex& x) { return !x.Alive; }), v.end());
}

}  // namespace

// Four rounds of marking and compacting. The first three spare the first and last vertex; the
// fourth may remove the last.
void CleanOutline(std::vector<OutlineVertex>& v) {
    for (Vertex& p : v) {
        // Pass may have replaced one id of a pair, so the order is restored first; the search for
        // repeated pairs compares A with A and B with B.
        if (p.A > p.B) std::swap(p.A, p.B);
        Position(p);
    }
    const auto n = [&] { return static_cast<int>(v.size()); };
    for (int i = 1; i < n() - 1; ++i)
        if (v[static_cast<std::size_t>(i)].A == 0 || v[static_cast<std::size_t>(i)].B == 0 ||
            (v[static_cast<std::size_t>(i)].A == v[static_cast<std::size_t>(i - 1)].A &&
             v[static_cast<std::size_t>(i)].B == v[static_cast<std::size_t>(i - 1)].B))
            v[static_cast<std::size_t>(i)].Alive = false;
    Compact(v);
    for (int i = 1; i < n() - 1; ++i) {
        const Vertex &a = v[static_cast<std::size_t>(i - 1)], &b = v[static_cast<std::size_t>(i)], &c = v[static_cast<std::size_t>(i + 1)];
        const double t1 = common::VectorAngle(a.X, b.X, a.Y, b.Y), t2 = common::VectorAngle(b.X, c.X, b.Y, c.Y);
        // Nearly equal directions before and after a vertex mean it lies on a straight run and is
        // no corner.
        if (std::fabs(t1 - t2) < 0.1) v[static_cast<std::size_t>(i)].Alive = false;
    }
    Compact(v);
    for (int i = 1; i < n() - 1; ++i) {
        if (!v[static_cast<std::size_t>(i)].Alive) continue;
        int nearest = -1;
        double best = 1000;
        for (int f = i + 2; f < n() - 1; ++f) {
            const double d = std::hypot(v[static_cast<std::size_t>(f)].X - v[static_cast<std::size_t>(i)].X,
                                        v[static_cast<std::size_t>(f)].Y - v[static_cast<std::size_t>(i)].Y);
            if (d < best) {
                best = d;
                nearest = f;
            }
        }
        // The outline returns close to vertex i within five places, so the small loop between is
        // cut out. With i = 4 and the nearest vertex 7 at distance 0.8, vertices 5, 6 and 7 go and
        // 4 stays.
        if (nearest >= 0 && nearest < i + 6 && best < 1.1)
            for (int k = i + 1; k <= nearest; ++k) v[static_cast<std::size_t>(k)].Alive = false;
    }
    Compact(v);
    for (int i = 1; i < n(); ++i)
        if (std::hypot(v[static_cast<std::size_t>(i)].X - v[static_cast<std::size_t>(i - 1)].X,
                       v[static_cast<std::size_t>(i)].Y - v[static_cast<std::size_t>(i - 1)].Y) < 0.1)
            v[static_cast<std::size_t>(i)].Alive = false;
    Compact(v);
}

namespace {

// Drops the edges of a side that lie far inside the outermost face.
void SideFilter(std::vector<EdgeEntry>& edges, std::size_t first) {
    // Taking minima from start points and maxima from end points covers every vertex, because the
    // outline is closed and a vertex ends one edge and starts the next.
    double minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
    for (std::size_t k = first; k < edges.size(); ++k) {
        minX = std::min<double>(minX, edges[k].X1);
        minY = std::min<double>(minY, edges[k].Y1);
        maxX = std::max<double>(maxX, edges[k].X2);
        maxY = std::max<double>(maxY, edges[k].Y2);
    }
    // Indexed by side number: 1 is the face at maxY, 2 at maxX, 3 at minY, 4 at minX. Row 0 is a
    // filler.
    const double rect[5][4] = {{0, 0, 0, 0},
                               {minX, maxY, maxX, maxY},
                               {maxX, maxY, maxX, minY},
                               {maxX, minY, minX, minY},
                               {minX, minY, minX, maxY}};
    const auto lineDistance = [](double x1, double y1, double x2, double y2, double px, double py) {
        const double len = std::hypot(x2 - x1, y2 - y1);
        // Distance to the endless line through both points; a line of zero length falls back to
        // the point distance, which avoids dividing by zero.
        return len == 0 ? std::hypot(px - x1, py - y1) : std::fabs((px - x1) * (y2 - y1) - (py - y1) * (x2 - x1)) / len;
    };
    for (int g = 1; g <= 4; ++g) {
        const double* r = rect[g];
        int h = -1;
        for (std::size_t k = first; k < edges.size(); ++k) {
            const EdgeEntry& e = edges[k];
            if (e.Side != g) continue;
            const double len = std::hypot(e.X2 - e.X1, e.Y2 - e.Y1);
            const bool far = lineDistance(r[0], r[1], r[2], r[3], e.X1, e.Y1) >= 10 &&
                             lineDistance(r[0], r[1], r[2], r[3], e.X2, e.Y2) >= 10;
            std::int32_t code = 0;
            double perp = 0;
            const double d = PointToSegment(r[0], r[1], r[2], r[3], e.X1, e.Y1, code, perp);
            // The reference edge of a side must be longer than 4, have an end within 10 of the box
            // face and start nearer to that face than its own length. The last one that qualifies
            // wins.
            if (len > 4 && !far && d < len) h = static_cast<int>(k);
        }
        if (h < 0) continue;
        const EdgeEntry hh = edges[static_cast<std::size_t>(h)];
        for (std::size_t k = first; k < edges.size(); ++k) {
            EdgeEntry& m = edges[k];
            if (static_cast<int>(k) == h || m.Side != g) continue;
            const double d = (lineDistance(m.X1, m.Y1, m.X2, m.Y2, hh.X1, hh.Y1) + lineDistance(m.X1, m.Y1, m.X2, m.Y2, hh.X2, hh.Y2)) / 2;
            // The edge stays in the list and merely loses its side. With the reference edge at Y =
            // 20 and a parallel one at Y = 12, the mean distance 8 exceeds 6.5, so Side becomes 0.
            if (d > 6.5) m.Side = 0;
        }
    }
}

}  // namespace

// Works on its own copy of the rows. False means no row was left to trace; true may still come
// without new edges, when fewer than two vertices remain.
bool TraceBlockOutline(std::vector<OutlineSegment> rows, std::vector<EdgeEntry>& edges, OutlineTraceCounts* counts) {
    Extents ext;
    for (const OutlineSegment& s : rows) {
        ext.Take(s.X1, s.Y1);
        ext.Take(s.X2, s.Y2);
    }
    ResolveOverlaps(rows);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const OutlineSegment& s) {
                                  // A row is removed only if it has no positive member number and
                                  // is also no longer than 0.01.
                                  return !(s.Member > 0 || std::hypot(s.X2 - s.X1, s.Y2 - s.Y1) > 0.01);
                              }),
               rows.end());
    if (rows.empty()) return false;
    // The small margin puts the first scan line just outside the rows.
    ext.MinX -= 0.001;
    ext.MinY -= 0.001;
    ext.MaxX += 0.001;
    ext.MaxY += 0.001;
    Tracer t{rows, ext, 0.5, {}};
    t.Trace();
    const std::size_t raw = t.v.size();
    CleanOutline(t.v);
    if (counts) *counts = OutlineTraceCounts{raw, t.v.size(), t.step};
    // Few vertices left out of many suggests a poor trace, so it is repeated with a coarser step:
    // 5 left of 24 qualifies since 20 < 24, 5 left of 20 does not. The counts keep the first
    // attempt's numbers; only Step is updated.
    if (t.v.size() < 6 && 4 * t.v.size() < raw) {
        t.step = 1.0;
        t.Trace();
        CleanOutline(t.v);
        if (counts) counts->Step = t.step;
    }
    std::vector<Vertex>& v = t.v;
    if (v.size() < 2) return true;
    // The last vertex is turned into the first one, which closes the ring without adding a vertex.
    v.back().A = v.front().A;
    v.back().B = v.front().B;
    Position(v.back());
    // The list may already hold edges of earlier calls; SideFilter starts at this index and leaves
    // them alone.
    const std::size_t first = edges.size();
    for (std::size_t f = 0; f + 1 < v.size(); ++f) {
        EdgeEntry e;
        e.X1 = static_cast<float>(v[f].X);
        e.Y1 = static_cast<float>(v[f].Y);
        e.X2 = static_cast<float>(v[f + 1].X);
        e.Y2 = static_cast<float>(v[f + 1].Y);
        // Called for the direction it leaves in common::Axes, read on the next line; no other
        // angle call may come between.
        common::VectorAngle(v[f].X, v[f + 1].X, v[f].Y, v[f + 1].Y);
        const double d = common::Axes.LastDirectionDeg;
        e.Side = (d > 45 && d < 135) ? 2 : (d > 135 && d < 225) ? 3 : (d > 225 && d < 315) ? 4 : 1;
        edges.push_back(e);
    }
    SideFilter(edges, first);
    return true;
}

}  // namespace virmon
