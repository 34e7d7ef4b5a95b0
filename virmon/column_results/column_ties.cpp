#include "virmon/column_results/column_ties.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"

namespace virmon {

ColumnTieState ColumnTies;

namespace {

using VM = model::VerticalMemberRecord;
constexpr double Pi = 3.14159265358979323846;
constexpr double DegPerRad = 57.2957795130823;

struct Pt {
    double x = 0, y = 0;
};

double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool Same(Pt a, Pt b) { return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001; }
double Dir(Pt from, Pt to) { return common::VectorAngle(from.x, to.x, from.y, to.y); }

Pt Turned(double x, double y, double angle) {
    if (angle == 0) return {x, y};
    const double r = std::hypot(x, y);
    if (r == 0) return {0, 0};
    const double a = common::VectorAngle(0, x, 0, y) + angle;
    return {r * std::cos(a), r * std::sin(a)};
}

// Crossing of the line through a-b with the line through c-d; false when parallel.
bool LineCross(Pt a, Pt b, Pt c, Pt d, Pt& x) {
    const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::fabs(den) < 1e-12) return false;
    const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    x = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    return true;
}

double LineDistance(Pt a, Pt b, Pt p) {
    const double L = Dist(a, b);
    return L > 0 ? std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / L : Dist(a, p);
}

// A point moved along the bisector of the angle from the direction to the
// previous point counter-clockwise to the direction to the next one, far
// enough to lie `offset` from both sides (a nearly folded corner moves
// `offset`); a negative offset moves the other way.
Pt Bisected(Pt prev, Pt p, Pt next, double offset, double* turn = nullptr) {
    const double a1 = Dir(p, prev);
    double a2 = Dir(p, next);
    if (a2 < a1) a2 += 2 * Pi;
    const double bis = a1 + (a2 - a1) / 2;
    if (turn) *turn = std::fabs(a1 - (a2 - Pi)) * DegPerRad;
    double s = std::sin((a2 - a1) / 2);
    if (std::fabs(s) < 0.1) s = 1;
    const double r = std::fabs(offset / s) * (offset < 0 ? -1 : 1);
    return {p.x + r * std::cos(bis), p.y + r * std::sin(bis)};
}

}  // namespace

