#include "dralip/chapters/joints/polygon_beam_faces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/vec_types.h"
#include "common/helpers/vectors.h"
#include "platform/rt/convert.h"

namespace dralip::joints {

namespace {

struct Pt {
    double x = 0, y = 0;
};

double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
common::Vec2 V(Pt p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }
float Dot(common::Vec2 a, Pt b) { return common::Vec2Dot(a, V(b)); }

double Direction(Pt a, Pt b) {
    common::VectorAngle(a.x, b.x, a.y, b.y);
    return common::Axes.LastDirectionDeg;
}

// The distance of x from the line a-b, and x moved to the foot of the
// perpendicular.
double PointLineFoot(Pt a, Pt b, Pt& x) {
    Pt foot;
    if (a.x == b.x) {
        foot = {b.x, x.y};
    } else if (a.y == b.y) {
        foot = {x.x, b.y};
    } else {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = ((x.x - a.x) * dx + (x.y - a.y) * dy) / (dx * dx + dy * dy);
        foot = {a.x + t * dx, a.y + t * dy};
    }
    const double d = Dist(x, foot);
    x = foot;
    return d;
}

double PointLineDistance(Pt a, Pt b, Pt x) { return common::PointLineDistance(a.x, a.y, b.x, b.y, x.x, x.y); }

// The crossing of the line a-b with the segment p-q and the on-segment flag
// (c unchanged and false for near-parallel lines).
bool SegmentCross(Pt a, Pt b, Pt p, Pt q, Pt& c) {
    std::int32_t on = 0;
    common::SegmentCrossPoint(a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, c.x, c.y, on);
    return on == 1;
}

// The crossing of the line a-b with the segment p-q and its distances g, h
// from p and q, both negative off the segment; near-parallel lines leave
// the three as they were.
void LineSegmentCrossing(Pt a, Pt b, Pt p, Pt q, Pt& c, double& g, double& h) {
    float fg = static_cast<float>(g), fh = static_cast<float>(h);
    common::SegmentCrossPointEx(a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, c.x, c.y, fg, fh);
    g = fg;
    h = fh;
}

// Half the shoelace sum of the closed list, as cm².
double ShoelaceArea(const std::vector<Pt>& pts) {
    double s = 0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) s += pts[i].x * pts[i + 1].y - pts[i + 1].x * pts[i].y;
    return std::fabs(s / 2) * 10000.1;
}

// The spread (cm) of the points across a line along the beam 1000 m to the
// side of their mean point.
double SpreadAcross(const std::vector<Pt>& pts, double theta) {
    if (pts.empty()) return 0;
    Pt G;
    for (const Pt& p : pts) G.x += p.x, G.y += p.y;
    G.x /= static_cast<double>(pts.size());
    G.y /= static_cast<double>(pts.size());
    const double psi = theta + 3.14159265358979 / 2;
    const Pt a{G.x + 1000 * std::cos(psi), G.y + 1000 * std::sin(psi)};
    const Pt b{a.x + std::cos(theta), a.y + std::sin(theta)};
    double lo = 10000, hi = 0;
    for (const Pt& p : pts) {
        const double d = PointLineDistance(a, b, p);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return 100 * (hi - lo);
}

}  // namespace

void PolygonBeamFaces(JointColumn& c, const BeamLine& line, double beamWidth, std::int32_t beamAxis, FaceResult& r) {
    const std::size_t n = c.outlineX.size() >= 2 ? c.outlineX.size() - 1 : 0;
    std::vector<Pt> pt(n + 2);  // 1-based, point n + 1 the first again
    for (std::size_t i = 1; n > 0 && i <= n + 1; ++i) pt[i] = {c.outlineX[i - 1], c.outlineY[i - 1]};
    const Pt J{line.Jx, line.Jy}, F{line.Fx, line.Fy};
    const Pt NL{line.NLx, line.NLy}, FL{line.FLx, line.FLy}, NR{line.NRx, line.NRy}, FR{line.FRx, line.FRy};
    const double bw = beamWidth / 100, hw = bw / 2;
    double& fd1 = r.faceDistance1;
    double& fd2 = r.faceDistance2;
    double& width = r.width;

    // The outline measure: the column's width across the beam from its
    // outline, its depth from its area.
    const auto outlineMeasure = [&] {
        std::vector<Pt> points(pt.begin() + 1, pt.begin() + static_cast<std::ptrdiff_t>(n) + 1);
        ColumnWidthAcross = SpreadAcross(points, line.theta);
        if (ColumnWidthAcross == 0 && n > 0) {
            const auto [xl, xh] = std::minmax_element(c.outlineX.begin(), c.outlineX.end());
            const auto [yl, yh] = std::minmax_element(c.outlineY.begin(), c.outlineY.end());
            ColumnWidthAcross = beamAxis >= 2000 ? 100 * (*yh - *yl) : 100 * (*xh - *xl);
        }
        // A column without width gives no depth rather than a division by 0.
        MeasuredDepth = ColumnWidthAcross != 0 ? c.outlineArea / ColumnWidthAcross : 0;
        fd1 = fd2 = hw;
        width = 100 * bw;
    };
    if (n == 0) {
        outlineMeasure();
        return;
    }

    // 1: which outline points lie inside the beam strip; the last side's end
    // takes the mark of point 1.
    std::vector<char> inside(n + 2, 0);
    int outside = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        Pt A = pt[i], B = pt[i];
        const double a = PointLineFoot(NL, FL, A), b = PointLineFoot(NR, FR, B);
        inside[i] = Dist(A, B) + 0.001 >= a + b;
        if (!inside[i]) ++outside;
    }
    inside[n + 1] = inside[1];
    // 2: the strip takes the outline whole.
    if (outside == 0) {
        outlineMeasure();
        return;
    }

