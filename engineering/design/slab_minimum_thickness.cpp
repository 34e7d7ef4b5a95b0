// The least thickness of a floor slab by TS500 from its panel, its edge
// members and its neighbours.

#include "engineering/design/slab_minimum_thickness.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/point_segment.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/design/slab_edge_geometry.h"
#include "engineering/design/slab_links.h"
#include "model/geometry/beam_faces.h"
#include "model/project/member_codes.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using F = model::SlabResultRecord;

struct Point {
    double x = 0, y = 0;
};

// The crossing of two axes, from their lines held as values (never a slot
// of the axis tables).
Point Cross(std::int32_t a, std::int32_t b) {
    Point p;
    common::CrossLines(common::AxisLine(a), common::AxisLine(b), p.x, p.y);
    // Corners are held in single precision, the same precision in which step 9 hands them on.
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

double Length(Point a, Point b) { return common::Hypot(b.x - a.x, b.y - a.y); }

bool ValidSlab(std::int32_t s) { return s >= 1 && s <= std::min<std::int32_t>(model::Model.FloorCount, 15001); }

// Thickness from a clear span (m) over a divisor, rounded to whole mm.
double Rule(double span, double divisor) { return rt::RoundEven(1000 * span / divisor) / 10; }

// Whether the neighbour across side k (1..4) still carries the slab on:
// the foot of the shared edge's midpoint falls on the neighbour's facing
// edge and half the slab's clear edge is not longer than that edge.
bool NeighbourFaces(std::int32_t n, int side, Point mid, double clearEdge) {
    const model::FloorEntry& e = model::Model.FloorTable[n];
    // The facing edge: on the neighbour's A2, A1, A4 or A3, between its two other axes.
    Point a, b;
    switch (side) {
        case 1: a = Cross(e.V10, e.V11), b = Cross(e.V10, e.V12); break;
        case 2: a = Cross(e.V9, e.V11), b = Cross(e.V9, e.V12); break;
        case 3: a = Cross(e.V9, e.V12), b = Cross(e.V10, e.V12); break;
        default: a = Cross(e.V9, e.V11), b = Cross(e.V10, e.V11); break;
    }
    std::int32_t code = 0;
    double perpendicular = 0;
    common::PointToSegment(a.x, a.y, b.x, b.y, mid.x, mid.y, code, perpendicular);
    // Code 0 means the foot misses the facing edge. A clear edge of 6 against a facing edge of 2.5
    // also fails, since 3 is more than 2.5.
    return code != 0 && !(clearEdge / 2 > Length(a, b));
}

}  // namespace

