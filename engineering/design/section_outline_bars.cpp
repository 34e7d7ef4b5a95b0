/*
 * Moves bars laid out on a rectangle to matching places on a curved or irregular outline.
 * CarryBarsOntoOutline insets the rectangle, shifts and turns the outline into the same axes,
 * insets that too, and pairs the corners of both. Each bar found on a rectangle edge then becomes
 * a fraction of that edge, which PointAlongPath turns back into a point on the inset outline. The
 * single-precision switch runs through every geometric step except the walk along the path, whose
 * result is rounded afterwards.
 */
#include "engineering/design/section_outline_bars.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/axis_geometry.h"

namespace engineering {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DegPerRad = 57.2957795130823;

// The double branch gives an angle from 0 up to 2 pi. VectorAngle takes both x values before both
// y values.
double Angle(OutlinePoint from, OutlinePoint to, bool single) {
    if (single) return common::VectorAngle(from.x, to.x, from.y, to.y);
    double a = std::atan2(to.y - from.y, to.x - from.x);
    if (a < 0) a += 2 * Pi;
    return a;
}

double Length(OutlinePoint a, OutlinePoint b, bool single) {
    return single ? common::Hypot(a.x - b.x, a.y - b.y) : std::hypot(a.x - b.x, a.y - b.y);
}

// Rounds through float and back, so later steps see the coordinates as a single-precision table
// would hold them.
OutlinePoint Stored(OutlinePoint p, bool single) {
    return single ? OutlinePoint{static_cast<float>(p.x), static_cast<float>(p.y)} : p;
}

// p turned about the origin by phi.
OutlinePoint Turn(OutlinePoint p, double phi, bool single) {
    // Both branches turn by the same angle, but the single one goes through polar form, so their
    // last digits can differ.
    if (!single) return {p.x * std::cos(phi) - p.y * std::sin(phi), p.x * std::sin(phi) + p.y * std::cos(phi)};
    const double a = common::VectorAngle(0, p.x, 0, p.y) + phi, r = std::sqrt(p.x * p.x + p.y * p.y);
    return Stored({r * std::cos(a), r * std::sin(a)}, true);
}

}  // namespace

OutlinePoint InsetPoint(OutlinePoint prev, OutlinePoint p, OutlinePoint next, double cover,
                        const OutlineBarRules& rules) {
    const bool single = rules.SinglePrecision;
    const double a1 = Angle(p, prev, single);
    double a2 = Angle(p, next, single);
    // Makes the sweep from the side to prev round to the side to next anticlockwise, which puts
    // the bisector inside a clockwise outline. With the points in anticlockwise order the same
    // bisector points outward.
    if (a2 < a1) a2 += 2 * Pi;
    const double half = (a2 - a1) / 2, dir = a1 + half;
    double s = std::fabs(std::sin(half));
    if (single ? static_cast<float>(s) < 0.1f : s < 0.1) s = 1;
    // Dividing by the sine leaves the point at distance cover from both sides. At a square corner
    // with cover 3, s is 0.7071 and the move is 4.243 along the bisector, or 3 in x and 3 in y.
    // The 0.1 limit above keeps a very sharp corner from being thrown far away.
    return Stored({p.x + cover / s * std::cos(dir), p.y + cover / s * std::sin(dir)}, single);
}

OutlinePoint PointAlongPath(const std::vector<OutlinePoint>& path, std::int32_t from, std::int32_t to, double t) {
    const std::int32_t count = static_cast<std::int32_t>(path.size());
    // A range that does not fit the path gives the origin, so callers have to check the numbers
    // first.
    if (from < 1 || to > count || to <= from) return {};
    auto at = [&](std::int32_t k) { return path[static_cast<std::size_t>(k - 1)]; };
    double total = 0;
    for (std::int32_t k = from + 1; k <= to; ++k) total += std::hypot(at(k).x - at(k - 1).x, at(k).y - at(k - 1).y);
    const double want = t * total;
    double run = 0;
    for (std::int32_t k = from + 1; k <= to; ++k) {
        const OutlinePoint a = at(k - 1), b = at(k);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // The first segment that reaches the wanted length holds the point. With segments of 3 and
        // 5 and t = 0.5, want is 4, the first falls short and the second gives u = (4 - 3) / 5 =
        // 0.2.
        if (run + len >= want) {
            if (len <= 0) return a;
            const double u = (want - run) / len;
            return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
        }
        run += len;
    }
    return at(to);
}