    // 3: the five lines along the beam, 0 the left face, 2 the beam line, 4 the right face.
    std::array<Pt, 5> nearEnd, farEnd, Pmin, Pmax, C;
    std::array<double, 5> mk, Mk, g, h;
    for (int k = 0; k < 5; ++k) {
        nearEnd[k] = {NL.x + k / 4.0 * (NR.x - NL.x), NL.y + k / 4.0 * (NR.y - NL.y)};
        farEnd[k] = {FL.x + k / 4.0 * (FR.x - FL.x), FL.y + k / 4.0 * (FR.y - FL.y)};
        mk[k] = 1000;
        Mk[k] = -1000;
        g[k] = h[k] = 0;
    }
    // 4: the frame: u from the far end back towards the joint, n from the left face to the right.
    const double phiF = Direction(NL, FL);
    const common::Vec2 u = common::Vec2UnitDirection(V(NL), V(FL));
    common::Vec2 nv = common::Vec2Perp(u);
    float a = Dot(nv, NL), b = Dot(nv, NR);
    if (b < a) {
        nv = {-nv.x, -nv.y};
        a = -a;
        b = -b;
    }
    const float s0 = Dot(u, J);
    float best = 0;
    double Lmax = 0, G = 0;
    const auto counts = [&](std::size_t i, double limit) { return common::AngleDiff90(Direction(pt[i], pt[i + 1]), phiF) >= limit; };

    // 5: pass A, the side that spans the strip best.
    for (std::size_t i = 1; i <= n; ++i) {
        if (!counts(i, 1)) continue;
        const Pt p = pt[i], q = pt[i + 1];
        float lo = Dot(nv, p), hi = Dot(nv, q);
        if (hi < lo) std::swap(lo, hi);
        const double clo = std::max(a, lo), chi = std::min(b, hi);
        double sum = 0;
        int count = 0;
        for (int k = 0; k < 5; ++k) {
            // A line that finds no crossing on this side does not hit it.
            g[k] = h[k] = -1;
            LineSegmentCrossing(nearEnd[k], farEnd[k], p, q, C[k], g[k], h[k]);
            if (g[k] + h[k] < 0) continue;
            const double d = s0 - Dot(u, C[k]);
            sum += d;
            ++count;
            Lmax = std::max(Lmax, 100 * Dist(p, q));
            if (k == 2) G = std::max(G, 100 * std::min(g[2], h[2]));
            if (d < mk[k]) mk[k] = d, Pmin[k] = C[k];
            if (d > Mk[k]) Mk[k] = d, Pmax[k] = C[k];
        }
        if (count == 0) continue;
        const double mean = std::fabs(sum) / count, v = 100 * (chi - clo);
        const auto product = static_cast<float>(mean * v);
        if (!(product > best)) continue;
        best = product;
        fd1 = fd2 = (chi - clo) / 2;
        width = 200 * fd1;
        if (2 * G > width) {
            width = 2 * G;
            fd1 = fd2 = width / 200;
        }
        if (width < beamWidth) {
            if (Lmax >= beamWidth) width = beamWidth;
            else if (width > Lmax) width = Lmax;
            fd1 = fd2 = width / 200;
        }
    }

