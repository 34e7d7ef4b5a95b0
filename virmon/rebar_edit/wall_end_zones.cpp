// The confined end zones of a wall section: one at every free end of a wall
// leg and one at every corner where webs meet, each a group of bar-line
// records after the sides; the sides a zone takes over are shortened.

#include <algorithm>
#include <cmath>

#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

namespace {

float F(double v) { return static_cast<float>(v); }
double Rnd(double v) { return std::nearbyint(v); }

struct P {
    double x = 0, y = 0;
};

double Dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// a moved towards b by `length`.
P Towards(P a, P b, double length) {
    // Coincident points give no direction, so a comes back unmoved instead of dividing by zero.
    // The length isn't limited to the distance, so the result may lie beyond b.
    const double l = Dist(a, b);
    if (l <= 0) return a;
    return {a.x + (b.x - a.x) * length / l, a.y + (b.y - a.y) * length / l};
}

P First(const SectionSideRecord& r) { return {r.FirstX, r.FirstY}; }
P Second(const SectionSideRecord& r) { return {r.SecondX, r.SecondY}; }
P Web(const SectionSideRecord& r, int n) { return {r.WebX[n], r.WebY[n]}; }
P Joint(const SectionSideRecord& r, int n) { return {r.JointX[n], r.JointY[n]}; }
void SetFirst(SectionSideRecord& r, P p) { r.FirstX = F(p.x), r.FirstY = F(p.y); }
void SetSecond(SectionSideRecord& r, P p) { r.SecondX = F(p.x), r.SecondY = F(p.y); }

// p projected on the line of side record r.
P OnLineOf(const SectionSideRecord& r, P p) {
    common::ProjectPointOnLine(r.FirstX, r.FirstY, r.SecondX, r.SecondY, p.x, p.y);
    return p;
}

bool NearRightAngle(const SectionSideRecord& a, const SectionSideRecord& b) {
    const double delta = std::fabs(static_cast<double>(a.SideAngle) - b.SideAngle);
    // The difference is held against its nearest multiple of 1.57, so 0 and a half turn pass as
    // well as a quarter turn. 1.40 is 0.17 away from 1.57 and passes; 0.80 is 0.77 away and fails.
    const double q = Rnd(delta / 1.57);
    return std::fabs(delta - q * 1.57) < 0.3;
}

}  // namespace

