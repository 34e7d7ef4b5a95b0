/*
 * Builds the hoop, legs and inner ties of a column section as numbered points and segments joining
 * them. TieSegmentInputOf gathers cover, size and shape; ColumnBarLayout takes the outline from
 * the shared work polygon, closes a slit, offsets the outline to the hoop, runs its edges on as
 * legs and, for polygon shapes, adds ties from the shared bar lines. The work polygon, whose last
 * point repeats the first, and the bar lines must be filled beforehand. Points and edges count
 * from 1, and 0 means none.
 */
#include "virmon/column_results/tie_segments.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/records.h"
#include "virmon/column_results/column_bars.h"

namespace virmon {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degrees = 57.2957795130823;
// Limits points and segments alike; segments beyond it are dropped without notice.
constexpr std::size_t MaxTiePoints = 200;

struct Pt {
    double x = 0, y = 0;
};

double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool Same(Pt a, Pt b) { return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001; }
double Angle(Pt from, Pt to) { return common::VectorAngle(from.x, to.x, from.y, to.y); }

// The crossing of the lines through a-b and c-d; false for parallel lines.
bool CrossLines(Pt a, Pt b, Pt c, Pt d, Pt& x) {
    const double r1x = b.x - a.x, r1y = b.y - a.y, r2x = d.x - c.x, r2y = d.y - c.y;
    const double den = r1x * r2y - r1y * r2x;
    if (std::fabs(den) < 1e-12) return false;
    const double t = ((c.x - a.x) * r2y - (c.y - a.y) * r2x) / den;
    x = {a.x + t * r1x, a.y + t * r1y};
    return true;
}

// Distance of p from the line through a-b of length L.
double LineDistance(Pt p, Pt a, Pt b, double L) {
    // The cross product over the base length gives the height; L must not be 0, which the slit
    // search checks beforehand.
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / L;
}

Pt Turned(Pt p, double angle) {
    if (angle == 0) return p;
    const double c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Pt Moved(Pt p, double r, double angle) { return {p.x + r * std::cos(angle), p.y + r * std::sin(angle)}; }

// Vertex p (previous and next vertices given) moved along the bisector of
// the angle from the direction to the previous vertex counter-clockwise to
// the direction to the next by |r / s|, s the sine of half that angle (1
// below 0.1); backwards for a negative r.
Pt OnBisector(Pt prev, Pt p, Pt next, double r) {
    const double a1 = Angle(p, prev);
    double a2 = Angle(p, next);
    // One added turn makes the sweep counter-clockwise, so half of it lies between 0 and 180
    // degrees and its sine is not negative.
    if (a2 < a1) a2 += 2 * Pi;
    // At a square corner with r = 2.5 half the angle is 45 degrees and s = 0.707, so the point
    // moves 3.54 and ends 2.5 from both edges.
    double s = std::sin((a2 - a1) / 2);
    // A very sharp or nearly closed angle would throw the point far away, so it moves by plain |r|
    // instead.
    if (std::fabs(s) < 0.1) s = 1;
    return Moved(p, std::copysign(std::fabs(r / s), r), a1 + (a2 - a1) / 2);
}

class Tables {
public:
    // Holds a reference, so the lists must outlive this object.
    explicit Tables(SectionDrawingLists& out) : out_(out) {}
    // Number of a new point (1-based).
    float Append(Pt p) {
        // A full list answers with its last number, so a segment built from the result still names
        // an existing point.
        if (out_.Points.size() >= MaxTiePoints) return static_cast<float>(out_.Points.size());
        out_.Points.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0});
        return static_cast<float>(out_.Points.size());
    }
    // The last point equal to p, 0 when none.
    float Find(Pt p) const {
        for (std::size_t k = out_.Points.size(); k >= 1; --k)
            if (Same(p, {out_.Points[k - 1].X, out_.Points[k - 1].Y})) return static_cast<float>(k);
        return 0;
    }
    // The first point closer than r, 0 when none.
    float Near(Pt p, double r) const {
        for (std::size_t k = 1; k <= out_.Points.size(); ++k)
            if (Dist(p, {out_.Points[k - 1].X, out_.Points[k - 1].Y}) < r) return static_cast<float>(k);
        return 0;
    }
    void Segment(float a, float b, float inner) {
        if (out_.Lines.size() >= MaxTiePoints) return;
        out_.Lines.push_back({a, b, inner, 0});
    }

private:
    SectionDrawingLists& out_;
};

}  // namespace