    // 6: the chord lines: those that crossed the outline.
    int first = -1, last = -1, chord = -1;
    std::array<double, 5> ck{};
    double smallest = 1000, mean = 0;
    int crossed = 0;
    for (int k = 0; k < 5; ++k) {
        if (!(mk[k] < 1000 && Mk[k] > -1000)) continue;
        if (first < 0) first = k;
        last = k;
        ck[k] = static_cast<float>(Dist(Pmin[k], Pmax[k]));
        mean += ck[k];
        ++crossed;
        if (ck[k] > 0.1 && ck[k] < smallest) {
            smallest = ck[k];
            chord = k;
        }
    }
    if (first >= 0) {
        mean /= crossed;
        const double half = std::fabs(Dot(nv, Pmax[last]) - Dot(nv, Pmax[first])) / 2;
        if (half > fd1) {
            fd1 = half;
            width = 200 * half;
        }
        if (last > first) {
            double pairs = 0;
            for (int i = first; i < last; ++i) pairs += (ck[i] + ck[i + 1]) / 2;
            pairs /= last - first;
            if (pairs > mean) mean = pairs;
        }
    }
    // 7: the depth along the beam on the chord line.
    if (chord >= 0) {
        double depth = std::fabs(Dot(u, Pmin[chord]) - Dot(u, Pmax[chord]));
        if (depth < mean) depth = mean;
        r.D = MeasuredDepth = rt::RoundEven(depth * 1000) / 10;
        ColumnWidthAcross = width;
        return;
    }

    // 8: pass B, the entry face nearest the beam's far end.
    int bestLine = 1;
    double smallestMean = 1000;
    width = 0;
    Pt E;
    for (std::size_t i = 1; i <= n; ++i) {
        if (!counts(i, 1)) continue;
        const Pt p = pt[i], q = pt[i + 1];
        std::array<bool, 5> hit{};
        int count = 0;
        double sum = 0;
        for (int k = 0; k < 5; ++k) {
            g[k] = h[k] = 0;
            LineSegmentCrossing(nearEnd[k], farEnd[k], p, q, C[k], g[k], h[k]);
            hit[k] = g[k] + h[k] > 0;
            if (!hit[k]) continue;
            ++count;
            sum += Dist(farEnd[k], C[k]);
        }
        if (count == 0 || sum / count > smallestMean) continue;
        smallestMean = sum / count;
        if (hit[0] && hit[4]) {
            fd1 = PointLineDistance(nearEnd[2], farEnd[2], p);
            fd2 = PointLineDistance(nearEnd[2], farEnd[2], q);
            width = 200 * std::min(fd1, fd2);
            bestLine = 2;
        } else {
            int from = 0, to = 0;
            for (int k = 1; k < 5 && from == 0; ++k)
                if (hit[k]) from = k;
            if (from != 0)
                for (int k = 0; k < 5; ++k)
                    if (hit[k]) to = k;
            fd1 = fd2 = (PointLineDistance(nearEnd[from], farEnd[from], p) + PointLineDistance(nearEnd[to], farEnd[to], q)) / 2;
            width = 200 * fd1;
            bestLine = from >= 3 || to < 2 ? static_cast<int>(rt::RoundEven((from + to) / 2.0)) : 2;
        }
        E = C[bestLine];
    }
    // 9: pass C, the back face farthest along the best line.
    double farthest = 0;
    Pt K;
    for (std::size_t i = 1; i <= n; ++i) {
        if (common::AngleDiff90(Direction(pt[i], pt[i + 1]), phiF) <= 1) continue;
        Pt x;
        if (!SegmentCross(nearEnd[bestLine], farEnd[bestLine], pt[i], pt[i + 1], x)) continue;
        const double f = Dist(farEnd[bestLine], x);
        if (f > farthest) {
            farthest = f;
            K = x;
        }
    }
    MeasuredDepth = std::max(rt::RoundEven(Dist(E, K) * 1000) / 10, 15.0);
    const double Af = width * MeasuredDepth;