void ColumnTieLayout(std::int32_t column, double angle) {
    ColumnTieState& st = ColumnTies;
    SectionDrawingLists& T = st.Ties;
    common::WorkPolygonState& w = common::WorkPolygon;
    ColumnBarState& bars = ColumnBars;
    const std::int32_t n = w.WorkPolygonCount;
    const std::int32_t kind = ColumnShapeKindOf(column);
    const std::int32_t position = ColumnPositionOf(column);
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const std::int32_t link = model::WorkBuffers.Vertical[0].Get(VM::LinkedMember);

    // Tie offset from the outline.
    const double cover = MemberBars.Options.BarCover;
    double t = cover - 1.5;
    if (std::min(e.SizeX, e.SizeY) < 25 && cover > 4) t = 2.5;
    if (link >= 1 && n > 5) t = 1.5;

    const common::WorkPolygonState saved = w;
    T.ExtraLines[0] = 0;
    T.ExtraLines[5] = 0;
    T.Points.clear();
    T.Lines.clear();
    st.HoopX.assign(1, 0);
    st.HoopY.assign(1, 0);
    if (n < 3) return;

    std::vector<Pt> P(static_cast<std::size_t>(n) + 2);
    for (std::int32_t k = 1; k <= n; ++k) P[static_cast<std::size_t>(k)] = {w.WorkPolygonX[k], w.WorkPolygonY[k]};
    const auto at = [&P](std::int32_t k) -> Pt& { return P[static_cast<std::size_t>(k)]; };

    // Narrow legs: an edge lying along another within 2 cm closes the slit.
    std::int32_t N = 0, B = 0;
    double narrowLength = 0, g = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        for (std::int32_t j = 1; j <= n - 1; ++j) {
            if (std::abs(i - j) <= 1) continue;
            const Pt a = at(i), b = at(i + 1);
            const double L = Dist(a, b);
            if (!(L > 0)) continue;
            if (Dist(a, at(j)) + Dist(b, at(j)) >= L + 2 || Dist(a, at(j + 1)) + Dist(b, at(j + 1)) >= L + 2) continue;
            if (LineDistance(a, b, at(j)) >= 2 || LineDistance(a, b, at(j + 1)) >= 2) continue;
            const Pt before = at(j == 1 ? n - 1 : j - 1);
            const Pt after = j == n - 1 ? at(2) : at(j + 2);
            const Pt from = j == n - 1 ? at(1) : at(j + 1);
            Pt x;
            if (LineCross(a, b, before, at(j), x)) at(j) = x;
            if (LineCross(a, b, from, after, x)) at(j + 1) = x;
            N = j;
            B = i;
            narrowLength = Dist(at(j), at(j + 1));
            g = Dist(at(N), at(B + 1));
        }
    }
    std::int32_t m = n;
    if (N != 0 && narrowLength < 11 && link >= 1) m = N;
    at(m) = at(1);

    // The hoop: each vertex moved inwards by t from both its edges. An
    // outline running the other way round gets the offset turned round too,
    // so the hoop lies inside either way.
    double signedArea = 0;
    for (std::int32_t k = 1; k <= m - 1; ++k) signedArea += at(k).x * at(k + 1).y - at(k + 1).x * at(k).y;
    const double offset = signedArea > 0 ? -t : t;
    std::vector<Pt> H(static_cast<std::size_t>(m) + 1);
    std::vector<double> turn(static_cast<std::size_t>(m) + 1, 0);
    std::vector<char> straight(static_cast<std::size_t>(m) + 2, 0);
    const auto h = [&H](std::int32_t k) -> Pt& { return H[static_cast<std::size_t>(k)]; };
    for (std::int32_t k = 1; k <= m - 1; ++k) {
        const std::int32_t prev = k == 1 ? m - 1 : k - 1, next = k + 1 == m ? 1 : k + 1;
        double a = 0;
        h(k) = Bisected(at(prev), at(k), at(next), offset, &a);
        turn[static_cast<std::size_t>(k)] = a;
        if (a < 20 && std::fabs(Dist(at(prev), at(k)) - Dist(at(k), at(next))) < 2) straight[static_cast<std::size_t>(k)] = 1;
    }
    h(m) = h(1);
    turn[static_cast<std::size_t>(m)] = turn[1];
    for (std::int32_t k = 1; k <= m; ++k) {
        st.HoopX.push_back(h(k).x);
        st.HoopY.push_back(h(k).y);
    }

    const auto addPoint = [&T](Pt p) {
        T.Points.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0});
        return static_cast<float>(T.Points.size());
    };
    const auto addLine = [&T](float a, float b, float inner) { T.Lines.push_back({a, b, inner, 0}); };

    // A shaped rectangle: one hoop along its outline, its four corners marked.
    if (kind == 1 && position >= 1 && position <= 10001 && model::Model.NodeTable[position].V11 != 0) {
        const std::int32_t last = std::min(n, m);
        for (std::int32_t k = 1; k <= last; ++k) addPoint(h(k == m ? 1 : k));
        for (std::int32_t k = 1; k <= last - 1; ++k) addLine(static_cast<float>(k), static_cast<float>(k + 1), 0);
        for (std::int32_t c = 1; c <= 4; ++c) {
            const std::int32_t k = model::ColumnOutlineSides.CornerIndex[c];
            if (k >= 1 && k <= static_cast<std::int32_t>(T.Points.size())) T.Points[static_cast<std::size_t>(k - 1)].Flag = 1;
        }
        return;
    }

    // Legs: each hoop edge runs to the nearest hoop line it meets beyond its ends.
    std::vector<Pt> S(static_cast<std::size_t>(m) + 1), E(static_cast<std::size_t>(m) + 1);
    std::vector<Pt> vertexStart(static_cast<std::size_t>(m) + 2), vertexEnd(static_cast<std::size_t>(m) + 2);
    for (std::int32_t ed = 1; ed <= m - 1; ++ed) {
        if (ed == N) continue;
        double bestS = 1000, bestE = 1000;
        const Pt a = h(ed), b = h(ed + 1);
        for (std::int32_t o = 1; o <= m - 1; ++o) {
            if (o == ed || o == N) continue;
            const Pt c = at(o), d = o == B ? at(N + 1) : at(o + 1);
            double X = 0, Y = 0, dist = 0;
            std::int32_t hit = 0, end = 0;
            common::SegmentIntersection(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, X, Y, hit, end, dist, 1);
            if (o == B && g > 0.01 && hit == 0)
                common::SegmentIntersection(a.x, a.y, b.x, b.y, at(B + 1).x, at(B + 1).y, at(N).x, at(N).y, X, Y, hit, end,
                                            dist, 1);
            if (hit <= 0) continue;
            Pt x;
            if (!LineCross(a, b, h(o), h(o + 1), x)) continue;
            const double delta = Dist(x, end == 1 ? a : b);
            if (end == 1 && delta < bestS) {
                S[static_cast<std::size_t>(ed)] = x;
                bestS = delta;
            } else if (end == 2 && delta < bestE) {
                E[static_cast<std::size_t>(ed)] = x;
                bestE = delta;
            }
        }
        const std::size_t v = static_cast<std::size_t>(ed == m - 1 ? 1 : ed + 1);
        vertexStart[v] = S[static_cast<std::size_t>(ed)];
        vertexEnd[v] = E[static_cast<std::size_t>(ed)];
    }

    // Straight runs keep their hoop corners.
    const auto cyc = [m](std::int32_t k) { return k < 1 ? k + m - 1 : k > m - 1 ? k - (m - 1) : k; };
    for (std::int32_t k = 1; k <= m - 1; ++k) {
        if (turn[static_cast<std::size_t>(k)] >= 45 || turn[static_cast<std::size_t>(k + 1)] >= 45) continue;
        const double L = Dist(h(k), h(k + 1));
        if (Dist(S[static_cast<std::size_t>(k)], h(k)) > L && Dist(E[static_cast<std::size_t>(k)], h(k + 1)) > L)
            for (const std::int32_t v : {k - 1, k, k + 1}) straight[static_cast<std::size_t>(cyc(v))] = 1;
    }
    for (std::int32_t k = 1; k <= m - 1; ++k) {
        if (straight[static_cast<std::size_t>(k)]) S[static_cast<std::size_t>(k)] = h(k);
        if (straight[static_cast<std::size_t>(cyc(k + 1))]) E[static_cast<std::size_t>(k)] = h(k + 1);
    }

    // Kept legs: no duplicates (in either direction), no narrowed edge.
    std::vector<std::int32_t> kept;
    for (std::int32_t q = 1; q <= m - 1; ++q) {
        if (q == N) continue;
        bool dup = false;
        for (std::int32_t l = 1; l < q && !dup; ++l) {
            if (l == N) continue;
            const Pt sl = S[static_cast<std::size_t>(l)], el = E[static_cast<std::size_t>(l)];
            const Pt sq = S[static_cast<std::size_t>(q)], eq = E[static_cast<std::size_t>(q)];
            dup = (Same(sq, sl) && Same(eq, el)) || (Same(sq, el) && Same(eq, sl));
        }
        if (!dup) kept.push_back(q);
    }
    const auto findPoint = [&T](Pt p) {
        std::int32_t found = 0;
        for (std::size_t i = 0; i < T.Points.size(); ++i)
            if (Same({T.Points[i].X, T.Points[i].Y}, p)) found = static_cast<std::int32_t>(i) + 1;
        return found;
    };
    for (const std::int32_t q : kept) {
        for (const Pt p : {S[static_cast<std::size_t>(q)], E[static_cast<std::size_t>(q)]})
            if (findPoint(p) == 0) addPoint(p);
    }
    for (const std::int32_t q : kept)
        addLine(static_cast<float>(findPoint(S[static_cast<std::size_t>(q)])),
                static_cast<float>(findPoint(E[static_cast<std::size_t>(q)])), 0);

    // Ties from the bar lines of a polygonal section.
    if (kind < 3) bars.BarLines.assign(1, ColumnBarLine{});
    const std::int32_t lines = bars.BarLineCount();
    std::vector<char> used(static_cast<std::size_t>(lines) + 1, 0);
    const auto line = [&bars](std::int32_t u) -> const ColumnBarLine& { return bars.BarLines[static_cast<std::size_t>(u)]; };
    const auto hoop = [&](std::int32_t k) { return h(std::clamp(k, 1, m)); };
    for (std::int32_t u = 1; u <= lines; ++u) {
        const ColumnBarLine& lu = line(u);
        const std::int32_t kindU = lu.Code / 100, v = lu.Code - 100 * kindU;
        const std::int32_t prevTag = u > 1 ? line(u - 1).Tag : 0;
        if (lu.Tag == 0 && kindU == 1 && prevTag == 0) {
            const std::int32_t z = v + 2 > n - 1 ? v + 3 - n : v + 2;
            for (std::int32_t l = u + 1; l <= lines; ++l) {
                const ColumnBarLine& ll = line(l);
                if (ll.Code != 200 + z || ll.Tag != 0 || line(l - 1).Tag != 0) continue;
                Pt A = Turned(lu.X1, lu.Y1, angle), Bp = Turned(ll.X2, ll.Y2, angle);
                const double th = common::VectorAngle(A.x, Bp.x, -A.y, -Bp.y);
                A = {A.x + 1.5 * std::cos(3.93 - th), A.y + 1.5 * std::sin(3.93 - th)};
                Bp = {Bp.x + 1.5 * std::cos(5.5 - th), Bp.y + 1.5 * std::sin(5.5 - th)};
                const float pa = addPoint(A), pb = addPoint(Bp), p1 = addPoint(hoop(v)), p2 = addPoint(hoop(v + 1));
                addLine(pa, pb, 1);
                addLine(pa, p1, 1);
                addLine(pb, p2, 1);
                addLine(p1, p2, 1);
                break;
            }
        } else if (lu.Code > 100 && lu.Tag >= 1 && !used[static_cast<std::size_t>(u)]) {
            const double du = Dir({lu.X1, lu.Y1}, {lu.X2, lu.Y2});
            for (std::int32_t l = u + 1; l <= lines; ++l) {
                const ColumnBarLine& ll = line(l);
                if (used[static_cast<std::size_t>(l)] || ll.Tag != lu.Tag || ll.Code == lu.Code) continue;
                const double dl = Dir({ll.X1, ll.Y1}, {ll.X2, ll.Y2});
                if (std::fabs(std::fabs(du - dl) - Pi) > 0.01) continue;
                used[static_cast<std::size_t>(u)] = used[static_cast<std::size_t>(l)] = 1;
                const Pt c0[4] = {{lu.X1, lu.Y1}, {lu.X2, lu.Y2}, {ll.X1, ll.Y1}, {ll.X2, ll.Y2}};
                Pt C[4];
                for (int k = 0; k < 4; ++k) {
                    const Pt moved = Bisected(c0[(k + 3) % 4], c0[k], c0[(k + 1) % 4], -1.5);
                    C[k] = Turned(moved.x, moved.y, angle);
                }
                const std::int32_t kindL = ll.Code / 100, vl = ll.Code - 100 * kindL;
                const auto replace = [&](std::int32_t k, std::int32_t vv, Pt& first, Pt& second) {
                    switch (k) {
                    case 1: second = hoop(vv); break;
                    case 2: first = hoop(vv - 1 < 1 ? n - 1 : vv - 1); break;
                    case 3: second = vertexEnd[static_cast<std::size_t>(std::clamp(vv, 1, m))]; break;
                    case 4: first = vertexStart[static_cast<std::size_t>(std::clamp(vv, 1, m))]; break;
                    default: break;
                    }
                };
                replace(kindU, v, C[0], C[1]);
                replace(kindL, vl, C[2], C[3]);
                float id[4];
                for (int k = 0; k < 4; ++k) {
                    id[k] = 0;
                    for (std::size_t i = 0; i < T.Points.size() && id[k] == 0; ++i)
                        if (Dist({T.Points[i].X, T.Points[i].Y}, C[k]) < 2) id[k] = static_cast<float>(i + 1);
                    if (id[k] == 0) id[k] = addPoint(C[k]);
                }
                for (int k = 0; k < 4; ++k) addLine(id[k], id[(k + 1) % 4], 1);
                break;
            }
        }
    }
    w = saved;
}

