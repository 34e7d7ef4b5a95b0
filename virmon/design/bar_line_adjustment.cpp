/*
 * Works on three linked sets of shared data: the side records of SectionGeometry, the lines of
 * PolygonBars and the bars laid on those lines. RebuildBarLines derives the lines from the
 * records, lets AlignToParallelBars move some of them to match the facing side, and then replaces
 * the bars. SeparateZoneBars reads the laid bars but changes just lines and records, so its result
 * reaches the bars when they are next laid from the lines. Sides, records and lines count from 1;
 * record 0 holds totals for the section.
 */
#include "virmon/design/bar_line_adjustment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

namespace {

struct Pt {
    double x = 0, y = 0;
};

// An index outside 0 to 100 is pulled to the nearest end, so a wrong index reads or writes record
// 0 or 100 instead of leaving the array.
SectionSideRecord& Side(std::int32_t k) { return SectionGeometry.SectionSides[std::clamp(k, 0, 100)]; }
std::int32_t Records() { return std::clamp<std::int32_t>(SectionGeometry.SectionSides[0].SideNumber, 0, 100); }

// Outline point i of the closed work polygon (0 is the last point).
Pt Outline(std::int32_t i) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    // The closing point repeats the first, so a count of 5 means 4 corners. Index 0 then gives
    // point 4 and index 5 gives point 1, which lets callers ask for i - 1 without a check.
    const std::int32_t n = std::max(w.WorkPolygonCount - 1, 1);
    const std::int32_t k = ((i - 1) % n + n) % n + 1;
    return {w.WorkPolygonX[k], w.WorkPolygonY[k]};
}

// Edge i runs from point i - 1 to point i, so edge 1 starts at the last corner.
double EdgeLength(std::int32_t i) {
    const Pt a = Outline(i - 1), b = Outline(i);
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Growing the list can move its entries; fetch a line again after a call that may have grown it.
PolygonBarLine& LineAt(std::int32_t k) {
    auto& lines = PolygonBars.Lines;
    if (lines.size() <= static_cast<std::size_t>(k)) lines.resize(static_cast<std::size_t>(k) + 1);
    return lines[static_cast<std::size_t>(k)];
}

// The point moved from p towards q by t.
Pt Towards(Pt p, Pt q, double t) {
    const double L = std::hypot(q.x - p.x, q.y - p.y);
    if (L <= 0) return p;
    return {p.x + (q.x - p.x) / L * t, p.y + (q.y - p.y) / L * t};
}

}  // namespace

