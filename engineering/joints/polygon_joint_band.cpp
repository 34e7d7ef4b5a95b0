/*
 * Measures how wide a beam is where it meets a polygon outline and how far it runs through it. The
 * points are first counted against the band, and the work ends there when none lies outside. One
 * loop over the sides then gathers both the best side and each line's nearest and farthest
 * crossing. The best side sets a first width, which the outer crossings may only widen, so that
 * step must come second. Positions are in metres and widths in cm, hence the factors 100 and 200.
 */
#include "engineering/joints/polygon_joint_band.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"

namespace engineering {

namespace {

double Dist(JointPoint a, JointPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
double LineDistance(JointPoint a, JointPoint b, JointPoint x) {
    return common::PointLineDistance(a.x, a.y, b.x, b.y, x.x, x.y);
}
// The callee takes both x values first, then both y values.
double Direction(JointPoint a, JointPoint b) { return common::VectorSideDirection(a.x, b.x, a.y, b.y); }

}  // namespace

PolygonBand PolygonBandOf(const PolygonBandInput& in) {
    PolygonBand r;
    const std::vector<JointPoint>& pt = in.Outline;
    if (pt.size() < 2) return r;
    // Leaving out the repeated closing point keeps pt[i + 1] valid for the last side.
    const std::size_t n = pt.size() - 1;
    const double band = Dist(in.NearFirst, in.NearSecond);
    // Between parallel edge lines the two distances add up to the band width; a point e outside
    // adds 2e, so the tolerance is half a millimetre.
    for (std::size_t i = 0; i < n; ++i)
        if (LineDistance(in.NearFirst, in.FarFirst, pt[i]) + LineDistance(in.NearSecond, in.FarSecond, pt[i]) >
            band + 0.001)
            ++r.Outside;
    if (r.Outside == 0) return r;

    // u along the beam from the near point, n across it from the first edge
    // line to the second; the band spans [a1, a2] in n.
    const double len = Dist(in.Near, in.Far);
    if (len <= 0) return r;
    const double ux = (in.Far.x - in.Near.x) / len, uy = (in.Far.y - in.Near.y) / len;
    double nx = -uy, ny = ux;
    const auto N = [&](JointPoint p) { return p.x * nx + p.y * ny; };
    // N reads nx and ny by reference, so every later call uses the turned normal and a1 <= a2
    // holds.
    if (N(in.NearSecond) < N(in.NearFirst)) nx = -nx, ny = -ny;
    const double a1 = N(in.NearFirst), a2 = N(in.NearSecond);
    const auto along = [&](JointPoint p) { return (p.x - in.Near.x) * ux + (p.y - in.Near.y) * uy; };
    // The five lines, 0 on the first edge line, 2 the centre, 4 the second.
    std::array<JointPoint, 5> ln, lf, nearest, farthest;
    std::array<double, 5> dNear, dFar;
    for (int k = 0; k < 5; ++k) {
        ln[k] = {in.NearFirst.x + k / 4.0 * (in.NearSecond.x - in.NearFirst.x),
                 in.NearFirst.y + k / 4.0 * (in.NearSecond.y - in.NearFirst.y)};
        lf[k] = {in.FarFirst.x + k / 4.0 * (in.FarSecond.x - in.FarFirst.x),
                 in.FarFirst.y + k / 4.0 * (in.FarSecond.y - in.FarFirst.y)};
        // These start values mark a line without a crossing; the chord pass tests for them.
        dNear[k] = 1e30;
        dFar[k] = -1e30;
    }
    const double beamDir = Direction(in.Near, in.Far);
    double q = 0, L = 0, best = 0, lo = 0, hi = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const JointPoint p = pt[i], s = pt[i + 1];
        if (common::AngleDiff90(Direction(p, s), beamDir) < 1) continue;
        const double p1 = std::min(N(p), N(s)), p2 = std::max(N(p), N(s));
        double sum = 0;
        int count = 0;
        for (int k = 0; k < 5; ++k) {
            double X = 1e30, Y = 0;
            float g = -1, h = -1;
            common::SegmentCrossPointEx(ln[k].x, ln[k].y, lf[k].x, lf[k].y, p.x, p.y, s.x, s.y, X, Y, g, h);
            // X still at its start value means that no crossing was found.
            if (X > 1e29 || g < 0 || h < 0) continue;
            const JointPoint c{X, Y};
            const double t = N(c);
            if (t < p1 - 0.1 || t > p2 + 0.1) continue;
            const double d = along(c);
            sum += d;
            ++count;
            if (d < dNear[k]) dNear[k] = d, nearest[k] = c;
            if (d > dFar[k]) dFar[k] = d, farthest[k] = c;
            L = std::max(L, 100 * Dist(p, s));
            if (k == 2) q = std::max(q, 100 * std::min(static_cast<double>(g), static_cast<double>(h)));
        }
        if (count == 0) continue;
        // The score is mean distance times covered width: 0.3 m over 40 cm (12) beats 0.2 m over
        // 40 cm (8). A side beyond the band has a negative cover and cannot win.
        const double m = std::fabs(sum) / count, cover = 100 * (std::min(a2, p2) - std::max(a1, p1));
        if (m * cover > best) {
            best = m * cover;
            lo = std::max(a1, p1);
            hi = std::min(a2, p2);
        }
    }
    double w = in.BeamWidth;
    if (best > 0) {
        // (t - lo) + (hi - t) halved: t, the line nearest the centre, drops out.
        r.SideFound = true;
        r.B1 = r.B2 = (hi - lo) / 2;
        w = 200 * r.B1;
        if (2 * q > w) {
            w = 2 * q;
            r.B1 = r.B2 = w / 200;
        }
        // For a 50 cm beam and w 40: a longest crossed side of 60 gives 50, one of 45 leaves 40,
        // one of 30 gives 30.
        if (w < in.BeamWidth) {
            if (L >= in.BeamWidth) w = in.BeamWidth;
            else if (w > L) w = L;
            r.B1 = r.B2 = w / 200;
        }
    }
    // The chords of the lines that crossed a side.
    int i1 = -1, i2 = -1, crossed = 0, shortest = -1;
    std::array<double, 5> chord{};
    double mean = 0;
    for (int k = 0; k < 5; ++k) {
        if (dNear[k] > 1e29) continue;
        if (i1 < 0) i1 = k;
        i2 = k;
        chord[k] = Dist(nearest[k], farthest[k]);
        mean += chord[k];
        ++crossed;
        if (chord[k] > 0.1 && (shortest < 0 || chord[k] < chord[shortest])) shortest = k;
    }
    if (i1 >= 0) {
        // This can set B1 and B2 even when no side was found.
        const double half = std::fabs(N(farthest[i2]) - N(farthest[i1])) / 2;
        if (half > r.B1) {
            r.B1 = r.B2 = half;
            w = 200 * half;
        }
        mean /= crossed;
        if (i2 > i1) {
            double pairs = 0;
            // A trapezoid mean gives the end lines half weight: chords 0.4, 0.5, 0.5, 0.5, 0.4
            // give 0.475 against a plain 0.46.
            for (int k = i1; k < i2; ++k) pairs += (chord[k] + chord[k + 1]) / 2;
            mean = std::max(mean, pairs / (i2 - i1));
        }
    }
    r.Width = w;
    if (shortest >= 0) {
        r.ChordFound = true;
        r.Chord = std::max(std::fabs(along(farthest[shortest]) - along(nearest[shortest])), mean);
    }
    return r;
}

}  // namespace engineering
