/*
 * Splices a beam's stub into a closed outline whose points count from 1 and whose last point
 * repeats the first. The beam's sides are put in centimetres about the column point and matched to
 * the outline edges they cross, which splits the outline into two parts. One part is kept and
 * joined to the stub's corners, and points lying close together are thinned out. New points gather
 * in a separate list, so the outline is overwritten only once the result is known to fit.
 */
#include "engineering/punching/beam_stub_outline.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/geometry/line_foot.h"
#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"

namespace engineering {

namespace {

constexpr std::size_t MaxPoints = 100;

struct P {
    double x = 0, y = 0;
};
double Dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }
std::size_t I(std::int32_t i) { return static_cast<std::size_t>(i); }

// The crossing of the lines through a-b and c-d with its status against the
// segments (2 on both, 1 on the second only, 0 off the second) and the
// distance to the nearer end of the first; `fallback` when none.
struct Cross {
    P at;
    std::int32_t status = 0;
    double nearDistance = 0;
};
Cross Crossing(P a, P b, P c, P d, P fallback) {
    Cross r;
    r.at = fallback;
    std::int32_t nearEnd = 0;
    common::SegmentIntersection(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, r.at.x, r.at.y, r.status, nearEnd, r.nearDistance, 1);
    return r;
}

P Foot(P a, P b, P p) {
    common::ProjectPointOnLine(a.x, a.y, b.x, b.y, p.x, p.y);
    return p;
}

struct NewPoint {
    P p;
    double t = 0, flag = 0;
};

}  // namespace

// Leaves the corners, the column point and StartsHere at their defaults for the caller to fill in.
BeamStubInput BeamStubOf(const model::BeamEntry& e) {
    BeamStubInput in;
    in.Height = e.Depth;
    in.WallPanel = e.V15 != 0;
    if (e.V16 != 0) {
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        double rise = e.V16 / 1000.0;
        if (e.LineAxis < 2000) rise = -rise;
        in.Curved = true;
        in.ChordAngle = common::VectorAngle(x1, x2, y1, y2);
        in.ChordLength = common::Hypot(x2 - x1, y2 - y1);
        in.Turn = common::ArcMiddleTurn(x1, y1, x2, y2, rise);
    }
    return in;
}