void AlignToParallelBars(std::int32_t side, const std::vector<std::int32_t>& lineOf) {
    SectionSideRecord& si = Side(side);
    const std::int32_t v = si.OppositeSide;
    if (v == 0 || side < 1 || side > Records()) return;
    const SectionSideRecord& sv = Side(v);
    const double Lsv = std::hypot(sv.SecondX - sv.FirstX, sv.SecondY - sv.FirstY);
    if (Lsv <= 0) return;
    const double ux = (sv.SecondX - sv.FirstX) / Lsv, uy = (sv.SecondY - sv.FirstY) / Lsv;
    // A side is fitted to a facing side at least as long as itself, never to a shorter one. Equal
    // lengths pass.
    if (EdgeLength(v) < EdgeLength(side)) return;
    const auto& bars = PolygonBars.Bars;
    const auto line = [&](std::size_t b) { return b < lineOf.size() ? lineOf[b] : bars[b].Line; };
    std::vector<Pt> A, B;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        if (line(b) == side && A.size() < 101) A.push_back({bars[b].X, bars[b].Y});
        else if (line(b) == v && B.size() < 101) B.push_back({bars[b].X, bars[b].Y});
    }
    if (A.empty() || B.empty()) return;
    // Positions are compared as distances along the facing side's direction, so the two rows can
    // be matched although they lie apart.
    const auto proj = [&](Pt p) { return p.x * ux + p.y * uy; };
    double p1 = proj(A.front()), p2 = proj(A.back());
    const double q1 = proj(Outline(side)), q2 = proj(Outline(side - 1));
    // True when this side's bars run against the facing side's direction; the limits and the
    // inside test are then mirrored.
    const bool down = p1 > p2;
    if (down) p1 = std::min(p1, q1), p2 = std::max(p2, q2);
    else p1 = std::max(p1, q1), p2 = std::min(p2, q2);
    std::int32_t k1 = -1, k2 = -1;
    // The start value is also a cut-off: a facing bar 1000 or more away from an end is not taken,
    // and its index stays -1.
    double d1 = 1000, d2 = 1000;
    for (std::size_t k = 0; k < B.size(); ++k) {
        const double bk = proj(B[k]);
        const bool inside = down ? (q2 < bk && bk < q1) : (q1 < bk && bk < q2);
        if (!inside) continue;
        if (std::fabs(bk - p1) < d1) d1 = std::fabs(bk - p1), k1 = static_cast<std::int32_t>(k);
        if (std::fabs(bk - p2) < d2) d2 = std::fabs(bk - p2), k2 = static_cast<std::int32_t>(k);
    }
    // From here p1 is the higher limit and p2 the lower. The next two tests go on only if the
    // facing row reaches both of them.
    if (p1 < p2) std::swap(p1, p2);
    const double bFirst = proj(B.front()), bLast = proj(B.back());
    if (bFirst < p1 && bLast < p1) return;
    if (!(bFirst <= p2 || bLast <= p2)) return;
    if (k1 < 0 || k2 < 0 || k1 == k2) return;
    Pt S = B[static_cast<std::size_t>(k1)], E = B[static_cast<std::size_t>(k2)];
    // The number of spaces between the two chosen bars: indices 2 and 6 give 4 spaces and
    // therefore 5 bars.
    const std::int32_t m = std::abs(k2 - k1);
    const double sx = m >= 1 ? (E.x - S.x) / m : 1, sy = m >= 1 ? (E.y - S.y) / m : 1;
    if (si.SkipFirstBar == 1) S.x -= sx, S.y -= sy;
    if (si.SkipSecondBar == 1) E.x += sx, E.y += sy;
    // Onto the side's own line through its first and last bar.
    const Pt a = A.front(), b = A.back();
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    if (L > 0) {
        const double ax = (b.x - a.x) / L, ay = (b.y - a.y) / L;
        const auto onto = [&](Pt p) {
            // Just the distance along the side's own row is kept, so the spacing comes from the
            // facing side while the row stays at its own depth.
            const double t = (p.x - a.x) * ax + (p.y - a.y) * ay;
            return Pt{a.x + t * ax, a.y + t * ay};
        };
        S = onto(S), E = onto(E);
    }
    // Keeps the record's direction: the point nearer to the old first end becomes the first, so
    // the skip flags still belong to the same ends.
    if (std::hypot(S.x - si.FirstX, S.y - si.FirstY) > std::hypot(E.x - si.FirstX, E.y - si.FirstY)) std::swap(S, E);
    si.FirstX = static_cast<float>(S.x), si.FirstY = static_cast<float>(S.y);
    si.SecondX = static_cast<float>(E.x), si.SecondY = static_cast<float>(E.y);
    si.BarCount = static_cast<std::int16_t>(m + 1);
    PolygonBarLine& l = LineAt(side);
    l.BarCount = m + 1;
    l.StartX = S.x, l.StartY = S.y, l.EndX = E.x, l.EndY = E.y;
}

void RebuildBarLines() {
    auto& bars = PolygonBars.Bars;
    std::vector<std::int32_t> kept;
    kept.reserve(bars.size());
    // The bars stay untouched until the lines are final, so each alignment measures against the
    // old positions and not against a side already moved.
    for (const LaidBar& b : bars) kept.push_back(b.Line);
    const std::int32_t records = Records();
    for (std::int32_t i = 1; i <= records; ++i) {
        const SectionSideRecord& r = Side(i);
        const std::int32_t n = r.BarCount;
        // The record's ends include skipped bars. With 4 bars, the first skipped, and ends at 0
        // and 80 there are 4 + 1 - 1 = 4 spaces of 20, and the line runs from 20 to 80.
        const std::int32_t m = n + r.SkipFirstBar + r.SkipSecondBar - 1;
        double x1 = r.FirstX, y1 = r.FirstY, x2 = r.SecondX, y2 = r.SecondY;
        const double dx = m >= 1 ? (x2 - x1) / m : 1, dy = m >= 1 ? (y2 - y1) / m : 1;
        if (r.SkipFirstBar == 1) x1 += dx, y1 += dy;
        if (r.SkipSecondBar == 1) x2 -= dx, y2 -= dy;
        PolygonBarLine& l = LineAt(i);
        l.StartX = x1, l.StartY = y1, l.EndX = x2, l.EndY = y2;
        l.BarCount = n;
        l.Diameter = r.BarDiameter;
        l.Code = r.SideNumber;
    }
    for (std::int32_t i = 1; i <= records; ++i) {
        const SectionSideRecord& r = Side(i);
        if (r.OppositeSide >= 1 && r.SideNumber < 100 && EdgeLength(r.OppositeSide) >= EdgeLength(i))
            AlignToParallelBars(i, kept);
    }
    // Every line's bars anew, each of the diameter its line's bars had (a
    // welded-mesh web keeps its wire), the line's own for a line that had
    // none.
    const std::int32_t lines = std::min<std::int32_t>(records, static_cast<std::int32_t>(PolygonBars.Lines.size()) - 1);
    // The first bar met with a diameter other than zero speaks for its line. This has to be read
    // before the bars are cleared.
    std::vector<double> laid(static_cast<std::size_t>(std::max(lines, 0)) + 1, 0.0);
    for (const LaidBar& b : bars)
        if (b.Line >= 1 && b.Line <= lines && laid[static_cast<std::size_t>(b.Line)] == 0)
            laid[static_cast<std::size_t>(b.Line)] = b.Diameter;
    bars.clear();
    for (std::int32_t k = 1; k <= lines; ++k) {
        const PolygonBarLine& l = PolygonBars.Lines[static_cast<std::size_t>(k)];
        const double diameter = laid[static_cast<std::size_t>(k)] > 0 ? laid[static_cast<std::size_t>(k)] : l.Diameter;
        const std::int32_t n = l.BarCount;
        const double dx = n >= 2 ? (l.EndX - l.StartX) / (n - 1) : 1, dy = n >= 2 ? (l.EndY - l.StartY) / (n - 1) : 1;
        // At MaxPolygonBars the laying stops without a message, so the last lines may hold fewer
        // bars than their count. A single bar sits at the line's start.
        for (std::int32_t b = 1; b <= n && bars.size() < engineering::MaxPolygonBars; ++b)
            bars.push_back({l.StartX + (b - 1) * dx, l.StartY + (b - 1) * dy, diameter, k});
    }
}