// Expects the sides, their opposite sides, leg gaps and web points to be in SectionGeometry
// already. The steps must keep their order: marks and joints are measured on full sides, and the
// zone steps then move the side ends. First of side d and Second of side d + 1 are treated as the
// same corner throughout.
void AddWallEndZones(const SectionGeometryInput& in) {
    SectionGeometryState& g = SectionGeometry;
    auto& S = g.SectionSides;
    const std::int32_t N = std::min<std::int32_t>(g.SideCount, 100);
    if (N < 3) return;
    // Wraps an index into 1..N, also from below: with N = 8, 9 gives 1 and 0 gives 8.
    const auto cyc = [N](std::int32_t j) { return ((j - 1) % N + N) % N + 1; };
    const double c = in.Cover, cc = in.ColumnCover;
    const double Ft = in.ThicknessFactor, Fl = in.LengthFactor;
    // Option 3 keeps end zones on short walls in step 6 and lets step 7 lay zones along both sides
    // of a corner, not just the longer one.
    const bool M2 = in.WallEndZoneOption == 3;
    std::int32_t count = N, groups = 0;
    // Cover vertices as the sides were first laid (corner points of the zones).
    const auto cover = [&](std::int32_t i) { return P{g.CoverPolygonX[cyc(i)], g.CoverPolygonY[cyc(i)]}; };
    const auto work = [&](std::int32_t i) {
        return P{common::WorkPolygon.WorkPolygonX[cyc(i)], common::WorkPolygon.WorkPolygonY[cyc(i)]};
    };
    // A new record; none beyond record 100.
    const auto add = [&](std::uint8_t group, P a, P b, std::int32_t number) -> SectionSideRecord* {
        // Gives null once 100 records are in use, which is why each caller tests the pointer
        // before filling in the rest.
        if (count >= 100) return nullptr;
        SectionSideRecord& r = S[++count];
        // Callers set only some of the fields, so values left from an earlier section have to be
        // wiped first.
        r = SectionSideRecord{};
        r.ZoneGroup = group;
        SetFirst(r, a);
        SetSecond(r, b);
        r.SideNumber = static_cast<std::int16_t>(number);
        r.SideLength = F(Dist(a, b));
        return &r;
    };

    // 3. Leg-end marks.
    for (std::int32_t j = 1; j <= N; ++j) {
        const std::int32_t p = S[j].OppositeSide;
        if (p <= 0) continue;
        // Unwrapped past N so that u - j counts sides forward: with N = 8, j = 7 and p = 1, u is 9
        // and the difference 2, meaning a single face closes the leg.
        std::int32_t u = j < p ? p : p + N;
        // Side j may name a farther side as its opposite while the side two ahead names j. With j
        // = 3, p = 7 and side 5 naming 3, u becomes 5 and the leg end is still found.
        if (S[cyc(j + 2)].OppositeSide == j && u - j != 2) u = cyc(j + 2);
        if (u - j == 2) {
            S[j].EndMark = 1;
            S[cyc(j + 1)].EndMark = 1;
        }
    }
    // 4. Web joints: the web lines that end on each side, nearest its ends.
    for (std::int32_t k = 1; k <= N; ++k) {
        double best1 = 10000, best2 = 10000;
        for (std::int32_t l = 1; l <= N; ++l) {
            for (int n = 1; n <= 2; ++n) {
                if ((n == 1 ? S[l].WebSide1 : S[l].WebSide2) != k) continue;
                const P end = Web(S[l], n);
                // A tenth of h is added to the distance as a penalty: a web point at a = 100 with
                // h = 50 scores 105 and loses to one at a = 102 with h = 10, which scores 103.
                const double h = Dist(n == 1 ? First(S[l]) : Second(S[l]), end);
                double a = Dist(First(S[k]), end), b = Dist(Second(S[k]), end);
                // A web point in the middle of side k would have no clear end. The added 1 sends
                // it to the first end if side k is at least as long as the side before it,
                // otherwise to the second.
                if (std::fabs(a - b) < 1) {
                    if (S[k].SideLength >= S[cyc(k - 1)].SideLength) b += 1; else a += 1;
                }
                // On wide legs the middle is shifted by two covers in favour of the first end,
                // which is tested first: with c = 3, a = 52 and b = 48 still count as the first
                // end, because 52 <= 6 + 48.
                const double x = S[k].LegGap > 30 ? 2 * c : 0;
                // Web points within 11 of the end don't count as joints. A point that fails here,
                // even just for a worse score, can still be taken for the second end.
                if (a <= x + b && h / 10 + a < best1 && a > 11) {
                    best1 = h / 10 + a;
                    S[k].JointSide1 = static_cast<std::int16_t>(l);
                    S[k].JointX[1] = F(end.x), S[k].JointY[1] = F(end.y);
                } else if (b <= x + a && h / 10 + b < best2 && b > 11) {
                    best2 = h / 10 + b;
                    S[k].JointSide2 = static_cast<std::int16_t>(l);
                    S[k].JointX[2] = F(end.x), S[k].JointY[2] = F(end.y);
                }
            }
        }
    }
    // 5. Corner marks.
    for (std::int32_t l = 1; l <= N; ++l) {
        const std::int32_t n = cyc(l + 1);
        if (NearRightAngle(S[l], S[n]) && S[l].JointSide1 >= 1 && S[n].JointSide2 >= 1) S[l].EndMark = 2;
    }
    // 6. Zones at the free ends of the legs.
    for (std::int32_t d = 1; d <= N; ++d) {
        // Skips a side whose first end already belongs to a zone and a side without an opposite
        // one.
        if (S[d].ZoneAtFirst != 0 || S[d].OppositeSide <= 0) continue;
        std::int32_t e = S[d].OppositeSide;
        std::int32_t u = d < e ? e : e + N;
        // The same second look as for the leg-end marks, but e has to move along with u, because
        // the zone is built on side e.
        if (S[cyc(d + 2)].OppositeSide == d && u - d != 2) u = e = cyc(d + 2);
        bool forced = false;
        if (u - d != 2) {
            // A leg that no single face closes still gets a zone if d and e are each other's
            // opposite, share the same web side and have web points closer than 1.5 leg gaps.
            // Setting u to d + 2 carries it past the next test, and forced later changes its
            // length and its line ends.
            if (S[d].WebSide2 >= 1 && S[d].WebSide2 == S[e].WebSide1 && S[e].OppositeSide == d && S[d].EndMark == 0) {
                const double s = Dist(Web(S[d], 2), Web(S[e], 1));
                const double r = Dist(Second(S[e]), Web(S[e], 2));
                const double lim = 1.5 * S[d].LegGap;
                if (S[cyc(e - 1)].EndMark + S[d].EndMark < 2 && s < lim && r < lim) {
                    u = d + 2;
                    forced = true;
                }
            }
        }
        if (u - d != 2) continue;
        // The number is taken and both sides are marked before the size tests below, so a group
        // can exist without any bar lines. With at most 100 sides and two zone steps the count
        // stays within 200 and fits the byte.
        const auto group = static_cast<std::uint8_t>(++groups);
        S[d].ZoneAtFirst = group;
        S[e].ZoneAtSecond = group;
        // Lengths.
        const double bw = Dist(work(d), work(e - 1));
        // The length is the larger of the thickness and length rules, capped at 0.4 L. With bw =
        // 25, Ft = 1, Fl = 0.2, cc = 3, a side of 197 and webs shorter than 200: L = 200, 25 rises
        // to 40, the cap is 80, so Lz = 40.
        double Lz = Ft * bw;
        double L = cc + S[d].SideLength;
        const double wd = Dist(Web(S[d], 1), Web(S[d], 2)), we = Dist(Web(S[e], 1), Web(S[e], 2));
        const double wmin = std::min(wd, we), wmax = std::max(wd, we);
        if (wmin > L) L = wmin;
        if (Fl * L > Lz) Lz = Fl * L;
        if (0.4 * L < Lz) Lz = 0.4 * L;
        Lz = Rnd(Lz);
        const double Lt = Rnd(Ft * bw);
        const double Lb = std::max(Lz, Lt);
        const bool gd = S[d].LegGap != 0 && S[d].LegGap <= S[d].SideLength;
        const bool ge = gd && S[e].LegGap != 0 && S[e].LegGap <= S[e].SideLength;
        // Goes on if the shorter web is at least 120, if it reaches 0.8 of the longer one, or if
        // both sides have a leg gap no larger than their length. Webs of 100 and 90 pass on the
        // ratio of 0.9.
        if (!(wmin >= 120 || (wmax > 0 && wmin / wmax >= 0.8) || ge)) continue;
        double P0 = 1.5 * bw + 2 * Lz;
        if (P0 == 0) P0 = 1;
        // The wall is too short for the thickness rule: only option 3 keeps the zone, with a
        // length equal to the thickness.
        if (0.4 * wmin < Lt) {
            if (!M2) continue;
            Lz = bw;
        }
        if (forced) Lz -= bw;
        // The zone's inner boundary, taken on the longer face.
        P A, B;
        if (S[d].SideLength > S[e].SideLength) {
            // Takes the whole side when the rest would be under 20. With Fl = 0.2 the rule applies
            // to sides below 100: a side of 50 with Lb = 40 gives 60 > 50, so Lz becomes 50.
            if (500 * Fl > S[d].SideLength && !forced && Lb + 20 > S[d].SideLength) Lz = S[d].SideLength;
            A = Towards(First(S[d]), Second(S[d]), Lz);
            B = OnLineOf(S[e], A);
            // If the point opposite A falls outside the section, the other face ends too early;
            // the boundary then starts from that face's end and is projected back onto side d.
            if (!InsideWorkPolygon(B.x, B.y)) {
                B = First(S[e]);
                A = OnLineOf(S[d], B);
            }
        } else {
            if (500 * Fl > S[e].SideLength && !forced && Lb + 20 > S[e].SideLength) Lz = S[e].SideLength;
            B = Towards(Second(S[e]), First(S[e]), Lz);
            A = OnLineOf(S[d], B);
            if (!InsideWorkPolygon(A.x, A.y)) {
                A = Second(S[d]);
                B = OnLineOf(S[e], A);
            }
        }
        const auto big = static_cast<std::uint8_t>(wmin >= 120 ? 1 : 0);
        // Taken from the cover polygon, not from the sides, because other zones may already have
        // moved the side ends.
        const P legCornerD = cover(d), legCornerE = cover(e - 1);
        const P webEndD = Web(S[d], 1), webEndE = Web(S[e], 2);
        SetFirst(S[d], A);
        S[d].SkipFirstBar = big;
        SetSecond(S[e], B);
        S[e].SkipSecondBar = big;
        SectionSideRecord& face = S[cyc(d + 1)];
        face.SkipFirstBar = face.SkipSecondBar = 0;
        face.ZoneGroup = group;
        face.ZoneArea = F(bw * Lz);
        face.BarShare = F(1.5 * bw / P0);
        // The line fills the stretch that side d has just lost. The hundreds added to the side
        // number set zone lines apart from sides, and forced zones use 300 and 400 because their
        // lines start at the web points.
        if (SectionSideRecord* r = add(group, forced ? webEndD : legCornerD, A, d + (forced ? 300 : 100))) {
            r->SkipFirstBar = forced ? 0 : big;
            r->ZoneLine = 1;
            r->ZoneArea = F(bw * Lz);
            r->BarShare = F(Lz / P0);
        }
        if (SectionSideRecord* r = add(group, B, forced ? webEndE : legCornerE, e + (forced ? 400 : 200))) {
            r->SkipSecondBar = forced ? 0 : big;
            r->ZoneLine = 1;
            r->ZoneArea = F(bw * Lz);
            r->BarShare = F(Lz / P0);
        }
    }
    // 7. Corner zones where webs join both sides.
    for (std::int32_t d = 1; d <= N; ++d) {
        const std::int32_t e = cyc(d + 1);
        if (!(S[e].JointSide2 >= 1 && S[d].JointSide1 >= 1 && NearRightAngle(S[d], S[e]))) continue;
        const auto group = static_cast<std::uint8_t>(++groups);
        double a = 0, b = 0;
        // Breaks a tie between equal sides: the side with no joint at its far end gets 1 extra and
        // counts as longer. Both comparisons below are strict, so without option 3 at most one of
        // the two blocks runs.
        if (S[d].SideLength == S[e].SideLength && !M2) {
            a = S[d].JointSide2 < 1 ? 1 : 0;
            b = S[e].JointSide1 < 1 ? 1 : 0;
        }
        const bool alongD = S[d].SideLength + a > S[e].SideLength + b || M2;
        const bool alongE = S[e].SideLength + b > S[d].SideLength + a || M2;
        // Copied because the first block moves this end of side d, while the second block still
        // measures from the original corner.
        const P corner = First(S[d]);
        const std::uint8_t lineSkip = S[d].EndMark == 2 ? 0 : 1;
        // The zone length on side `s` of the corner; false when the side is too short.
        const auto zone = [&](const SectionSideRecord& s, double& bw, double& Lz, double& P0) {
            // With cc = 3, a leg gap of 19, Ft = 1, Fl = 0.2 and a side of 197: bw = 25, Lz rises
            // from 28 to 37.5 and then to 40, and the cap is 80. On a marked corner 3 x 40 < 200
            // and 25 + 30 - 6 = 49 > 40, so Lz ends at 49.
            bw = 2 * cc + s.LegGap;
            Lz = Ft * bw + cc;
            if (1.5 * bw > Lz) Lz = 1.5 * bw;
            const double L = cc + s.SideLength;
            if (Fl * L > Lz) Lz = Fl * L;
            if (0.4 * L < Lz) Lz = 0.4 * L;
            Lz = Rnd(Lz);
            const double Lt = Rnd(in.CriticalThicknessFactor * bw + cc);
            if (!(0.7 * s.SideLength >= Lt)) return false;
            if (S[d].EndMark == 2 && 3 * Lz < L && bw + 30 - 2 * cc > Lz) Lz = bw + 30 - 2 * cc;
            P0 = 1.5 * bw + 2 * Lz;
            if (P0 == 0) P0 = 1;
            return true;
        };
        double bw = 0, Lz = 0, P0 = 1;
        if (alongD && zone(S[d], bw, Lz, P0)) {
            const P A = Towards(corner, Second(S[d]), Lz);
            // Side v is the web side that meets side e, and so the other face of the leg along d.
            // Both faces are cut at the same section, A on d and B projected onto v.
            const std::int32_t v = S[e].JointSide2;
            const P B = OnLineOf(S[v], A);
            const P jointE = Joint(S[e], 2);
            SetFirst(S[d], A);
            S[d].ZoneAtFirst = group;
            S[d].SkipFirstBar = 1;
            if (SectionSideRecord* r = add(group, corner, A, d + 100)) {
                r->ZonePart = 1, r->SkipFirstBar = lineSkip, r->ZoneLine = 1;
                r->ZoneArea = F(bw * Lz), r->BarShare = F(Lz / P0);
            }
            SetSecond(S[v], B);
            S[v].ZoneAtSecond = group;
            S[v].SkipSecondBar = 1;
            if (SectionSideRecord* r = add(group, B, jointE, v + 400)) {
                r->ZonePart = 2, r->SkipSecondBar = lineSkip, r->ZoneLine = 1;
                r->ZoneArea = F(bw * Lz), r->BarShare = F(Lz / P0);
            }
            if (S[d].EndMark < 2) {
                SetSecond(S[e], jointE);
                S[e].ZoneAtSecond = group;
                S[e].SkipSecondBar = 1;
                if (SectionSideRecord* r = add(group, corner, jointE, e + 200)) {
                    r->ZoneArea = F(bw * Lz), r->BarShare = F(1.5 * bw / P0);
                }
            }
            // The side joining d near the corner isn't shortened here, but its first end is
            // assigned to the zone and its first bar is marked to be skipped.
            const std::int32_t t = S[d].JointSide1;
            S[t].ZoneAtFirst = group;
            S[t].SkipFirstBar = 1;
        }
        // The mirror of the block above, along side e: the second end of e and the first end of
        // the web side on d are cut. If both blocks run they share one group number, and the three
        // values are worked out afresh.
        if (alongE && zone(S[e], bw, Lz, P0)) {
            const P cornerE = corner;
            const P B = Towards(cornerE, First(S[e]), Lz);
            const std::int32_t v = S[d].JointSide1;
            const P A = OnLineOf(S[v], B);
            const P jointD = Joint(S[d], 1);
            SetFirst(S[v], A);
            S[v].ZoneAtFirst = group;
            S[v].SkipFirstBar = 1;
            if (SectionSideRecord* r = add(group, jointD, A, v + 300)) {
                r->ZonePart = 1, r->SkipFirstBar = lineSkip, r->ZoneLine = 1;
                r->ZoneArea = F(bw * Lz), r->BarShare = F(Lz / P0);
            }
            SetSecond(S[e], B);
            S[e].ZoneAtSecond = group;
            S[e].SkipSecondBar = 1;
            if (SectionSideRecord* r = add(group, B, cornerE, e + 200)) {
                r->ZonePart = 2, r->SkipSecondBar = lineSkip, r->ZoneLine = 1;
                r->ZoneArea = F(bw * Lz), r->BarShare = F(Lz / P0);
            }
            if (S[d].EndMark < 2) {
                if (!M2) SetFirst(S[d], jointD);
                S[d].ZoneAtFirst = group;
                S[d].SkipFirstBar = 1;
                if (SectionSideRecord* r = add(group, cornerE, jointD, d + 100)) {
                    r->ZoneArea = F(bw * Lz), r->BarShare = F(1.5 * bw / P0);
                }
            }
            const std::int32_t t = S[e].JointSide2;
            S[t].ZoneAtSecond = group;
            S[t].SkipSecondBar = 1;
        }
    }
    // Counts for record 0.
    S[0].OppositeSide = static_cast<std::int16_t>(count - N);
    // Record 0 is no side: it carries the totals, namely the records added after the sides, the
    // groups numbered and the last record in use.
    S[0].ZoneGroup = static_cast<std::uint8_t>(groups);
    S[0].SideNumber = static_cast<std::int16_t>(count);
}

}  // namespace virmon