OutlineBarResult CarryBarsOntoOutline(const OutlineBarInput& in, std::vector<OutlinePoint>& bars,
                                      const OutlineBarRules& rules) {
    const bool single = rules.SinglePrecision;
    const double cover = in.Cover;
    OutlineBarResult r;
    auto insetFour = [&](const std::array<OutlinePoint, 4>& c) {
        std::array<OutlinePoint, 4> out;
        for (std::size_t i = 0; i < 4; ++i) out[i] = InsetPoint(c[(i + 3) % 4], c[i], c[(i + 1) % 4], cover, rules);
        return out;
    };
    const std::array<OutlinePoint, 4> plain = insetFour(in.Rectangle);

    // The outline in the section's axes: about the centre of its base
    // rectangle, which a column set off its node does not have at the node,
    // and turned back when the position has an angle or the section was laid
    // out turned.
    OutlinePoint centre;
    for (const OutlinePoint& c : in.Corners) centre.x += c.x / 4.0, centre.y += c.y / 4.0;
    // An angle that rounds to 0 degrees is ignored unless there is a quarter turn, in which case
    // the unrounded angle is added to it.
    const bool turn = std::nearbyint(in.Angle) != 0 || in.QuarterTurn;
    const double phi = (in.QuarterTurn ? Pi / 2 : 0) + in.Angle / DegPerRad;
    auto place = [&](OutlinePoint p) {
        // The shift has to come before the turn, because Turn works about the origin.
        p = Stored({p.x - centre.x, p.y - centre.y}, single);
        return turn ? Turn(p, phi, single) : p;
    };
    r.Outline.reserve(in.Outline.size());
    for (const OutlinePoint& p : in.Outline) r.Outline.push_back(place(p));
    std::array<OutlinePoint, 4> corners;
    for (std::size_t k = 0; k < 4; ++k) corners[k] = place(in.Corners[k]);
    r.CornerPoints = in.CornerPoints;

    // Clockwise like the outline; each corner keeps its outline point.
    double signedSum = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const OutlinePoint a = corners[k], b = corners[(k + 1) % 4];
        signedSum += a.x * b.y - b.x * a.y;
    }
    // A positive sum means anticlockwise corners. Swapping the outer and inner pairs reverses the
    // order, and it has to happen before the inset, which depends on the direction.
    if (signedSum > 0) {
        std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
        std::swap(r.CornerPoints[0], r.CornerPoints[3]), std::swap(r.CornerPoints[1], r.CornerPoints[2]);
    }
    r.OutlineCorners = insetFour(corners);

    // The cover path: every outline point moved in by the cover.
    const std::int32_t n = static_cast<std::int32_t>(r.Outline.size());
    const std::int32_t m = n - 1;  // distinct points
    for (std::int32_t j = 0; j < m; ++j) {
        // The neighbours skip the repeated closing point; otherwise the first point would have a
        // side of zero length.
        const OutlinePoint prev = r.Outline[static_cast<std::size_t>(j == 0 ? m - 1 : j - 1)];
        const OutlinePoint next = r.Outline[static_cast<std::size_t>(j == m - 1 ? 0 : j + 1)];
        r.CoverPath.push_back(InsetPoint(prev, r.Outline[static_cast<std::size_t>(j)], next, cover, rules));
    }
    // Closing the path gives it as many points as the outline, so the same 1-based numbers serve
    // for both.
    if (!r.CoverPath.empty()) r.CoverPath.push_back(r.CoverPath.front());

    // Each outline corner takes the nearest bar-line corner of the rectangle.
    for (std::size_t k = 0; k < 4; ++k) {
        // A corner with no bar-line corner nearer than 1000 keeps the one with its own index.
        double best = 1000;
        r.PlainCorners[k] = plain[k];
        for (std::size_t j = 0; j < 4; ++j) {
            const double d = Length(r.OutlineCorners[k], plain[j], single);
            if (d < best) best = d, r.PlainCorners[k] = plain[j];
        }
    }
    for (OutlinePoint& bar : bars) {
        for (std::size_t l = 0; l < 4; ++l) {
            const OutlinePoint a = r.PlainCorners[l], b = r.PlainCorners[(l + 1) % 4];
            // The first edge that accepts the bar settles it, so a corner bar accepted by two
            // edges goes to the earlier one. OnEdge has to be set whenever there are bars.
            if (!rules.OnEdge(bar, a, b)) continue;
            std::int32_t from, to;
            // The first three edges run between successive corner numbers. The fourth is taken as
            // a single outline segment: the one ending at corner 0 or, when corner 0 is point 1 or
            // unset, the one starting at corner 3.
            if (l < 3) {
                from = r.CornerPoints[l], to = r.CornerPoints[l + 1];
            } else if (r.CornerPoints[0] >= 2) {
                from = r.CornerPoints[0] - 1, to = r.CornerPoints[0];
            } else {
                from = r.CornerPoints[3], to = r.CornerPoints[3] + 1;
            }
            const double edge = Length(a, b, single);
            // A bar 30 along an edge of 120 gets t = 0.25; an edge without length gives 0 rather
            // than a division by zero.
            const double t = edge > 0 ? std::clamp(Length(bar, a, single) / edge, 0.0, 1.0) : 0.0;
            // An edge whose corners have no outline points (an outline
            // without arcs) keeps its bars.
            if (to > from && from >= 1 && to <= n) bar = Stored(PointAlongPath(r.CoverPath, from, to, t), single);
            break;
        }
    }
    return r;
}

}  // namespace engineering
