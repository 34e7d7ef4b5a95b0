#include "engineering/walls/polygon_wall_legs.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"

namespace engineering {

namespace {

constexpr std::int32_t MostEdges = 100;
constexpr std::size_t MostCrossings = 20, MostLegs = 50;
constexpr double LegLimit = 50;  // cm: thicker pairs are no legs
constexpr double SameDirection = 0.01, NearDirection = 0.2, SameEnds = 10;
constexpr double TwoPi = 6.283185307179586;

struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double s) { return {a.x * s, a.y * s}; }
double Len(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }

struct Edge {
    P a, b, dir;
    double length = 0;
    std::int32_t partner = 0;
    double thickness = 0;
    P end1, end2;  // the ends of the leg's centre line; the edge's own until a leg sets them
};

P Mid(const Edge& e) { return (e.a + e.b) * 0.5; }

bool Opposite(P u, P v, double tol) { return Len(u + v) < tol && std::fabs(Len(u - v) - 2) < tol; }
bool Parallel(P u, P v, double tol) { return Len(u - v) < tol && std::fabs(Len(u + v) - 2) < tol; }

// The distance of p from the line of e (no clamping), when its foot falls
// on e (0.001 of its length of tolerance at each end).
bool FootOnEdge(const Edge& e, P p, double& distance) {
    const P ab = e.b - e.a;
    const double l2 = Dot(ab, ab);
    if (l2 == 0) return false;
    const double t = Dot(p - e.a, ab) / l2;
    distance = Len(p - (e.a + ab * t));
    return t >= -0.001 && t <= 1.001;
}

double ShoelaceArea(const std::vector<P>& p, std::int32_t n) {
    double s = 0;
    for (std::int32_t j = 1; j < n; ++j)
        s += p[static_cast<std::size_t>(j)].x * p[static_cast<std::size_t>(j + 1)].y -
             p[static_cast<std::size_t>(j + 1)].x * p[static_cast<std::size_t>(j)].y;
    return std::fabs(s / 2);
}

PolygonWallLegs Refused(WallLegsStatus why) {
    PolygonWallLegs out;
    out.Status = why;
    return out;
}

}  // namespace

