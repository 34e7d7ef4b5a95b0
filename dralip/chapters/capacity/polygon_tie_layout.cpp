#include "dralip/chapters/capacity/polygon_tie_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/member_bar_lines.h"
#include "model/passes/section_type.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::capacity {

PolygonTieState PolygonTies;

namespace {

constexpr double DegreesPerRadian = 57.29577951308230;

struct Pt {
    double x = 0, y = 0;
};

double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
double Dir(Pt from, Pt to) { return common::VectorAngle(from.x, to.x, from.y, to.y); }
bool Same(Pt a, Pt b) { return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001; }

// The crossing of the line through a-b with the segment c-d: status 0 off
// the segment, 1 or 2 on it; nearEnd 1 or 2 the end of a-b nearer the
// point, 0 when the lines are parallel.
struct Crossing {
    Pt p;
    std::int32_t status = 0, nearEnd = 0;
};
Crossing Cross(Pt a, Pt b, Pt c, Pt d) {
    Crossing x;
    double distance = 0;
    common::SegmentIntersection(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x.p.x, x.p.y, x.status, x.nearEnd, distance, 1);
    return x;
}

// The direction halfway from the direction towards `prev` to the one
// towards `next` (the second raised by a full turn when below the first),
// and the distance along it that sets a point `offset` from both sides.
struct Bisector {
    double direction = 0, distance = 0, deviation = 0;
};
Bisector BisectorAt(Pt prev, Pt p, Pt next, double offset) {
    const double pi = model::Options.Pi;
    const double a1 = Dir(p, prev);
    double a2 = Dir(p, next);
    if (a2 < a1) a2 += 2 * pi;
    Bisector b;
    b.deviation = std::fabs(a1 - (a2 - pi)) * DegreesPerRadian;
    double s = std::sin((a2 - a1) / 2);
    if (std::fabs(s) < 0.1) s = 1;
    b.direction = a1 + (a2 - a1) / 2;
    b.distance = std::fabs(offset / s);
    return b;
}

Pt Along(Pt p, double direction, double distance) {
    return {p.x + distance * std::cos(direction), p.y + distance * std::sin(direction)};
}

// A point turned about the origin, its distance kept.
Pt Turned(Pt p, double angle) {
    if (angle == 0) return p;
    const double r = std::hypot(p.x, p.y);
    const double a = common::VectorAngle(0, p.x, 0, p.y) + angle;
    return {r * std::cos(a), r * std::sin(a)};
}

// Above 0 for points walked counter-clockwise (x to the right, y upwards).
double SignedArea(const std::vector<Pt>& loop) {
    double sum = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Pt a = loop[i], b = loop[(i + 1) % loop.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

class Layout {
public:
    explicit Layout(PolygonTieState& out) : out_(out) {}

    std::int32_t AddPoint(Pt p) {
        if (out_.TiePointCount >= MaxTiePoints) return 0;
        ++out_.TiePointCount;
        out_.TiePointX[out_.TiePointCount] = p.x;
        out_.TiePointY[out_.TiePointCount] = p.y;
        return out_.TiePointCount;
    }
    Pt Point(std::int32_t k) const { return {out_.TiePointX[k], out_.TiePointY[k]}; }
    // The first point within `tolerance` of p, else p added.
    std::int32_t PointNear(Pt p, double tolerance, bool perCoordinate) {
        for (std::int32_t k = 1; k <= out_.TiePointCount; ++k) {
            const Pt q = Point(k);
            if (perCoordinate ? Same(p, q) : Dist(p, q) < tolerance) return k;
        }
        return AddPoint(p);
    }
    void AddSegment(std::int32_t a, std::int32_t b, double inner) {
        if (a == 0 || b == 0 || out_.TieSegmentCount >= MaxTieSegments) return;
        ++out_.TieSegmentCount;
        out_.TieSegmentStart[out_.TieSegmentCount] = a;
        out_.TieSegmentEnd[out_.TieSegmentCount] = b;
        out_.TieSegmentInner[out_.TieSegmentCount] = inner;
    }

private:
    PolygonTieState& out_;
};

}  // namespace

void PolygonTieLayout(std::int32_t member, double angle) {
    const std::int32_t row = std::clamp<std::int32_t>(member, 0, decltype(model::Model.ColumnTable)::Upper);
    const model::ColumnEntry& e = model::Model.ColumnTable[row];
    PolygonTieInputs in;
    in.Cover = model::Options.Value[12][1];
    in.SmallerSize = std::min(e.SizeX, e.SizeY);
    in.SectionType = model::ReadSectionType(member);
    LayOutPolygonTies(in, angle);
}

void LayOutPolygonTies(const PolygonTieInputs& in, double angle) {
    PolygonTieState& out = PolygonTies;
    out = PolygonTieState{};
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t n = std::min<std::int32_t>(w.WorkPolygonCount, 500);
    if (n < 3) return;
    const double pi = model::Options.Pi;

    // 1. The inset of the hoop from the outline.
    const double cover = in.Cover;
    const std::int32_t sectionType = in.SectionType;
    double d = cover - 1.5;
    if (cover > 4 && in.SmallerSize < 25) d = 2.5;
    if (sectionType > 0 && n > 5) d = 1.5;

    // 2. The outline worked on is a copy: the work polygon stays as it was.
    std::vector<Pt> P(static_cast<std::size_t>(n) + 2);
    const auto at = [&P](std::int32_t k) -> Pt& { return P[static_cast<std::size_t>(k)]; };
    for (std::int32_t k = 1; k <= n; ++k) at(k) = {w.WorkPolygonX[k], w.WorkPolygonY[k]};

    // 3. A slot: an edge lying along a non-adjacent edge within 2 cm (the
    // outline running into an opening and back along a seam) is moved onto
    // that edge's line.
    std::int32_t slot = 0, partner = 0;
    double slotLength = 0, slotGap = 0;
    for (std::int32_t j = 1; j <= n - 1; ++j) {
        for (std::int32_t k = 1; k <= n - 1; ++k) {
            if (k >= j - 1 && k <= j + 1) continue;
            const Pt a = at(j), b = at(j + 1);
            const double L = Dist(a, b);
            const auto near = [&](Pt p) {
                return Dist(p, a) + Dist(p, b) < L + 2 && common::PointLineDistance(a.x, a.y, b.x, b.y, p.x, p.y) < 2;
            };
            if (!near(at(k)) || !near(at(k + 1))) continue;
            const Pt enteringFrom = at(k == 1 ? n - 1 : k - 1);
            const Pt leavingTo = at(k + 1 == n ? 2 : k + 2);
            const Crossing first = Cross(a, b, enteringFrom, at(k));
            const Crossing second = Cross(a, b, at(k + 1), leavingTo);
            if (first.nearEnd != 0) at(k) = first.p;
            if (second.nearEnd != 0) at(k + 1) = second.p;
            slot = k;
            partner = j;
            slotLength = Dist(at(k), at(k + 1));
            slotGap = Dist(at(k), at(j + 1));
        }
    }

    // 4. The working point count: a narrow slot of a section with a type
    // drops the opening's contour.
    std::int32_t F = n;
    if (slot != 0 && slotLength < 11 && sectionType > 0) F = slot;
    at(F) = at(1);

    // 5. The perimeter hoop: each vertex moved along its bisector so that it
    // lies d from both its edges. The bisector points into a section walked
    // clockwise; an outline walked the other way round gets its hoop inside
    // too.
    std::vector<Pt> outline(P.begin() + 1, P.begin() + F);
    const double inward = SignedArea(outline) > 0 ? -1 : 1;
    std::vector<Pt> T(static_cast<std::size_t>(F) + 1);
    std::vector<double> deviation(static_cast<std::size_t>(F) + 1, 0);
    std::vector<char> straight(static_cast<std::size_t>(F) + 1, 0);
    const auto tv = [&T](std::int32_t k) -> Pt& { return T[static_cast<std::size_t>(k)]; };
    const auto cyc = [F](std::int32_t k) { return k < 1 ? k + F - 1 : k > F - 1 ? k - (F - 1) : k; };
    for (std::int32_t j = 1; j <= F - 1; ++j) {
        const Pt prev = at(j == 1 ? F - 1 : j - 1), p = at(j), next = at(j + 1);
        const Bisector b = BisectorAt(prev, p, next, d);
        deviation[static_cast<std::size_t>(j)] = b.deviation;
        if (std::fabs(Dist(prev, p) - Dist(p, next)) < 2 && (b.deviation < 20 || b.deviation > 340))
            straight[static_cast<std::size_t>(j)] = 1;
        tv(j) = Along(p, b.direction, inward * b.distance);
    }
    tv(F) = tv(1);
    deviation[static_cast<std::size_t>(F)] = deviation[1];
    out.TieOutlineCount = F;
    for (std::int32_t k = 1; k <= F; ++k) {
        out.TieOutlineX[k] = static_cast<float>(tv(k).x);
        out.TieOutlineY[k] = static_cast<float>(tv(k).y);
    }

    // 6. Each hoop edge runs on to the nearest hoop edge whose outline edge
    // its line meets, at either end. An edge that meets none keeps its own
    // hoop corners.
    std::vector<Pt> S(T.begin(), T.end() - 1), E(static_cast<std::size_t>(F));
    for (std::int32_t j = 1; j <= F - 1; ++j) E[static_cast<std::size_t>(j)] = tv(j + 1);
    for (std::int32_t j = 1; j <= F - 1; ++j) {
        if (j == slot) continue;
        const Pt a = tv(j), b = tv(j + 1);
        double bestStart = 1000, bestEnd = 1000;
        for (std::int32_t l = 1; l <= F - 1; ++l) {
            if (l == j || l == slot) continue;
            Crossing x = Cross(a, b, at(l), l == partner ? at(slot + 1) : at(l + 1));
            if (l == partner && x.status == 0 && slotGap > 0.01) x = Cross(a, b, at(partner + 1), at(slot));
            if (x.status < 1) continue;
            const Crossing onHoop = Cross(a, b, tv(l), tv(l + 1));
            if (onHoop.nearEnd == 0) continue;
            if (x.nearEnd == 1) {
                const double delta = Dist(onHoop.p, a);
                if (delta < bestStart) {
                    bestStart = delta;
                    S[static_cast<std::size_t>(j)] = onHoop.p;
                }
            } else {
                const double delta = Dist(onHoop.p, b);
                if (delta < bestEnd) {
                    bestEnd = delta;
                    E[static_cast<std::size_t>(j)] = onHoop.p;
                }
            }
        }
    }
    const std::vector<Pt> foundStart = S, foundEnd = E;

    // 7. No extension where it does not pay: a nearly straight run whose
    // edge would reach farther on both sides than it is long keeps its
    // corners.
    for (std::int32_t j = 1; j <= F - 1; ++j) {
        if (j == slot) continue;
        if (deviation[static_cast<std::size_t>(j)] >= 45 || deviation[static_cast<std::size_t>(j + 1)] >= 45) continue;
        const double L = Dist(tv(j), tv(j + 1));
        if (Dist(S[static_cast<std::size_t>(j)], tv(j)) > L && Dist(E[static_cast<std::size_t>(j)], tv(j + 1)) > L)
            for (const std::int32_t v : {j - 1, j, j + 1}) straight[static_cast<std::size_t>(cyc(v))] = 1;
    }
    for (std::int32_t j = 1; j <= F - 1; ++j) {
        if (straight[static_cast<std::size_t>(j)]) S[static_cast<std::size_t>(j)] = tv(j);
        if (straight[static_cast<std::size_t>(cyc(j + 1))]) E[static_cast<std::size_t>(j)] = tv(j + 1);
    }

    // 8. The hoop's segments, none twice (in either direction), and their
    // end points, each once.
    Layout layout(out);
    std::vector<std::int32_t> kept;
    for (std::int32_t j = 1; j <= F - 1; ++j) {
        if (j == slot) continue;
        const Pt s = S[static_cast<std::size_t>(j)], f = E[static_cast<std::size_t>(j)];
        bool twice = false;
        for (const std::int32_t q : kept) {
            const Pt sq = S[static_cast<std::size_t>(q)], fq = E[static_cast<std::size_t>(q)];
            twice = twice || (Same(s, sq) && Same(f, fq)) || (Same(s, fq) && Same(f, sq));
        }
        if (!twice) kept.push_back(j);
    }
    for (const std::int32_t j : kept) {
        const std::int32_t a = layout.PointNear(S[static_cast<std::size_t>(j)], 0, true);
        const std::int32_t b = layout.PointNear(E[static_cast<std::size_t>(j)], 0, true);
        layout.AddSegment(a, b, 0);
    }

    // 9. The inner ties from the bar lines.
    const MemberBarState& bars = MemberBars;
    const std::int32_t lines = std::min<std::int32_t>(bars.BarLineCount, MaxTieSegments);
    std::vector<char> used(static_cast<std::size_t>(lines) + 1, 0);
    const auto start = [](std::int32_t g) { return Pt{MemberBars.BarLines[g].AX, MemberBars.BarLines[g].AY}; };
    const auto end = [](std::int32_t g) { return Pt{MemberBars.BarLines[g].BX, MemberBars.BarLines[g].BY}; };
    const auto link = [](std::int32_t g) { return g >= 1 ? MemberBars.BarLines[g].Group : 0; };
    const auto hoopVertex = [&](std::int32_t k, Pt& corner) {
        if (k >= 1 && k <= F) corner = tv(k);
    };
    // The corner that joins the hoop by hundreds digit h and number k; the
    // group's start corner and end corner.
    const auto join = [&](std::int32_t h, std::int32_t k, Pt& first, Pt& second) {
        const std::int32_t edge = k == 1 ? F - 1 : k - 1;
        const bool hasEdge = edge >= 1 && edge <= F - 1;
        switch (h) {
            case 1: hoopVertex(k, second); break;
            case 2: hoopVertex(k < 2 ? F - 1 : k - 1, first); break;
            case 3:
                if (hasEdge) second = foundEnd[static_cast<std::size_t>(edge)];
                break;
            case 4:
                if (hasEdge) first = foundStart[static_cast<std::size_t>(edge)];
                break;
            default: break;
        }
    };
    for (std::int32_t f = 1; f <= lines; ++f) {
        const BarLine& lf = bars.BarLines[f];
        const std::int32_t h = lf.Code / 100, k = lf.Code - 100 * h;
        if (lf.Group != 0 || h != 1 || link(f - 1) != 0) {
            // A closed tie around two opposite lines of one link code.
            if (used[static_cast<std::size_t>(f)] || lf.Code < 101 || lf.Group < 1) continue;
            const double df = Dir(start(f), end(f));
            std::int32_t g = 0;
            for (std::int32_t c = f + 1; c <= lines && g == 0; ++c) {
                const BarLine& lc = bars.BarLines[c];
                if (used[static_cast<std::size_t>(c)] || lc.Group != lf.Group || lc.Code == lf.Code) continue;
                if (std::fabs(std::fabs(df - Dir(start(c), end(c))) - pi) <= 0.01) g = c;
            }
            if (g == 0) continue;
            used[static_cast<std::size_t>(f)] = used[static_cast<std::size_t>(g)] = 1;
            const std::vector<Pt> loop = {start(f), end(f), start(g), end(g)};
            // Away from the bars: against the bisector for a loop walked
            // clockwise, along it for one walked the other way round.
            const double away = SignedArea(loop) > 0 ? 1 : -1;
            std::vector<Pt> C(4);
            for (std::size_t q = 0; q < 4; ++q) {
                const Bisector b = BisectorAt(loop[(q + 3) % 4], loop[q], loop[(q + 1) % 4], 1.5);
                C[q] = Turned(Along(loop[q], b.direction, away * b.distance), angle);
            }
            const BarLine& lg = bars.BarLines[g];
            const std::int32_t hg = lg.Code / 100, kg = lg.Code - 100 * hg;
            join(h, k, C[0], C[1]);
            join(hg, kg, C[2], C[3]);
            std::int32_t id[4];
            for (std::size_t q = 0; q < 4; ++q) id[q] = layout.PointNear(C[q], 2, false);
            for (std::size_t q = 0; q < 4; ++q) layout.AddSegment(id[q], id[(q + 1) % 4], 1);
        } else {
            // A U-tie from this line to the line two edges on, hooked at both
            // ends and closed along the hoop between them.
            const std::int32_t partnerCode = 200 + (k + 2 > F - 1 ? k + 3 - F : k + 2);
            std::int32_t g = 0;
            for (std::int32_t c = f + 1; c <= lines && g == 0; ++c)
                if (bars.BarLines[c].Group == 0 && link(c - 1) == 0 && bars.BarLines[c].Code == partnerCode) g = c;
            if (g == 0 || k < 1 || k + 1 > F) continue;
            const Pt s = Turned(start(f), angle), t = Turned(end(g), angle);
            const double theta = Dir(s, t);
            const std::int32_t hookA = layout.AddPoint(Along(s, theta + 3.93, 1.5));
            const std::int32_t hookB = layout.AddPoint(Along(t, theta + 5.5, 1.5));
            const std::int32_t cornerA = layout.AddPoint(tv(k));
            const std::int32_t cornerB = layout.AddPoint(tv(k + 1));
            layout.AddSegment(hookA, cornerA, 1);
            layout.AddSegment(hookB, cornerB, 1);
            layout.AddSegment(cornerA, cornerB, 1);
        }
    }
    // 10. The work polygon was only read.
}

}  // namespace dralip::capacity