// Two numberings run side by side. N, m, f and cont go by axis: 1 and 2 are the edges on V9 and
// V10, 3 and 4 those on V11 and V12. L, E, a1..a4 and c1..c4 go round the outline: 1 is P1-P2, 2
// is P2-P3, 3 is P3-P4, 4 is P1-P4. So edge 1 by axis is side 4 of the outline, and mixing the two
// swaps the span directions.
double SlabMinimumThickness(std::int32_t slab, const model::SlabResultRecord& r, const SlabThicknessRules& rules) {
    const auto& M = model::Model;
    if (!ValidSlab(slab)) return 5;
    const model::FloorEntry& e = M.FloorTable[slab];
    // 2, 3: corners and edge lengths.
    const Point P1 = Cross(e.V9, e.V11), P2 = Cross(e.V10, e.V11), P3 = Cross(e.V10, e.V12), P4 = Cross(e.V9, e.V12);
    double L[5] = {0, Length(P1, P2), Length(P2, P3), Length(P3, P4), Length(P1, P4)};
    // E keeps the slab's own lengths while L grows as neighbours are merged.
    const double E[5] = {0, L[1], L[2], L[3], L[4]};
    if (L[1] + L[3] == 0 || L[2] + L[4] == 0) return 5;
    // 4: start values.
    const double l1 = r.Get(F::SpanX), l2 = r.Get(F::SpanY);
    std::int32_t N[5] = {0}, m[5] = {0};
    for (int k = 1; k <= 4; ++k) {
        N[k] = r.Get(F::EdgeNeighbourSlab(k));
        m[k] = r.Get(F::EdgeSupportMember(k));
    }
    // Step 6 replaces this start value for edges without a member (0) and for beams (their face
    // offset); strip edges keep 0.125.
    double f[5] = {0, 0.125, 0.125, 0.125, 0.125};
    const std::int32_t kind = e.V5;
    const bool special = e.V25 == 1 || e.V15 >= 1;
    bool beamless = false, extendedX = false, extendedY = false;
    // 5: the panel over the joints without a member.
    if (!special) {
        int present = 0, members = 0;
        for (int k = 1; k <= 4; ++k) {
            if (N[k] >= 1) ++present;
            if (m[k] >= 1) ++members;
        }
        beamless = present >= 2 && members == 0;
        static constexpr std::int32_t SideCode[5] = {0, 4, 2, 1, 3};
        static constexpr SlabEdge LinkEdge[5] = {EdgeX1, EdgeX1, EdgeX2, EdgeY1, EdgeY2};
        // StepAcrossSide only adds to the sums, so they must be seeded for each slab or lengths of
        // the slab before would leak in.
        for (int k = 1; k <= 4; ++k) SideLengthSums[k] = static_cast<float>(L[k]);
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t n = N[k];
            if (!ValidSlab(n) || m[k] != 0 || M.FloorTable[n].V15 != 0) continue;
            // A slab of kind 1 is merged only across edges 1 and 2, one of kind 2 only across
            // edges 3 and 4.
            if (k <= 2 ? kind == 2 : kind == 1) continue;
            const SlabLinkEntry& links = SlabLinks.Slabs[n];
            // m may already have been changed by an earlier pass, so the order of k affects the
            // result.
            const bool othersCarried = k <= 2 ? m[3] >= 1 && m[4] >= 1 : m[1] >= 1 && m[2] >= 1;
            const std::int32_t extend =
                links.Neighbour[LinkEdge[k]] + links.Support[LinkEdge[k]] >= 1 && othersCarried ? 1 : 0;
            if (rules.PrintedChapterRules && extend == 0) {
                if (N[k] >= 1 && m[k] == 0 && beamless) m[k] = M.BeamCount + 1;
                continue;
            }
            // N[k] and m[k] now describe what lies beyond the merged neighbour, while links still
            // refers to that neighbour itself. A 5 × 4 panel stepping across edge 1 into a 3 × 4
            // slab gets L[1] = L[3] = 8, and L[4] stays 4 + 4 - 4 = 4.
            StepAcrossSide(N[k], m[k], SideCode[k], extend);
            for (int j = 1; j <= 4; ++j) L[j] = SideLengthSums[j];
            (k <= 2 ? extendedX : extendedY) = true;
            if (!rules.PrintedChapterRules) {
                if (k <= 2) {
                    // A side that grew by more than a fifth and has no member takes the
                    // neighbour's: 1.2 × 5 = 6 is below 8, so the member on the neighbour's edge
                    // stands in for the whole side.
                    if (1.2 * E[1] < L[1] && m[3] == 0 && links.Support[EdgeY1] >= 1) m[3] = links.Support[EdgeY1];
                    if (1.2 * E[3] < L[3] && m[4] == 0 && links.Support[EdgeY2] >= 1) m[4] = links.Support[EdgeY2];
                } else {
                    if (1.2 * E[4] < L[4] && m[1] == 0 && links.Support[EdgeX1] >= 1) m[1] = links.Support[EdgeX1];
                    if (1.2 * E[2] < L[2] && m[2] == 0 && links.Support[EdgeX2] >= 1) m[2] = links.Support[EdgeX2];
                }
            }
            // BeamCount + 1 is the first number past the ordinary beams, so the later steps treat
            // this open edge as a strip member.
            if (N[k] >= 1 && m[k] == 0 && beamless) m[k] = M.BeamCount + 1;
        }
        // Stepping in one direction can also alter the sums of the other, so a direction that was
        // not extended gets its own lengths back.
        if (!extendedX) L[1] = E[1], L[3] = E[3];
        if (!extendedY) L[2] = E[2], L[4] = E[4];
    }
    // 6: face distances.
    const std::int32_t lineMembers = M.BeamTotal;
    auto isStrip = [&](std::int32_t n) { return n > M.BeamCount && n < lineMembers + 2; };
    int strips6 = 0;
    for (int k : {3, 4, 1, 2}) {
        const std::int32_t n = m[k];
        if (n == 0) {
            f[k] = 0;
        } else if (n >= 1 && n <= M.BeamCount) {
            const model::BeamEntry& b = M.BeamTable[n];
            double a = 0, c = 0;
            model::FaceOffsets(b.Width, b.FaceOffset, a, c);
            f[k] = k == 1 || k == 3 ? c : a;
        } else if (n > M.BeamCount && n <= lineMembers + 2) {
            ++strips6;
        }
    }
    // 7: strip counts.
    int s = 0, o = 0, sX = 0, sY = 0;
    for (int k = 1; k <= 4; ++k) {
        if (isStrip(m[k])) {
            ++s;
            (k <= 2 ? sX : sY) += 1;
        } else if (m[k] >= 1) {
            ++o;
        }
    }
    // The printed chapters take a slab with two strip edges or more as beamless outright.
    if (rules.PrintedChapterRules && strips6 >= 2) beamless = true;
    // Strips must outnumber the ordinary members here; two of each do not make the slab beamless
    // by this test.
    if (s > o && s >= 2) beamless = true;
    if (strips6 >= 2) {
        int counted = sX + sY;
        // Only the edges at the ends of the governing span count. With kind 0, l1 = 5 and l2 = 7,
        // 7 is above 6, so both edges 1 and 2 must be strips.
        if ((kind == 0 && l2 > 1.2 * l1) || kind == 1) counted = sX;
        else if (kind == 2 || (kind == 0 && l1 > 1.2 * l2)) counted = sY;
        if (counted >= 2) beamless = true;
    }
    // This has to follow every test that can set the flag, so that the option overrides them all.
    if (rules.BeamlessOption == 0) beamless = false;
    // 8: clear spans.
    const double a1 = L[1] - f[1] - f[2], a3 = L[3] - f[1] - f[2];
    const double a4 = L[4] - f[3] - f[4], a2 = L[2] - f[3] - f[4];
    double c1s = kind == 1 ? l1 - f[1] - f[2] : (a1 + a3) / 2;
    double c2s = kind == 2 ? l2 - f[3] - f[4] : (a2 + a4) / 2;
    // A span of 0 becomes 1 because the two-way rule divides by the shorter span.
    if (c1s == 0) c1s = 1;
    if (c2s == 0) c2s = 1;
    // L is already settled, so raising extendedX here has one effect: step 9 is passed over unless
    // the slab is special.
    if (c1s + c2s > 4 && std::min({a1, a2, a3, a4}) < 0.5) extendedX = true;
    // 9: measured across the corner quadrilateral.
    if ((!extendedX && !extendedY) || special) {
        const float x[5] = {0, static_cast<float>(P1.x), static_cast<float>(P2.x), static_cast<float>(P3.x),
                            static_cast<float>(P4.x)};
        const float y[5] = {0, static_cast<float>(P1.y), static_cast<float>(P2.y), static_cast<float>(P3.y),
                            static_cast<float>(P4.y)};
        // A span that cannot be measured keeps its value from step 8.
        SlabSpansBetweenSides(slab, c1s, c2s, f[1] + f[2], f[3] + f[4], x, y);
        if (!(c1s > 0)) c1s = 1;
        if (!(c2s > 0)) c2s = 1;
    }
    // 10: continuity.
    double c1 = N[3] >= 1 ? a1 : SharedEdgeLength(slab, 1);
    double c3 = N[4] >= 1 ? a3 : SharedEdgeLength(slab, 2);
    double c4 = N[1] >= 1 ? a4 : SharedEdgeLength(slab, 3);
    double c2 = N[2] >= 1 ? a2 : SharedEdgeLength(slab, 4);
    // The arguments follow the function's order (the edges on V11, V12, V9, V10), hence 1, 3, 4, 2
    // in outline numbers. Capping each c at its clear length keeps alpha at or below 1 when the
    // sum is a1 + a2 + a3 + a4.
    AddNeighbourEdgeValues(slab, a1, a3, a4, a2, c1, c3, c4, c2);
    const double sum = rules.PrintedChapterRules ? 2 * (c1s + c2s) : a1 + a2 + a3 + a4;
    const double alpha = sum > 0 ? (c1 + c2 + c3 + c4) / sum : 1;
    // 11: the rule of the slab's kind.
    double h = 0;
    auto open = [&](int k) { return m[k] < 1 && N[k] < 1; };
    if (e.V7 != 0 && e.V8 != 0) {
        // This value survives only for a kind other than 0, 1 and 2; those three overwrite it
        // below.
        h = std::max((e.V8 - e.V7) / 10.0, 5.0);
        bool cont[5] = {false, N[1] >= 1, N[2] >= 1, N[3] >= 1, N[4] >= 1};
        const Point mids[5] = {{}, {(P4.x + P1.x) / 2, (P4.y + P1.y) / 2}, {(P2.x + P3.x) / 2, (P2.y + P3.y) / 2},
                               {(P1.x + P2.x) / 2, (P1.y + P2.y) / 2}, {(P3.x + P4.x) / 2, (P3.y + P4.y) / 2}};
        // Outline lengths are put into axis order here to match cont and mids.
        const double clearEdge[5] = {0, a4, a2, a1, a3};
        for (int k = 1; k <= 4; ++k) {
            if (!cont[k] || !ValidSlab(N[k])) continue;
            const std::int32_t nk = M.FloorTable[N[k]].V5;
            // A neighbour that spans only the other way does not carry the slab on, whatever its
            // position.
            if ((k <= 2 && nk == 2) || (k >= 3 && nk == 1) || !NeighbourFaces(N[k], k, mids[k], clearEdge[k]))
                cont[k] = false;
        }
        // This runs after the neighbour test, so a member can restore the continuity that test
        // took away.
        for (int k = 1; k <= 4; ++k) {
            if (m[k] >= 100000) cont[k] = true;
            else if (m[k] >= 1 && m[k] <= M.BeamTotal && M.BeamTable[m[k]].V15 != 0) cont[k] = true;
        }
        // A free side: no member and no neighbour (the printed chapters: no
        // neighbour that still carries the slab on).
        auto free = [&](int k) { return rules.PrintedChapterRules ? m[k] < 1 && !cont[k] : open(k); };
        if (kind == 1) {
            // A free side outranks continuity. A span of 4.37 over 25 is 174.8 mm, rounded to 175
            // and returned as 17.5 cm.
            h = Rule(c1s, free(1) || free(2) ? 10 : cont[1] || cont[2] ? 25 : 20);
        } else if (kind == 2) {
            h = Rule(c2s, free(3) || free(4) ? 10 : cont[3] || cont[4] ? 25 : 20);
        } else if (kind == 0) {
            const double h1 = Rule(c1s, cont[1] || cont[2] ? 25 : 20);
            const double h2 = Rule(c2s, cont[3] || cont[4] ? 25 : 20);
            // The shorter span governs once the other is more than a tenth longer: with 6 and 5, 6
            // is above 5.5 and h2 is taken. Nearer to square, the larger thickness wins.
            h = c1s > 1.1 * c2s ? h2 : c2s > 1.1 * c1s ? h1 : std::max(h1, h2);
        }
    } else if (!beamless) {
        if (kind == 1 || kind == 2) {
            const int p = kind == 1 ? 1 : 3, q = p + 1;
            // p and q are the edges at the two ends of the span: 1 and 2 for kind 1, 3 and 4 for
            // kind 2. One open end is enough to set the divisor, even if the other end has a
            // neighbour.
            const double div = open(p) || open(q) ? (special ? 25 : 12) : N[p] >= 1 || N[q] >= 1 ? 30 : 25;
            h = Rule(kind == 1 ? c1s : c2s, div);
        } else if (kind == 0) {
            const double ls = std::min(c1s, c2s), ll = std::max(c1s, c2s);
            // Spans of 4 and 6 with alpha 0.5 give 4000 / (15 + 20 / 1.5) = 141.2, times 0.875 =
            // 123.5, so 12.4 cm. More continuity makes the slab thinner, by a quarter at alpha 1.
            h = rt::RoundEven(1000 * ls / (15 + 20 / (ll / ls)) * (1 - alpha / 4)) / 10;
        }
    } else {
        int heads = 0;
        for (int k = 1; k <= 4; ++k) {
            if (!model::SpecialSlabSupport(m[k], M.BeamCount) || m[k] > 30001) continue;
            // This stands before the read, so no file access happens under NoRecordReads; a
            // beamless slab without such an edge still gets its thickness.
            if (rules.NoRecordReads) return NotWorkedOut;
            model::BeamRecord b;
            rt::Get(model::BeamFileNo, m[k], b);
            // Both ends of each strip are counted, so a column where two strips meet counts once
            // for each.
            for (std::int32_t c : {static_cast<std::int32_t>(b.Get(model::BeamRecord::StartColumn)),
                                   static_cast<std::int32_t>(b.Get(model::BeamRecord::EndColumn))}) {
                if (c < 1 || c > 15001) continue;
                const model::ColumnEntry& col = M.ColumnTable[c];
                if (col.V5 >= 1 && col.V8 >= 1) ++heads;
            }
        }
        // Three heads or more ease both the divisor and the floor. A shorter span of 5 gives 14.3
        // cm with them; without them it gives 16.7, which is raised to 18.
        const double div = heads >= 3 ? 35 : 30, least = heads >= 3 ? 14 : 18;
        h = std::max(Rule(std::min(c1s, c2s), div), least);
    }
    // 12: never below 8 cm.
    return h < 8 ? 8 : h;
}

}  // namespace engineering
