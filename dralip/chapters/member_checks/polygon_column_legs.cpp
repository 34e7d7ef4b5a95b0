#include "dralip/chapters/member_checks/polygon_column_legs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "platform/rt/convert.h"

namespace dralip::member_checks {

namespace {

using common::Vec2;

constexpr int MostEdges = 100, MostCrossings = 20, MostLegs = 50;
constexpr double LegLimit = 50;           // cm: thicker pairs are no legs
constexpr double SameDirection = 0.01, NearDirection = 0.2, SameEnds = 10;

struct Edge {
    Vec2 a, b, dir;
    double length = 0;
    std::int32_t partner = 0;
    double thickness = 0;
    Vec2 legA, legB;  // the ends of the leg's centre line
};

double Norm(double x, double y) { return std::sqrt(x * x + y * y); }

bool Opposite(const Vec2& u, const Vec2& v, double tol) {
    return Norm(u.x + v.x, u.y + v.y) < tol && std::fabs(Norm(u.x - v.x, u.y - v.y) - 2) < tol;
}
bool Parallel(const Vec2& u, const Vec2& v, double tol) {
    return Norm(u.x - v.x, u.y - v.y) < tol && std::fabs(Norm(u.x + v.x, u.y + v.y) - 2) < tol;
}

Vec2 Mid(const Edge& e) { return {(e.a.x + e.b.x) / 2, (e.a.y + e.b.y) / 2}; }

double Distance(const Vec2& p, const Vec2& q) { return Norm(p.x - q.x, p.y - q.y); }

double ShoelaceArea(const std::vector<Vec2>& p) {
    double s = 0;
    for (std::size_t j = 1; j + 1 < p.size(); ++j) s += double(p[j].x) * p[j + 1].y - double(p[j + 1].x) * p[j].y;
    return std::fabs(s / 2);
}

}  // namespace

PolygonLegs PolygonColumnLegs(double b, double h, double c, int mode) {
    PolygonLegs out;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const int n = w.WorkPolygonCount;
    if (n < 3) return out;
    // 1. The points 0..n, point 0 being point n − 1; the preset first leg.
    std::vector<Vec2> p(static_cast<std::size_t>(n) + 1), o(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) p[static_cast<std::size_t>(j)] = {w.WorkPolygonX[j], w.WorkPolygonY[j]};
    p[0] = p[static_cast<std::size_t>(n - 1)];
    out.Legs[1] = {static_cast<float>(std::min(b, h)), static_cast<float>(std::max(b, h)), 0};
    // 2. The outline moved by the cover along each vertex's bisector.
    const double twoPi = 8 * std::atan(1.0);
    for (int j = 1; j <= n - 1; ++j) {
        const Vec2& q = p[static_cast<std::size_t>(j)];
        const Vec2& prev = p[static_cast<std::size_t>(j - 1)];
        const Vec2& next = p[static_cast<std::size_t>(j + 1)];
        const double a1 = common::VectorAngle(q.x, prev.x, q.y, prev.y);
        double a2 = common::VectorAngle(q.x, next.x, q.y, next.y);
        if (a2 < a1) a2 += twoPi;
        const double theta = a1 + (a2 - a1) / 2;
        double s = std::sin((a2 - a1) / 2);
        if (std::fabs(s) < 0.1) s = 1;
        const double m = std::fabs(c / s);
        o[static_cast<std::size_t>(j)] = {static_cast<float>(q.x + m * std::cos(theta)), static_cast<float>(q.y + m * std::sin(theta))};
    }
    o[static_cast<std::size_t>(n)] = o[1];
    o[0] = o[static_cast<std::size_t>(n - 1)];
    // 3. Edges and areas.
    const int edges = std::min(n - 1, MostEdges);
    std::vector<Edge> e(static_cast<std::size_t>(edges) + 1);
    for (int j = 1; j <= edges; ++j) {
        Edge& g = e[static_cast<std::size_t>(j)];
        g.a = p[static_cast<std::size_t>(j)];
        g.b = p[static_cast<std::size_t>(j + 1)];
        g.length = Distance(g.a, g.b);
        g.dir = g.length > 0 ? Vec2{static_cast<float>((g.b.x - g.a.x) / g.length), static_cast<float>((g.b.y - g.a.y) / g.length)} : Vec2{};
        g.legA = g.a;
        g.legB = g.b;
    }
    const double gross = ShoelaceArea(p), core = ShoelaceArea(o);
    // 4. Partners: the nearest opposite edge whose middle projects on the other.
    for (int k = 1; k <= edges; ++k) {
        Edge& K = e[static_cast<std::size_t>(k)];
        double best = 1000;
        for (int j = 1; j <= edges; ++j) {
            if (j == k) continue;
            const Edge& E = e[static_cast<std::size_t>(j)];
            if (!Opposite(K.dir, E.dir, SameDirection)) continue;
            Vec2 foot, normal;
            std::int32_t on = 0;
            double d = common::PointLineFoot2D(K.a, K.b, Mid(E), foot, normal, 0, on);
            if (on != 1) {
                d = common::PointLineFoot2D(E.a, E.b, Mid(K), foot, normal, 0, on);
                if (on != 1) continue;
            }
            if (d < best) {
                best = d;
                K.partner = j;
                K.thickness = rt::RoundEven(d);
            }
        }
    }
    // 5. Clean-up of one-sided pairs.
    for (int k = 1; k <= edges; ++k) {
        Edge& K = e[static_cast<std::size_t>(k)];
        if (K.partner <= 0) continue;
        Edge& P = e[static_cast<std::size_t>(K.partner)];
        if (P.partner > 0 && P.partner != k && K.thickness > LegLimit && K.thickness > P.thickness) {
            K.partner = 0;
            K.thickness = 0;
            continue;
        }
        if (P.partner == 0 && P.thickness == 0) {
            P.partner = k;
            P.thickness = K.thickness;
        }
    }
    // 6. Legs.
    struct Best {
        int entry = 0;
        double length = -1;
    } best[3];
    for (int k = 1; k <= edges; ++k) {
        Edge& K = e[static_cast<std::size_t>(k)];
        if (K.partner <= 0 || K.thickness >= LegLimit) continue;
        Edge& P = e[static_cast<std::size_t>(K.partner)];
        const Vec2 nrm = common::Vec2Perp(K.dir);
        const double t = K.thickness / 2;
        const Vec2 A{static_cast<float>(P.a.x + t * nrm.x), static_cast<float>(P.a.y + t * nrm.y)};
        const Vec2 B{static_cast<float>(P.b.x + t * nrm.x), static_cast<float>(P.b.y + t * nrm.y)};
        const double L = std::max(K.length, P.length);
        double W = 0;
        if (P.partner == k && k < K.partner) {
            std::vector<Vec2> cross;
            for (int j = 1; j <= edges && static_cast<int>(cross.size()) < MostCrossings; ++j) {
                if (j == k || j == K.partner) continue;
                const Edge& E = e[static_cast<std::size_t>(j)];
                double X = 0, Y = 0;
                std::int32_t onEdge = 0;
                common::SegmentCrossPoint(A.x, A.y, B.x, B.y, E.a.x, E.a.y, E.b.x, E.b.y, X, Y, onEdge);
                if (onEdge == 1) cross.push_back({static_cast<float>(X), static_cast<float>(Y)});
            }
            // Fewer than two crossings: the leg ends at A and B on the centre line.
            Vec2 end1 = A, end2 = B;
            if (cross.size() == 2) {
                W = Distance(cross[0], cross[1]);
                end1 = cross[0], end2 = cross[1];
            } else if (cross.size() >= 3) {
                const auto along = [&](const Vec2& q) { return double(q.x) * K.dir.x + double(q.y) * K.dir.y; };
                std::sort(cross.begin(), cross.end(), [&](const Vec2& u, const Vec2& v) { return along(u) < along(v); });
                const double mk = along(Mid(K));
                for (std::size_t i = 0; i + 1 < cross.size(); ++i)
                    if (along(cross[i]) <= mk && mk <= along(cross[i + 1])) {
                        W = Distance(cross[i], cross[i + 1]);
                        end1 = cross[i], end2 = cross[i + 1];
                        break;
                    }
            }
            K.legA = P.legA = end1;
            K.legB = P.legB = end2;
        }
        // c. A leg an earlier edge already gave is not counted again.
        bool duplicate = false;
        for (int l = 1; l < k && !duplicate; ++l) {
            const Edge& D = e[static_cast<std::size_t>(l)];
            if (!(Parallel(K.dir, D.dir, NearDirection) || Opposite(K.dir, D.dir, NearDirection)) || D.partner == K.partner) continue;
            duplicate = Distance(K.legA, D.legA) + Distance(K.legB, D.legB) < SameEnds ||
                        Distance(K.legA, D.legB) + Distance(K.legB, D.legA) < SameEnds;
        }
        if (duplicate || out.Count >= MostLegs) continue;
        // d. The leg.
        const double length = W > L ? W : L;
        const std::int16_t dirCode = std::fabs(K.dir.y) >= std::fabs(K.dir.x) ? 2 : 1;
        out.Legs[static_cast<std::size_t>(++out.Count)] = {static_cast<float>(K.thickness), static_cast<float>(length), dirCode};
        if (length > best[dirCode].length) best[dirCode] = {out.Count, length};
        (dirCode == 1 ? out.AreaX : out.AreaY) += static_cast<float>(K.thickness * length);
    }
    if (mode == 1) return out;
    // 7. The core ratio and the governing legs.
    out.Legs[0] = {static_cast<float>(core), static_cast<float>(gross), 0};
    if (gross > 0) out.CoreRatio = static_cast<std::int16_t>(rt::RoundEven(core * 10000 / gross));
    const WallLeg first = out.Legs[1];
    WallLeg x{first.Thickness, first.Length, 1}, y{first.Length, first.Thickness, 2};
    if (best[1].entry > 0 && best[2].entry > 0) {
        x = out.Legs[static_cast<std::size_t>(best[1].entry)];
        y = out.Legs[static_cast<std::size_t>(best[2].entry)];
    } else if (best[1].entry > 0 || best[2].entry > 0) {
        out.Legs[2] = {first.Length, first.Thickness, static_cast<std::int16_t>(best[1].entry > 0 ? 2 : 1)};
        x = best[1].entry > 0 ? out.Legs[static_cast<std::size_t>(best[1].entry)] : out.Legs[2];
        y = best[2].entry > 0 ? out.Legs[static_cast<std::size_t>(best[2].entry)] : out.Legs[2];
    }
    out.XThickness = static_cast<std::int16_t>(rt::RoundEven(x.Thickness));
    out.XLength = static_cast<std::int16_t>(rt::RoundEven(x.Length));
    out.YThickness = static_cast<std::int16_t>(rt::RoundEven(y.Thickness));
    out.YLength = static_cast<std::int16_t>(rt::RoundEven(y.Length));
    return out;
}

}  // namespace dralip::member_checks