void SeparateZoneBars() {
    auto& S = SectionGeometry.SectionSides;
    if (S[0].ZoneGroup == 0) return;
    const auto& bars = PolygonBars.Bars;
    const std::int32_t records = Records();
    const std::int32_t sides = common::WorkPolygon.WorkPolygonCount - 1;
    const std::size_t n = bars.size();
    // A bar between two bars of its own line counts as on no line.
    std::vector<std::int32_t> line(n, 0);
    for (std::size_t b = 0; b < n; ++b) {
        const std::int32_t before = b > 0 ? bars[b - 1].Line : 0, after = b + 1 < n ? bars[b + 1].Line : 0;
        line[b] = before == bars[b].Line && after == bars[b].Line ? 0 : bars[b].Line;
    }
    const auto zoneLine = [&](std::int32_t a) { return a > sides && a <= records; };
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t a = line[i];
        if (!zoneLine(a)) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const std::int32_t other = line[j];
            if (other == a || !zoneLine(other)) continue;
            if (std::hypot(bars[j].X - bars[i].X, bars[j].Y - bars[i].Y) >= 3) continue;
            const std::int32_t code = Side(a).SideNumber;
            // The last two digits name the side the zone line lies on and the hundreds digit its
            // kind: 312 gives h = 3 and o = 12.
            const std::int32_t h = code / 100 % 10, o = code % 100;
            const std::int32_t v = Side(o).OppositeSide;
            if (v == 0) break;
            std::int32_t g = 0;
            // Looks for the partner line among the neighbouring records, first one lying on the
            // facing side, then one of the same zone group.
            if (a - 1 >= 1 && Side(a - 1).SideNumber % 100 == v) g = a - 1;
            else if (a + 1 <= records && Side(a + 1).SideNumber % 100 == v) g = a + 1;
            else if (a - 1 >= 1 && Side(a).ZoneGroup == Side(a - 1).ZoneGroup) g = a - 1;
            else if (a + 1 <= records && Side(a).ZoneGroup == Side(a + 1).ZoneGroup) g = a + 1;
            if (g == 0) continue;
            const double half = std::floor(Side(o).LegGap / 2);
            SectionSideRecord& ra = Side(a);
            const double La = std::hypot(ra.SecondX - ra.FirstX, ra.SecondY - ra.FirstY);
            const double r = ra.BarCount < 2 ? half : La / ra.BarCount;
            double t = r < half ? r : half;
            // Can apply only to a line of fewer than two bars, since otherwise r is at most La /
            // 2. With La = 60, one bar and half = 35, t drops from 35 to 15.
            if (r >= half && 2 * half > La && La > 50) t = std::floor(La / 4);
            const auto shorten = [&](std::int32_t k, bool fromStart) {
                // Line and record are shortened together, since RebuildBarLines would otherwise
                // restore the old ends from the record.
                PolygonBarLine& l = LineAt(k);
                SectionSideRecord& rk = Side(k);
                const Pt first{l.StartX, l.StartY}, last{l.EndX, l.EndY};
                if (fromStart) {
                    const Pt p = Towards(first, last, t);
                    l.StartX = p.x, l.StartY = p.y;
                    rk.FirstX = static_cast<float>(p.x), rk.FirstY = static_cast<float>(p.y);
                } else {
                    const Pt p = Towards(last, first, t);
                    l.EndX = p.x, l.EndY = p.y;
                    rk.SecondX = static_cast<float>(p.x), rk.SecondY = static_cast<float>(p.y);
                }
            };
            shorten(a, h == 1);
            shorten(g, Side(g).SideNumber / 100 % 10 == 1 || h == 3);
        }
    }
}

}  // namespace virmon