PolygonWallLegs FindPolygonWallLegs(const common::WorkPolygonState& w, double b, double h, double cover, int mode,
                                    const WallLegRules& rules) {
    const std::int32_t n = std::clamp(w.WorkPolygonCount, 0, 500);
    const std::int32_t edges = std::max(n - 1, 0);
    if (edges > MostEdges) return Refused(WallLegsStatus::TooManyEdges);
    PolygonWallLegs out;
    // 1. The points 0..n, point 0 being point n − 1; the preset first leg.
    std::vector<P> p(static_cast<std::size_t>(n) + 1), o(static_cast<std::size_t>(n) + 1);
    for (std::int32_t j = 1; j <= n; ++j) p[static_cast<std::size_t>(j)] = {w.WorkPolygonX[j], w.WorkPolygonY[j]};
    if (n >= 2) p[0] = p[static_cast<std::size_t>(n - 1)];
    out.Table[1] = {std::min(b, h), std::max(b, h), 0};
    // 2. The core: every vertex moved by |cover / sin| along its bisector.
    for (std::int32_t j = 1; j <= n - 1; ++j) {
        const P q = p[static_cast<std::size_t>(j)], prev = p[static_cast<std::size_t>(j - 1)],
                next = p[static_cast<std::size_t>(j + 1)];
        const double a1 = common::VectorAngle(q.x, prev.x, q.y, prev.y);
        double a2 = common::VectorAngle(q.x, next.x, q.y, next.y);
        if (a2 < a1) a2 += TwoPi;
        const double theta = a1 + (a2 - a1) / 2;
        double s = std::sin((a2 - a1) / 2);
        if (std::fabs(s) < 0.1) s = 1;
        const double m = std::fabs(cover / s);
        o[static_cast<std::size_t>(j)] = {q.x + m * std::cos(theta), q.y + m * std::sin(theta)};
    }
    if (n >= 2) {
        o[static_cast<std::size_t>(n)] = o[1];
        o[0] = o[static_cast<std::size_t>(n - 1)];
    }
    // 3. Edges and areas.
    std::vector<Edge> e(static_cast<std::size_t>(edges) + 1);
    for (std::int32_t j = 1; j <= edges; ++j) {
        Edge& g = e[static_cast<std::size_t>(j)];
        g.a = g.end1 = p[static_cast<std::size_t>(j)];
        g.b = g.end2 = p[static_cast<std::size_t>(j + 1)];
        g.length = Len(g.b - g.a);
        g.dir = g.length > 0 ? (g.b - g.a) * (1 / g.length) : P{};
    }
    out.GrossArea = ShoelaceArea(p, n);
    out.CoreArea = ShoelaceArea(o, n);
    // 4. Partners: the nearest opposite edge whose middle's foot falls on
    // the other edge, or the other's middle on it.
    for (std::int32_t k = 1; k <= edges; ++k) {
        Edge& K = e[static_cast<std::size_t>(k)];
        double best = 1000;
        for (std::int32_t j = 1; j <= edges; ++j) {
            if (j == k) continue;
            const Edge& E = e[static_cast<std::size_t>(j)];
            if (!Opposite(K.dir, E.dir, SameDirection)) continue;
            double d = 0;
            if (!FootOnEdge(K, Mid(E), d) && !FootOnEdge(E, Mid(K), d)) continue;
            if (d < best) {
                best = d;
                K.partner = j;
                K.thickness = rt::RoundEven(d);
            }
        }
    }
    // 5. One-sided pairs made to agree.
    for (std::int32_t k = 1; k <= edges; ++k) {
        Edge& K = e[static_cast<std::size_t>(k)];
        if (K.partner < 1) continue;
        Edge& Q = e[static_cast<std::size_t>(K.partner)];
        if (Q.partner >= 1 && Q.partner != k && K.thickness > LegLimit) {
            if (Q.thickness < K.thickness) K.partner = 0, K.thickness = 0;
        } else if (Q.partner == 0 && Q.thickness == 0) {
            Q.partner = k;
            Q.thickness = K.thickness;
        }
    }
    // 6. Legs.
    std::int32_t governing[3] = {0, 0, 0};  // table entry of the longest leg per direction
    for (std::int32_t k = 1; k <= edges; ++k) {
        Edge& K = e[static_cast<std::size_t>(k)];
        const std::int32_t pk = K.partner;
        if (pk < 1 || K.thickness >= LegLimit) continue;
        Edge& Q = e[static_cast<std::size_t>(pk)];
        // Each pair once: from its first edge, when the partner points back.
        if (Q.partner != k || pk < k) continue;
        const double t = K.thickness;
        const P nrm{-K.dir.y, K.dir.x};
        const P A = Q.a + nrm * (t / 2), B = Q.b + nrm * (t / 2);
        const double L = std::max(K.length, Q.length);
        double W = 0;
        std::vector<P> cross;
        for (std::int32_t j = 1; j <= edges; ++j) {
            if (j == k || j == pk) continue;
            const Edge& E = e[static_cast<std::size_t>(j)];
            double X = 0, Y = 0;
            std::int32_t on = 0;
            common::SegmentCrossPoint(A.x, A.y, B.x, B.y, E.a.x, E.a.y, E.b.x, E.b.y, X, Y, on);
            if (on != 1) continue;
            if (cross.size() == MostCrossings) return Refused(WallLegsStatus::TooManyCrossings);
            cross.push_back({X, Y});
        }
        // The leg's ends: on both edges when crossings bound it; the centre
        // line's ends on k alone when fewer than two cross it.
        const auto bothEnds = [&](P u, P v) {
            K.end1 = Q.end1 = u;
            K.end2 = Q.end2 = v;
        };
        if (cross.size() == 2) {
            W = Len(cross[1] - cross[0]);
            bothEnds(cross[0], cross[1]);
        } else if (cross.size() < 2) {
            K.end1 = A, K.end2 = B;
        } else {
            std::stable_sort(cross.begin(), cross.end(), [&](P u, P v) { return Dot(u, K.dir) < Dot(v, K.dir); });
            const double mid = Dot(Mid(K), K.dir);
            for (std::size_t i = 0; i + 1 < cross.size(); ++i) {
                const double lo = Dot(cross[i], K.dir), hi = Dot(cross[i + 1], K.dir);
                if (rules.MiddleOnACrossingCounts ? lo <= mid && mid <= hi : lo < mid && mid < hi) {
                    W = Len(cross[i + 1] - cross[i]);
                    bothEnds(cross[i], cross[i + 1]);
                    break;
                }
            }
        }
        // A leg an earlier edge already gave is not counted again.
        bool duplicate = false;
        for (std::int32_t l = 1; l < k && !duplicate; ++l) {
            const Edge& D = e[static_cast<std::size_t>(l)];
            if (!(Parallel(K.dir, D.dir, NearDirection) || Opposite(K.dir, D.dir, NearDirection)) || D.partner == pk)
                continue;
            duplicate = Len(K.end1 - D.end1) + Len(K.end2 - D.end2) < SameEnds ||
                        Len(K.end1 - D.end2) + Len(K.end2 - D.end1) < SameEnds;
        }
        if (duplicate) continue;
        if (static_cast<std::size_t>(out.Count) == MostLegs) return Refused(WallLegsStatus::TooManyLegs);
        const WallLeg leg{t, W > L ? W : L, std::fabs(K.dir.y) >= std::fabs(K.dir.x) ? 2 : 1};
        out.Table[static_cast<std::size_t>(++out.Count)] = leg;
        const std::int32_t g = governing[leg.Direction];
        if (g == 0 || leg.Length > out.Table[static_cast<std::size_t>(g)].Length) governing[leg.Direction] = out.Count;
        (leg.Direction == 1 ? out.SumX : out.SumY) += leg.Thickness * leg.Length;
    }
    out.CoreX.resize(o.size());
    out.CoreY.resize(o.size());
    for (std::size_t i = 0; i < o.size(); ++i) out.CoreX[i] = o[i].x, out.CoreY[i] = o[i].y;
    if (mode == 1) return out;
    // 7. The core ratio and the governing legs. A direction without a leg
    // takes the first leg turned through a right angle, written into entry
    // 2; the other direction's governing leg is read before that write, so
    // it stays the leg found even when it is entry 2 itself.
    out.Table[0] = {out.CoreArea, out.GrossArea, 0};
    out.HasRatio = out.GrossArea > 0;
    if (out.HasRatio) out.CoreRatio = rt::RoundEven(out.CoreArea * 10000 / out.GrossArea);
    const WallLeg first = out.Table[1];
    const WallLeg turned{first.Length, first.Thickness, 0};
    WallLeg x{first.Thickness, first.Length, 1}, y = turned;
    if (governing[1] > 0 || governing[2] > 0) {
        x = governing[1] > 0 ? out.Table[static_cast<std::size_t>(governing[1])] : turned;
        y = governing[2] > 0 ? out.Table[static_cast<std::size_t>(governing[2])] : turned;
        if (governing[1] == 0 || governing[2] == 0)
            out.Table[2] = {turned.Thickness, turned.Length, governing[1] > 0 ? 2 : 1};
    }
    out.XThickness = rt::RoundEven(x.Thickness);
    out.XLength = rt::RoundEven(x.Length);
    out.YThickness = rt::RoundEven(y.Thickness);
    out.YLength = rt::RoundEven(y.Length);
    return out;
}

std::string WallLegsRefusalLine(std::int32_t column, const common::WorkPolygonState& w, WallLegsStatus status) {
    std::string what;
    switch (status) {
        case WallLegsStatus::TooManyEdges:
            what = "SECTION OF " + std::to_string(std::max(w.WorkPolygonCount - 1, 0)) + " FACES";
            break;
        case WallLegsStatus::TooManyCrossings: what = "LEG CENTRE LINE OF MORE THAN 20 CROSSINGS"; break;
        case WallLegsStatus::TooManyLegs: what = "SECTION OF MORE THAN 50 WALL LEGS"; break;
        case WallLegsStatus::Found: return {};
    }
    return "COLUMN " + std::to_string(column) + ": " + what + ", WALL LEGS NOT FOUND";
}

}  // namespace engineering