    // 10: pass D, where the two face lines cut the outline.
    int leftHits = 0, rightHits = 0, leftProper = 0, rightProper = 0;
    double leftExcess = 1000, rightExcess = 1000;
    std::vector<std::vector<Pt>> crossings(n + 1);
    const auto faceLine = [&](std::size_t i, Pt A, Pt B, double tolerance, int& hits, int& proper, double& excess) {
        const Pt p = pt[i], q = pt[i + 1];
        Pt x;
        if (!SegmentCross(A, B, p, q, x)) return;
        const double da = Dist(p, x), db = Dist(q, x), L = Dist(p, q);
        if (da > 0.01 && db > 0.01) ++proper;
        if (!(da + db < L + tolerance && da + db > 0.001)) return;
        ++hits;
        if (crossings[i].size() < 3) crossings[i].push_back(x);
        const double dP = PointLineDistance(J, F, p), dQ = PointLineDistance(J, F, q);
        if (dP - hw < excess && dP > da && dP > hw) excess = dP - hw;
        if (dQ - hw < excess && dQ > db && dQ > hw) excess = dQ - hw;
    };
    for (std::size_t i = 1; i <= n; ++i) {
        if (!counts(i, 2) || (inside[i] && inside[i + 1])) continue;
        faceLine(i, NL, FL, 0.01, leftHits, leftProper, leftExcess);
        faceLine(i, NR, FR, 0.001, rightHits, rightProper, rightExcess);
    }
    // 11: which measure follows.
    if (leftExcess == 1000 || leftProper == 0) leftExcess = 0;
    if (rightExcess == 1000 || rightProper == 0) rightExcess = 0;
    if (leftProper == 0 && rightProper == 0) {
        outlineMeasure();
        return;
    }
    if (leftHits < 2 && rightHits < 2) return;

    // 13: the clipped measure: the outline cut to the beam strip.
    std::vector<Pt> shape;
    for (std::size_t i = 1; i <= n; ++i) {
        std::vector<Pt>& list = crossings[i];
        std::sort(list.begin(), list.end(), [&](Pt x, Pt y) { return Dist(pt[i], x) < Dist(pt[i], y); });
        if (inside[i]) shape.push_back(pt[i]);
        shape.insert(shape.end(), list.begin(), list.end());
    }
    if (shape.empty()) return;
    shape.push_back(shape.front());
    c.outlineArea = ShoelaceArea(shape);
    const double Aw = ShoelaceArea(std::vector<Pt>(pt.begin() + 1, pt.end()));
    if (Af * 0.999 > c.outlineArea) {
        c.outlineArea = Af;
        ColumnWidthAcross = 100 * (fd1 + fd2);
        return;
    }
    ColumnWidthAcross = SpreadAcross(std::vector<Pt>(shape.begin(), shape.end() - 1), line.theta);
    if (ColumnWidthAcross < 0.001) ColumnWidthAcross = 0;
    double e = std::min(leftExcess, rightExcess);
    if (e > 1) e = 0;
    if (ColumnWidthAcross <= 0.1) {
        fd1 = fd2 = c.outlineArea / MeasuredDepth / 200 + e;
    } else {
        MeasuredDepth = c.outlineArea / ColumnWidthAcross;
        fd1 = fd2 = (ColumnWidthAcross / 100 + leftExcess + rightExcess) / 2;
        if (200 * fd1 * r.D > Aw) fd1 = fd2 = Aw / r.D / 200;
    }
    ColumnWidthAcross = 200 * fd1;
    if (ColumnWidthAcross > width) width = ColumnWidthAcross;
}

}  // namespace dralip::joints