TieSegmentInput TieSegmentInputOf(std::int32_t column, double cover) {
    TieSegmentInput in;
    in.Cover = cover;
    const model::ProjectModel& m = model::Model;
    // A column outside the table returns with just the cover filled in.
    if (!m.ColumnTable.InRange(column)) return in;
    const model::ColumnEntry& c = m.ColumnTable[column];
    in.MinSide = std::min(c.SizeX, c.SizeY);
    // The link is read from work buffer 0 and not from the table entry, so that buffer must
    // already hold this column's record.
    in.JacketLinked = model::WorkBuffers.Vertical[0].Get(model::VerticalMemberRecord::LinkedMember) > 0;
    const long divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    // The remainder is the position: number 305 with divisor 100 gives 5.
    const long position = c.Number - c.Number / divisor * divisor;
    if (position >= 1 && position <= 10001) {
        in.ShapeKind = m.NodeTable[position].Kind;
        in.ShapeValue = m.NodeTable[position].V11 != 0;
    }
    return in;
}

void ColumnBarLayout(const TieSegmentInput& in, SectionDrawingLists& out, std::vector<std::array<double, 2>>& hoopOut) {
    out = SectionDrawingLists{};
    // The dummy entry at index 0 keeps the hoop points numbered from 1; with fewer than 3 outline
    // points it is all the caller gets.
    hoopOut.assign(1, {0, 0});
    common::WorkPolygonState& w = common::WorkPolygon;
    const int n = std::min<int>(w.WorkPolygonCount, 100);
    if (n < 3) return;
    std::vector<Pt> P(static_cast<std::size_t>(n) + 2);
    for (int k = 1; k <= n; ++k) P[static_cast<std::size_t>(k)] = {w.WorkPolygonX[k], w.WorkPolygonY[k]};
    const auto at = [&](int k) -> Pt& { return P[static_cast<std::size_t>(k)]; };

    // 1. Tie offset. A cover thinner than 2 cm would put the tie line on or
    // outside the concrete's face (and no hoop edge would meet its
    // neighbours): the tie keeps 0.5 cm inside.
    double t = std::max(in.Cover - 1.5, 0.5);
    // Later rules override earlier ones: cover 5 gives 3.5, but 2.5 in a column under 25 cm, and a
    // jacket-linked outline with more than four corners takes 1.5.
    if (in.MinSide < 25 && in.Cover > 4) t = 2.5;
    if (in.JacketLinked && n > 5) t = 1.5;
    // The hoop points move along each vertex's bisector measured from the
    // previous vertex round to the next, which points inwards on a
    // clockwise outline: a counter-clockwise one moves them back along it,
    // or the hoop would lie outside the concrete and the legs find no
    // crossings (their ends left at the section origin).
    if (model::WorkPolygonAreaCentre().SignedArea > 0) t = -t;

    // 3. A slit (an edge lying along another over its length) is closed onto
    // that edge.
    int N = 0, B = 0;
    double narrowLength = 0, g = 0;
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = 1; j <= n - 1; ++j) {
            // An edge is not compared with itself or its neighbours in the list, which share a
            // vertex with it.
            if (std::abs(i - j) <= 1) continue;
            const double L = Dist(at(i), at(i + 1));
            if (L <= 0) continue;
            const double d1 = Dist(at(i), at(j)), d2 = Dist(at(i + 1), at(j));
            const double d3 = Dist(at(i), at(j + 1)), d4 = Dist(at(i + 1), at(j + 1));
            // Both ends of edge j must lie alongside edge i. This sum alone is loose: for L = 50 a
            // point 7 cm off the middle gives 51.9 and passes, hence the 2 cm distance test that
            // follows.
            if (!(d1 + d2 < L + 2 && d3 + d4 < L + 2)) continue;
            if (LineDistance(at(j), at(i), at(i + 1), L) >= 2 || LineDistance(at(j + 1), at(i), at(i + 1), L) >= 2) continue;
            Pt x;
            // Vertex n repeats vertex 1, so the vertex before 1 is n - 1, and the edge after the
            // last one runs from 1 to 2.
            const Pt before = at(j == 1 ? n - 1 : j - 1);
            // Each end slides along its neighbouring edge onto the line of edge i, which keeps
            // that neighbour's direction; with parallel lines the point stays put.
            if (CrossLines(at(i), at(i + 1), before, at(j), x)) at(j) = x;
            const Pt afterA = at(j + 1), afterB = j == n - 1 ? at(2) : at(j + 2);
            const Pt afterFrom = j == n - 1 ? at(1) : afterA;
            if (CrossLines(at(i), at(i + 1), afterFrom, afterB, x)) at(j + 1) = x;
            // The last pair found stands: N is the slit edge, B the edge it lies on, and both stay
            // 0 without a slit.
            N = j;
            B = i;
            narrowLength = Dist(at(N), at(N + 1));
            g = Dist(at(N), at(B + 1));
        }
    }
    // 4. The hoop's point count.
    int m = n;
    // A short slit in a jacket-linked column ends the hoop at vertex N, which the next line makes
    // the closing point, so the outline beyond it gets no hoop.
    if (N > 0 && narrowLength < 11 && in.JacketLinked) m = N;
    at(m) = at(1);

    // 6. The hoop outline, with the turn of every vertex.
    std::vector<Pt> H(static_cast<std::size_t>(m) + 2);
    std::vector<double> turn(static_cast<std::size_t>(m) + 2, 0);
    std::vector<char> straight(static_cast<std::size_t>(m) + 2, 0);
    const auto h = [&](int k) -> Pt& { return H[static_cast<std::size_t>(k)]; };
    for (int k = 1; k <= m - 1; ++k) {
        const int prev = k == 1 ? m - 1 : k - 1, next = k + 1 == m ? 1 : k + 1;
        const double a1 = Angle(at(k), at(prev));
        double a2 = Angle(at(k), at(next));
        if (a2 < a1) a2 += 2 * Pi;
        // The turn is 0 on a straight run and 90 at a square corner. With equal sides, a 24-sided
        // outline turns 15 at each vertex and is marked straight, while a 12-sided one turns 30
        // and is not.
        turn[static_cast<std::size_t>(k)] = std::fabs(a1 - (a2 - Pi)) * Degrees;
        if (turn[static_cast<std::size_t>(k)] < 20 && std::fabs(Dist(at(prev), at(k)) - Dist(at(k), at(next))) < 2)
            straight[static_cast<std::size_t>(k)] = 1;
        h(k) = OnBisector(at(prev), at(k), at(next), t);
    }
    h(m) = h(1);
    for (int k = 1; k <= m; ++k) hoopOut.push_back({h(k).x, h(k).y});
    Tables tables(out);

    // 7. A rectangle with a shape value: one hoop along the outline.
    if (in.ShapeKind == 1 && in.ShapeValue) {
        // With this option the outline with its slit closed is written back to the shared work
        // polygon, so whoever reads that afterwards gets the changed points.
        if (in.KeepClosedSlit && N > 0)
            for (int k = 1; k <= n; ++k) {
                w.WorkPolygonX[k] = static_cast<float>(at(k).x);
                w.WorkPolygonY[k] = static_cast<float>(at(k).y);
            }
        // If the hoop was cut short, the surplus numbers fall on h(1), so the segments below still
        // find a point for each number.
        for (int k = 1; k <= n - 1; ++k) tables.Append(k <= m ? h(k) : h(1));
        for (int k = 1; k <= n - 1; ++k) tables.Segment(static_cast<float>(k), static_cast<float>(k == n - 1 ? 1 : k + 1), 0);
        return;
    }

    // 8. Legs: every hoop edge runs on to the nearest hoop lines across.
    std::vector<Pt> S(static_cast<std::size_t>(m) + 2), E(static_cast<std::size_t>(m) + 2);
    std::vector<Pt> vertexS(static_cast<std::size_t>(m) + 2), vertexE(static_cast<std::size_t>(m) + 2);
    for (int e = 1; e <= m - 1; ++e) {
        if (e == N) continue;
        // Only crossings nearer than 1000 are taken, separately for the two ends of the leg.
        double bestS = 1000, bestE = 1000;
        for (int hh = 1; hh <= m - 1; ++hh) {
            if (hh == e || hh == N) continue;
            // Edge B is tested in two pieces around the slit: first from its start to N + 1 and,
            // if that misses, from its far end back to N.
            const Pt to = (hh == B && N > 0) ? at(N + 1) : at(hh + 1);
            double X = 0, Y = 0, d = 0;
            std::int32_t hit = 0, near = 0;
            common::SegmentIntersection(h(e).x, h(e).y, h(e + 1).x, h(e + 1).y, at(hh).x, at(hh).y, to.x, to.y, X, Y, hit,
                                        near, d, 1);
            if (hh == B && N > 0 && g > 0.01 && hit == 0)
                common::SegmentIntersection(h(e).x, h(e).y, h(e + 1).x, h(e + 1).y, at(B + 1).x, at(B + 1).y, at(N).x, at(N).y,
                                            X, Y, hit, near, d, 1);
            if (hit <= 0) continue;
            // The outline decides whether an edge is met and near which end; the next call, which
            // finds the point on the hoop line, overwrites near, so the end is saved first.
            const std::int32_t side = near;
            // NaN shows afterwards whether the call set a crossing; parallel lines would otherwise
            // leave an old point in X and Y.
            X = Y = std::numeric_limits<double>::quiet_NaN();
            common::SegmentIntersection(h(e).x, h(e).y, h(e + 1).x, h(e + 1).y, h(hh).x, h(hh).y, h(hh + 1).x, h(hh + 1).y, X, Y,
                                        hit, near, d, 1);
            if (std::isnan(X)) continue;
            if (side == 1 && d < bestS) {
                S[static_cast<std::size_t>(e)] = {X, Y};
                bestS = d;
            } else if (side == 2 && d < bestE) {
                E[static_cast<std::size_t>(e)] = {X, Y};
                bestE = d;
            }
        }
        // The ends are also filed under the vertex the edge leads to. This happens before step 9
        // moves S and E, so the ties of step 12 get the original crossings.
        const std::size_t v = static_cast<std::size_t>(e + 1 == m ? 1 : e + 1);
        vertexS[v] = S[static_cast<std::size_t>(e)];
        vertexE[v] = E[static_cast<std::size_t>(e)];
    }
    // 9. Straight runs end on the hoop's own corners.
    const auto cyc = [m](int k) { return ((k - 1) % (m - 1) + (m - 1)) % (m - 1) + 1; };
    for (int k = 1; k <= m - 1; ++k) {
        if (turn[static_cast<std::size_t>(k)] >= 45 || turn[static_cast<std::size_t>(cyc(k + 1))] >= 45) continue;
        const double L = Dist(h(k), h(k + 1));
        // On a gently turning run a leg can overshoot both ends by more than the edge's own
        // length. Marking the edge's vertices and the one before cuts such legs back to the hoop.
        if (Dist(S[static_cast<std::size_t>(k)], h(k)) > L && Dist(E[static_cast<std::size_t>(k)], h(k + 1)) > L)
            for (int v : {k - 1, k, k + 1}) straight[static_cast<std::size_t>(cyc(v))] = 1;
    }
    for (int k = 1; k <= m - 1; ++k) {
        // S belongs to vertex k and E to the next one, so a marked vertex pulls back the legs of
        // both edges that meet there.
        if (straight[static_cast<std::size_t>(k)]) S[static_cast<std::size_t>(k)] = h(k);
        if (straight[static_cast<std::size_t>(cyc(k + 1))]) E[static_cast<std::size_t>(k)] = h(k + 1);
    }
    // 10. Legs, each once.
    std::vector<int> kept;
    for (int q = 1; q <= m - 1; ++q) {
        if (q == N) continue;
        bool duplicate = false;
        for (int l = 1; l < q && !duplicate; ++l) {
            if (l == N) continue;
            const Pt sl = S[static_cast<std::size_t>(l)], el = E[static_cast<std::size_t>(l)];
            const Pt sq = S[static_cast<std::size_t>(q)], eq = E[static_cast<std::size_t>(q)];
            // Edges on one line can run on to the same two ends, in the same or the opposite
            // direction; the first leg is kept.
            duplicate = (Same(sq, sl) && Same(eq, el)) || (Same(sq, el) && Same(eq, sl));
        }
        if (!duplicate) kept.push_back(q);
    }
    // 11. Their tie points and segments.
    for (int q : kept) {
        // Looking a point up before adding it lets legs that meet there share one number.
        for (Pt p : {S[static_cast<std::size_t>(q)], E[static_cast<std::size_t>(q)]})
            if (tables.Find(p) == 0) tables.Append(p);
        tables.Segment(tables.Find(S[static_cast<std::size_t>(q)]), tables.Find(E[static_cast<std::size_t>(q)]), 0);
    }

    // 12. Ties from the bar lines of a polygon section.
    if (in.ShapeKind >= 3) {
        const std::vector<ColumnBarLine>& lines = ColumnBars.BarLines;
        const int count = ColumnBars.BarLineCount();
        // The last three digits hold kind and edge, so 203 is kind 2 on edge 3.
        const auto code = [&](int u) { return lines[static_cast<std::size_t>(u)].Code % 1000; };
        // Indexes outside the list give tag 0, so the neighbour u - 1 can be asked for even at the
        // first line.
        const auto tag = [&](int u) { return u >= 1 && u <= count ? lines[static_cast<std::size_t>(u)].Tag : 0; };
        const auto first = [&](int u) { return Turned({lines[static_cast<std::size_t>(u)].X1, lines[static_cast<std::size_t>(u)].Y1}, in.Angle); };
        const auto second = [&](int u) { return Turned({lines[static_cast<std::size_t>(u)].X2, lines[static_cast<std::size_t>(u)].Y2}, in.Angle); };
        const auto hoopAt = [&](int k) { return k >= 1 && k <= m ? h(k) : h(1); };
        std::vector<char> used(static_cast<std::size_t>(count) + 1, 0);
        for (int u = 1; u <= count; ++u) {
            const int kind = code(u) / 100, v = code(u) - 100 * kind;
            if (tag(u) == 0 && kind == 1 && tag(u - 1) == 0) {
                // A hooked tie to the web line two edges on.
                const int z = v + 2 > n - 1 ? v + 3 - n : v + 2;
                // The edge number z wraps past the last edge: with n = 5 and v = 3 it is 1. The
                // search stops at the first untagged line of kind 2 on that edge.
                for (int l = u + 1; l <= count; ++l) {
                    if (code(l) != 200 + z || tag(l) != 0 || tag(l - 1) != 0) continue;
                    Pt A = first(u), Bp = second(l);
                    // Both y values are negated, so subtracting th below adds the tie's real
                    // direction. For a tie running to the right, A moves 1.06 left and down, and
                    // Bp 1.06 right and down.
                    const double th = common::VectorAngle(A.x, Bp.x, -A.y, -Bp.y);
                    A = Moved(A, 1.5, 3.93 - th);
                    Bp = Moved(Bp, 1.5, 5.5 - th);
                    // These points are added without a lookup, so a hoop corner already in the
                    // list gets a second number.
                    const float a = tables.Append(A), b = tables.Append(Bp);
                    const float c = tables.Append(hoopAt(v)), d = tables.Append(hoopAt(v + 1));
                    tables.Segment(a, b, 1);
                    tables.Segment(a, c, 1);
                    tables.Segment(b, d, 1);
                    tables.Segment(c, d, 1);
                    break;
                }
                continue;
            }
            if (code(u) <= 100 || tag(u) < 1 || used[static_cast<std::size_t>(u)]) continue;
            // A tie closed over two opposite lines of one tag.
            const double au = Angle({lines[static_cast<std::size_t>(u)].X1, lines[static_cast<std::size_t>(u)].Y1},
                                    {lines[static_cast<std::size_t>(u)].X2, lines[static_cast<std::size_t>(u)].Y2});
            for (int l = u + 1; l <= count; ++l) {
                if (used[static_cast<std::size_t>(l)] || tag(l) != tag(u) || code(l) == code(u)) continue;
                const double al = Angle({lines[static_cast<std::size_t>(l)].X1, lines[static_cast<std::size_t>(l)].Y1},
                                        {lines[static_cast<std::size_t>(l)].X2, lines[static_cast<std::size_t>(l)].Y2});
                // The two lines must run in opposite directions, within 0.01 rad, so that their
                // four ends taken in turn go round a quadrilateral instead of crossing over.
                if (std::fabs(std::fabs(au - al) - Pi) >= 0.01) continue;
                used[static_cast<std::size_t>(u)] = used[static_cast<std::size_t>(l)] = 1;
                const Pt raw[4] = {{lines[static_cast<std::size_t>(u)].X1, lines[static_cast<std::size_t>(u)].Y1},
                                   {lines[static_cast<std::size_t>(u)].X2, lines[static_cast<std::size_t>(u)].Y2},
                                   {lines[static_cast<std::size_t>(l)].X1, lines[static_cast<std::size_t>(l)].Y1},
                                   {lines[static_cast<std::size_t>(l)].X2, lines[static_cast<std::size_t>(l)].Y2}};
                Pt C[4];
                // Corners are offset in the bar lines' own coordinates and then turned by the
                // section angle. At a square corner -1.5 means 2.12 along the diagonal, outwards
                // when the four run clockwise.
                for (int k = 0; k < 4; ++k) C[k] = Turned(OnBisector(raw[(k + 3) % 4], raw[k], raw[(k + 1) % 4], -1.5), in.Angle);
                // One offset corner per line gives way to a hoop vertex (kinds 1 and 2) or a
                // stored leg end (kinds 3 and 4); odd kinds replace the second corner, even kinds
                // the first. Further kinds keep both.
                const auto replace = [&](int lineKind, int edge, Pt& firstCorner, Pt& secondCorner) {
                    // Clamping keeps an edge number beyond the hoop within the stored arrays.
                    const auto vertex = [&](int k) { return static_cast<std::size_t>(std::clamp(k, 0, m)); };
                    switch (lineKind) {
                        case 1: secondCorner = hoopAt(edge); break;
                        case 2: firstCorner = hoopAt(edge - 1 < 1 ? n - 1 : edge - 1); break;
                        case 3: secondCorner = vertexE[vertex(edge)]; break;
                        case 4: firstCorner = vertexS[vertex(edge)]; break;
                        default: break;
                    }
                };
                const int kl = code(l) / 100;
                replace(kind, v, C[0], C[1]);
                replace(kl, code(l) - 100 * kl, C[2], C[3]);
                float num[4];
                for (int k = 0; k < 4; ++k) {
                    // A corner within 2 cm of a listed point takes that point's number, so the tie
                    // joins the hoop or leg there instead of ending beside it.
                    num[k] = tables.Near(C[k], 2);
                    if (num[k] == 0) num[k] = tables.Append(C[k]);
                }
                for (int k = 0; k < 4; ++k) tables.Segment(num[k], num[(k + 1) % 4], 1);
                // One partner is enough; both lines are marked used, so l does not start a tie of
                // its own later.
                break;
            }
        }
    }
}


}  // namespace virmon