BeamStubResult AddBeamStubToOutline(PunchingOutline& o, const BeamStubInput& in, const BeamStubRules& rules,
                                    BeamStubInput* turned) {
    const std::int32_t n = o.Count;
    if (n < 3) return BeamStubResult::Unchanged;
    // The ends at the column and far from it, in cm about the column point.
    P A{in.Ax, in.Ay}, B{in.Bx, in.By}, C{in.Cx, in.Cy}, D{in.Dx, in.Dy};
    P N1, N2, F1, F2;
    if (in.StartsHere) {
        if (in.Curved) {
            const double u = in.ChordAngle + in.Turn;
            C = {A.x + in.ChordLength * std::cos(u), A.y + in.ChordLength * std::sin(u)};
            D = {B.x + in.ChordLength * std::cos(u), B.y + in.ChordLength * std::sin(u)};
        }
        N1 = A, N2 = B, F1 = C, F2 = D;
    } else {
        if (in.Curved) {
            // Seen from the far end the chord runs backwards and the turn is mirrored, so the beam
            // bends to the same side as from its start: with chord angle 0 and turn 0.1 both ends
            // head towards positive y.
            const double u = in.ChordAngle - rules.Pi - in.Turn;
            A = {C.x + in.ChordLength * std::cos(u), C.y + in.ChordLength * std::sin(u)};
            B = {D.x + in.ChordLength * std::cos(u), D.y + in.ChordLength * std::sin(u)};
        }
        N1 = C, N2 = D, F1 = A, F2 = B;
    }
    for (P* q : {&N1, &N2, &F1, &F2}) {
        q->x = static_cast<float>(q->x);  // the record holds single precision
        q->y = static_cast<float>(q->y);
    }
    // Filled before the later exits, so it is set even for NoLength or an uncrossed outline; only
    // an outline under 3 points leaves it untouched. The corners go back from near and far to the
    // record's order.
    if (turned) {
        *turned = in;
        const P& a = in.StartsHere ? N1 : F1;
        const P& b = in.StartsHere ? N2 : F2;
        const P& c = in.StartsHere ? F1 : N1;
        const P& d = in.StartsHere ? F2 : N2;
        turned->Ax = a.x, turned->Ay = a.y, turned->Bx = b.x, turned->By = b.y;
        turned->Cx = c.x, turned->Cy = c.y, turned->Dx = d.x, turned->Dy = d.y;
    }
    for (P* q : {&N1, &N2, &F1, &F2}) *q = {(q->x - in.ColumnX) * 100, (q->y - in.ColumnY) * 100};
    const P M0{(N1.x + N2.x) / 2, (N1.y + N2.y) / 2}, M1{(F1.x + F2.x) / 2, (F1.y + F2.y) / 2};
    const double Lc = Dist(M0, M1);
    // Has to come before the stub end is placed, which divides by Lc.
    if (Lc == 0) return BeamStubResult::NoLength;
    const double a = common::VectorAngle(N1.x, F1.x, N1.y, F1.y) * rules.DegreesPerRadian;
    const auto pt = [&](std::int32_t i) { return P{o.X[I(i)], o.Y[I(i)]}; };
    // The outline edges each side of the beam crosses nearest its column end.
    std::vector<std::array<double, 3>> Dt(I(n) + 1);
    std::array<double, 3> best{0, 10000, 10000};
    std::array<std::int32_t, 3> s{0, 0, 0};
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const P p = pt(i), q = pt(i + 1);
        const double b = common::VectorAngle(p.x, q.x, p.y, q.y) * rules.DegreesPerRadian;
        const double g = common::AngleDiff90(a, b);
        for (int k = 1; k <= 2; ++k) {
            const P Nk = k == 1 ? N1 : N2, Fk = k == 1 ? F1 : F2;
            // An edge within 3 degrees of the beam's direction is not tested for a crossing; it
            // only gets a distance, from the near corner to its first point.
            if (g > 3) {
                Dt[I(i)][I(k)] = Dist(Nk, Foot(p, q, Nk));
                const Cross c = Crossing(Nk, Fk, p, q, Nk);
                if (c.status > 0 && c.nearDistance < best[I(k)]) best[I(k)] = c.nearDistance, s[I(k)] = i;
            } else {
                Dt[I(i)][I(k)] = Dist(Nk, p);
            }
        }
    }
    if (s[1] == 0 && s[2] == 0) return BeamStubResult::Unchanged;
    std::vector<double> X(o.X.begin(), o.X.end()), Y(o.Y.begin(), o.Y.end());  // the outline as it may be moved
    // One side only: the other side's line is taken to the same edge.
    if (s[1] == 0 || s[2] == 0) {
        const int found = s[1] > 0 ? 1 : 2, other = 3 - found;
        const std::int32_t e = s[I(found)];
        P& No = other == 1 ? N1 : N2;
        const P Fo = other == 1 ? F1 : F2;
        const P p = pt(e), q = pt(e + 1);
        const Cross c = Crossing(No, Fo, p, q, No);
        s[I(other)] = e;
        if (c.status == 0) {
            No = c.at;
        } else {
            const std::int32_t j = Dist(c.at, p) > Dist(c.at, q) ? e + 1 : e;
            X[I(j)] = c.at.x, Y[I(j)] = c.at.y;
            // The outline stays closed: point n repeats point 1.
            const std::int32_t twin = j == 1 ? n : j == n ? 1 : 0;
            if (twin != 0) X[I(twin)] = c.at.x, Y[I(twin)] = c.at.y;
        }
    }
    const auto at = [&](std::int32_t i) { return P{X[I(i)], Y[I(i)]}; };
    // The edge now comes first and the beam side second, so status 0 here means the crossing lies
    // off the beam side, and 2 still means on both.
    Cross c1 = Crossing(at(s[1]), at(s[1] + 1), N1, F1, N1);
    Cross c2 = Crossing(at(s[2]), at(s[2] + 1), N2, F2, N2);
    double Ls = 2 * in.Height;
    // Height 60 gives a stub of 120 on a 500 cm centre line, but 100 on a 200 cm one.
    if (Ls > Lc / 2 || in.WallPanel) Ls = Lc / 2;
    std::int32_t s1 = s[1], s2 = s[2];
    const auto exchange = [&] {
        std::swap(s1, s2), std::swap(N1, N2), std::swap(F1, F2), std::swap(c1, c2);
    };
    // Points are added in outline order, so side 1 must be the one met first. Dt needs no
    // exchange, as only the sum over both sides is read.
    if (s1 > s2) exchange();
    bool outerPart = true;
    if (s1 == s2) {
        if (Dist(N1, at(s1)) > Dist(N2, at(s1))) exchange();
    } else {
        double outer = 0, inner = 0;
        for (std::int32_t j = 1; j <= n - 1; ++j) {
            // Edges s1 to s2 form the inner part. The part holding the edge with the largest
            // summed distance from the two near corners is kept; a tie keeps the inner.
            const double v = Dt[I(j)][1] + Dt[I(j)][2];
            if (j >= s1 && j <= s2) inner = std::max(inner, v);
            else outer = std::max(outer, v);
        }
        outerPart = outer > inner;
    }
    const std::vector<double>& T = o.Thickness;
    double t1 = T[I(s1)], t2 = T[I(s2)];
    // A crossed edge of thickness 0 borrows from its neighbour, wrapping round: with n = 5, edge 4
    // looks to edge 1 here, and edge 1 to edge 4 for t2.
    if (t1 == 0) t1 = T[I(s1 + 1 > n - 1 ? 1 : s1 + 1)];
    if (t2 == 0) t2 = T[I(s2 - 1 < 1 ? n - 1 : s2 - 1)];
    const P G{M0.x + (M1.x - M0.x) * Ls / Lc, M0.y + (M1.y - M0.y) * Ls / Lc};
    P E1, E2;
    if (outerPart) {
        E1 = Foot(N1, F1, G);
        // Taken from E1 rather than G, so the stub's end face stands square to side 2.
        E2 = Foot(N2, F2, E1);
    } else {
        E2 = Foot(N2, F2, G);
        E1 = Foot(N1, F1, E2);
    }
    std::vector<NewPoint> list;
    const auto old = [&](std::int32_t i) {
        list.push_back({at(i), T[I(i)], static_cast<double>(o.BeamSideFlag[I(i)])});
    };
    if (outerPart) {
        for (std::int32_t i = 1; i <= s1; ++i) old(i);
        if (c1.status == 2) {
            list.push_back({c1.at, t1, 0});
        } else {
            // Without a crossing on both segments the near corner goes in too, and the crossing
            // only when more than 1 cm from it, which avoids a tiny edge.
            if (Dist(N1, c1.at) > 1) list.push_back({c1.at, t1, 0});
            list.push_back({N1, t1, 0});
        }
        list.push_back({E1, 0, 1});
        list.push_back({E2, 0, 1});
        if (c2.status == 2) {
            list.push_back({c2.at, t2, 0});
        } else {
            list.push_back({N2, t2, 0});
            if (Dist(N2, c2.at) > 1) list.push_back({c2.at, t2, 0});
        }
        for (std::int32_t i = s2 + 1; i <= n; ++i) {
            // When the last edge is cut, the closing point is left out if the stub already ends
            // within 2 cm of it.
            if (i == n && s1 + 1 >= n && Dist(list.back().p, at(n)) < 2) continue;
            old(i);
        }
    } else {
        // The kept points end at s2, so the path meets side 2 first and rounds the stub from E2 to
        // E1 before closing on its own first point.
        for (std::int32_t i = s1 + 1; i <= s2; ++i) old(i);
        if (c2.status == 0 && Dist(N2, c2.at) > 0.5) list.push_back({c2.at, t2, 0});
        list.push_back({N2, t2, 0});
        list.push_back({E2, 0, 1});
        list.push_back({E1, 0, 1});
        list.push_back({N1, t1, 0});
        if (c1.status == 0 && Dist(N1, c1.at) > 0.5) list.push_back({c1.at, t1, 0});
        const NewPoint first = list.front();
        list.push_back(rules.CloseWithOldFirstPoint ? NewPoint{first.p, T[1], static_cast<double>(o.BeamSideFlag[1])} : first);
    }
    // Points 2 or less before the next are dropped, except the last two.
    std::vector<NewPoint> kept;
    const std::size_t m = list.size();
    for (std::size_t p = 0; p < m; ++p) {
        // Each point is measured against its successor in the full list, dropped or not, so a run
        // of close points leaves just its last.
        if (p + 2 < m && Dist(list[p].p, list[p + 1].p) <= 2) continue;
        kept.push_back(list[p]);
    }
    if (kept.size() > MaxPoints) return BeamStubResult::TooManyPoints;
    const auto count = static_cast<std::int32_t>(kept.size());
    // The arrays never shrink, and they keep a spare slot past the last point, as index 0 is
    // unused.
    const std::size_t room = std::max(o.X.size(), I(count) + 2);
    o.Count = count;
    // T refers to o.Thickness, so everything read from the old outline must be in the list before
    // this wipe.
    for (auto* v : {&o.X, &o.Y, &o.Thickness}) v->assign(room, 0);
    for (auto* v : {&o.VertexMark, &o.EdgeMark, &o.BeamSideFlag}) v->assign(room, 0);
    for (std::int32_t i = 1; i <= count; ++i) {
        const NewPoint& q = kept[I(i - 1)];
        o.X[I(i)] = static_cast<float>(q.p.x), o.Y[I(i)] = static_cast<float>(q.p.y);
        o.Thickness[I(i)] = q.t;
        o.BeamSideFlag[I(i)] = static_cast<std::int32_t>(std::nearbyint(q.flag));
    }
    return BeamStubResult::Cut;
}

}  // namespace engineering
