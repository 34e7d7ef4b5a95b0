/*
 * Picks the layout by slope kind and turns a slab's corners and levels into nosing lines. Both
 * layouts choose a riser count n, allocate n + 1 lines, interpolate the ends of each line between
 * two edges, and set Count last. Giving up early therefore leaves Count at 0, which callers read
 * as no lines. A curved stair returns before the band geometry that the two-flight corner stair
 * needs.
 */
#include "engineering/geometry/stair_nosings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"

namespace engineering {

namespace {

// Target riser height in metres. The straight flight rounds rise / 0.17 to the nearest count, the
// corner stair cuts it off: a 3.00 m rise gives 17.65, so 18 risers straight but 17 around a
// corner.
constexpr double kRiser = 0.17;

struct Pt {
    double x = 0, y = 0;
};

double Dist(const Pt& a, const Pt& b) { return common::Hypot(a.x - b.x, a.y - b.y); }

void Set(StairNosing& l, int j, const Pt& a, const Pt& b) {
    l.X1[j] = static_cast<float>(a.x);
    l.Y1[j] = static_cast<float>(a.y);
    l.X2[j] = static_cast<float>(b.x);
    l.Y2[j] = static_cast<float>(b.y);
}

// The crossing is narrowed to single precision before it is stored; p keeps its old value when the
// lines do not cross.
bool Crossing(const common::LineValue& a, const common::LineValue& b, Pt& p) {
    double x = 0, y = 0;
    if (!common::CrossLines(a, b, x, y)) return false;
    p = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

void StraightFlight(const StairNosingRules& rules, const StairNosingSlab& s, StairNosingResult& out) {
    const double z1 = s.StoreyLevel + s.FirstLevel / 100.0, z2 = s.StoreyLevel + s.SecondLevel / 100.0;
    // The side at the second level and the opposite side at the first:
    // kind 1 P1, P2 at the second; 2 P3, P4; 3 P1, P4; 4 P2, P3.
    const bool acrossB = s.Slope <= 2;
    const bool p1High = s.Slope == 1 || s.Slope == 3;
    const double startLevel = p1High ? z2 : z1, endLevel = p1High ? z1 : z2;
    const Pt p1{s.X[1], s.Y[1]}, p2{s.X[2], s.Y[2]}, p3{s.X[3], s.Y[3]}, p4{s.X[4], s.Y[4]};
    // Lines advance from r1a to r1b on one edge and from r2a to r2b on the other, so both edges
    // must run the same way: P1 to P4 with P2 to P3, or P1 to P2 with P4 to P3.
    const Pt r1a = p1, r1b = acrossB ? p4 : p2, r2a = acrossB ? p2 : p4, r2b = p3;
    const double l1 = Dist(r1a, r1b), l2 = Dist(r2a, r2b);
    const int n = static_cast<int>(std::nearbyint(std::abs(s.FirstLevel - s.SecondLevel) / 100.0 / kRiser));
    // Rejecting n below 1 here also protects the divisions by n that follow.
    if (n < 1 || n > 150 || static_cast<float>(l1) * static_cast<float>(l2) == 0) return;
    // The two edges' treads are added, not averaged, so the limit is twice the mean tread. With 18
    // risers and edges of 2.40 m the sum is 0.267, which fails a limit of 0.27.
    const bool shortTreads = rules.SinglePrecision
                                 ? static_cast<float>(static_cast<float>(l1) / n + static_cast<float>(l2) / n) <
                                       static_cast<float>(rules.MinTread)
                                 : l1 / n + l2 / n < rules.MinTread;
    if (shortTreads) return;
    const int up = endLevel > startLevel ? 1 : 0;
    out.Lines.assign(static_cast<std::size_t>(n) + 1, StairNosing{});
    for (int w = 0; w <= n; ++w) {
        StairNosing& l = out.Lines[static_cast<std::size_t>(w)];
        const double f = static_cast<double>(w) / n;
        Set(l, 0, {r1a.x + (r1b.x - r1a.x) * f, r1a.y + (r1b.y - r1a.y) * f},
            {r2a.x + (r2b.x - r2a.x) * f, r2a.y + (r2b.y - r2a.y) * f});
        l.Level = static_cast<float>(startLevel + (endLevel - startLevel) * (w + up) / n);
    }
    out.Count = n;
}

void CornerStair(const StairNosingRules& rules, const StairNosingSlab& s, StairNosingResult& out) {
    const int c = s.Slope - 4;
    // Integer division drops the flag digit: 1202 is a width of 1.20 m with the curved flag. A
    // width of 0 becomes 1 m.
    double w = (s.WidthFlags / 10) / 100.0;
    if (w == 0) w = 1.0;
    const std::int32_t digit = s.WidthFlags - 10 * (s.WidthFlags / 10);
    const bool reverse = (digit & 1) != 0, curved = (digit & 2) != 0;
    double za = s.StoreyLevel + s.FirstLevel / 100.0, zb = s.StoreyLevel + s.SecondLevel / 100.0;
    if (reverse) std::swap(za, zb);
    out.CornerBefore = za;
    out.CornerAfter = zb;
    const double diff = rules.SinglePrecision
                            ? std::fabs(static_cast<float>(static_cast<float>(za) - static_cast<float>(zb)))
                            : std::fabs(za - zb);
    // At least two risers, so each half of a two-flight stair has one even when the levels are
    // equal.
    int n = std::max(2, static_cast<int>(diff / kRiser));
    if (n > 150) {
        if (!rules.ClipCornerRisers) return;
        n = 150;
    }
    // Shifts both ends by one riser so that line k carries the level of the tread after it; a
    // reversed stair keeps its levels unshifted.
    if (!reverse) {
        const double step = (za - zb) / n;
        za += step;
        zb += step;
    }
    auto corner = [&](int k) {
        // Wraps past P4: for c = 2, corner(5) is P1.
        const int i = (k - 1) % 4 + 1;
        return Pt{s.X[i], s.Y[i]};
    };
    // A the corner turned around, C the opposite one; the stair climbs from
    // B along the C side to D.
    const Pt A = corner(c), B = corner(c + 1), C = corner(c + 2), D = corner(c + 3);
    auto toward = [](const Pt& from, const Pt& to, double d) {
        const double l = Dist(from, to);
        // Sides of 0.1 m or less use their midpoint, which avoids dividing by a length near zero.
        if (l > 0.1) return Pt{from.x + (to.x - from.x) * d / l, from.y + (to.y - from.y) * d / l};
        return Pt{(from.x + to.x) / 2, (from.y + to.y) / 2};
    };
    const Pt E = toward(B, A, w), F = toward(D, A, w);
    out.Lines.assign(static_cast<std::size_t>(n) + 1, StairNosing{});
    auto level = [&](int k) { return static_cast<float>(zb + (za - zb) * k / n); };

    if (curved) {
        const double rO = Dist(A, B), rI = Dist(A, E);
        const double theta0 = common::VectorAngle(A.x, B.x, A.y, B.y);
        // The two axes through A and the two through C, by corner.
        const std::int32_t left = s.Left, right = s.Right, top = s.Top, bottom = s.Bottom;
        const std::int32_t axes[5][4] = {{0, 0, 0, 0},
                                         {top, left, bottom, right},
                                         {right, top, left, bottom},
                                         {bottom, right, top, left},
                                         {left, bottom, right, top}};
        const std::int32_t* ax = axes[c];
        const common::AxisPoint a = common::AxisCrossing(ax[0], ax[1]), o = common::AxisCrossing(ax[2], ax[3]);
        common::LineValue diagonal;
        if (!common::LineThroughPoints(diagonal, a.x, a.y, o.x, o.y)) {
            out.Lines.clear();
            return;
        }
        // The angles from the diagonal to each axis through A add up to the full turn, in degrees;
        // dTheta is one riser's part in radians. A 90 degree turn in 18 risers gives 5 degrees, or
        // 0.087.
        const double sweep = common::AngleBetweenLines(diagonal, common::AxisLine(ax[1])) +
                             common::AngleBetweenLines(common::AxisLine(ax[0]), diagonal);
        const double dTheta = sweep / n / (180 / std::numbers::pi);
        for (int k = 0; k <= n; ++k) {
            StairNosing& l = out.Lines[static_cast<std::size_t>(k)];
            l.LastPoint = 3;
            l.Level = level(k);
            // Points stand at 0, 1/4, 1/2 and 3/4 of the riser's turn; the tread's far end is the
            // next line's point 0.
            for (int j = 0; j <= 3; ++j) {
                const double phi = theta0 + k * dTheta + j * dTheta / 4;
                Set(l, j, {A.x + rO * std::cos(phi), A.y + rO * std::sin(phi)},
                    {A.x + rI * std::cos(phi), A.y + rI * std::sin(phi)});
            }
        }
        out.Count = n;
        return;
    }

    // G: the inner corner of the band of width w along B-C and C-D, where
    // the lines through B, C and D, C moved w towards A cross.
    common::LineValue bc, dc;
    Pt G;
    if (!common::LineThroughPoints(bc, B.x, B.y, C.x, C.y) || !common::LineThroughPoints(dc, D.x, D.y, C.x, C.y)) {
        out.Lines.clear();
        return;
    }
    // The sign of the shift depends on which side of the edge A lies, compared in y for a YFamily
    // line and in x otherwise.
    auto towardsA = [&](const common::LineValue& l, const Pt& p) {
        return common::ParallelLine(l, (l.YFamily ? p.y < A.y : p.x < A.x) ? w : -w);
    };
    if (!Crossing(towardsA(bc, B), towardsA(dc, D), G)) {
        out.Lines.clear();
        return;
    }
    const double half = n / 2.0, rest = n - half;
    Set(out.Lines[0], 0, B, E);
    out.Lines[0].Level = level(0);
    int i = 1;
    for (; i <= half; ++i) {
        StairNosing& l = out.Lines[static_cast<std::size_t>(i)];
        const double f = i / half;
        Set(l, 0, {B.x + (C.x - B.x) * f, B.y + (C.y - B.y) * f}, {E.x + (G.x - E.x) * f, E.y + (G.y - E.y) * f});
        l.Level = level(i);
    }
    // Corner C then falls inside the tread that starts at line i - 1, so that line gets C-G as a
    // second point and its tread bends there. With an even n, line n / 2 already lies on C-G.
    if (half != std::floor(half) && i > 1) {
        StairNosing& l = out.Lines[static_cast<std::size_t>(i - 1)];
        l.LastPoint = 1;
        Set(l, 1, C, G);
    }
    for (; i <= n; ++i) {
        StairNosing& l = out.Lines[static_cast<std::size_t>(i)];
        const double f = (i - half) / rest;
        Set(l, 0, {C.x + (D.x - C.x) * f, C.y + (D.y - C.y) * f}, {G.x + (F.x - G.x) * f, G.y + (F.y - G.y) * f});
        l.Level = level(i);
    }
    out.Count = n;
}

}  // namespace

// Slope kinds outside 1 to 8 give an empty result. CornerBefore and CornerAfter can be set even
// when Count is 0.
StairNosingResult StairNosings(const StairNosingRules& rules, const StairNosingSlab& slab) {
    StairNosingResult out;
    if (slab.Slope >= 1 && slab.Slope <= 4)
        StraightFlight(rules, slab, out);
    else if (slab.Slope >= 5 && slab.Slope <= 8)
        CornerStair(rules, slab, out);
    if (out.Count == 0) out.Lines.clear();
    return out;
}

}  // namespace engineering