std::vector<PixelLine> TieOutlineAroundBarRows(double originX, double originY, double scale, std::int32_t rowA,
                                               std::int32_t rowB) {
    std::vector<PixelLine> out;
    std::vector<Pt> a, b;
    const ColumnBarState& s = ColumnBars;
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
        const ColumnBar& bar = s.Bars[static_cast<std::size_t>(i)];
        const std::int32_t code = std::abs(bar.SideCode);
        const Pt p{static_cast<float>(originX + bar.X * scale), static_cast<float>(originY + bar.Y * scale)};
        if (code == rowA) a.push_back(p);
        else if (code == rowB) b.push_back(p);
    }
    std::vector<Pt> loop = a;
    loop.insert(loop.end(), b.rbegin(), b.rend());
    const std::size_t n = loop.size();
    if (n == 0) return out;
    double sum = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const Pt p = loop[j], q = loop[(j + 1) % n];
        sum += q.y * p.x - q.x * p.y;
    }
    const double sigma = sum < 0 ? -1 : 1;
    const double D = 1.8 * scale * sigma;
    std::vector<Pt> off(n);
    for (std::size_t j = 0; j < n; ++j) {
        const Pt prev = loop[(j + n - 1) % n], next = loop[(j + 1) % n];
        const Pt o = Bisected(prev, loop[j], next, D);
        off[j] = {static_cast<float>(o.x), static_cast<float>(o.y)};
    }
    const auto px = [](double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); };
    for (std::size_t j = 0; j < n; ++j) {
        const Pt p = off[j], q = off[(j + 1) % n];
        out.push_back({px(p.x), px(p.y), px(q.x), px(q.y)});
    }
    return out;
}

}  // namespace virmon
