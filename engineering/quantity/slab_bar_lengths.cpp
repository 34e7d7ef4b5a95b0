/*
 * Turns a slab's result record and plain measures into bar spans and lengths. The edge sums from
 * SlabEdgePairSum feed SlabClearSpan and SlabBarSpansOf, and the clear span feeds
 * SlabNeighbourExtension, whose result suits the extension arguments of the montage and support
 * bar functions. The rules argument selects the viewer's or the printed formula within one
 * routine, and nothing is kept between calls.
 */
#include "engineering/quantity/slab_bar_lengths.h"

#include <algorithm>
#include <cmath>

#include "engineering/quantity/shell_surface.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace engineering {

using R = model::SlabResultRecord;

double SlabEdgePairSum(const R& r, int edge) {
    switch (edge) {
        case 1: return r.Get(R::EdgeHalfWidthX1Start) + r.Get(R::EdgeValue(1));
        case 2: return r.Get(R::EdgeValue(2)) + r.Get(R::EdgeHalfWidthX2End);
        case 3: return r.Get(R::EdgeHalfWidthY1Start) + r.Get(R::EdgeValue(3));
        default: return r.Get(R::EdgeValue(4)) + r.Get(R::EdgeHalfWidthY2End);
    }
}

double SlabClearSpan(const R& r, bool alongX) {
    return alongX ? r.Get(R::SpanX) - (SlabEdgePairSum(r, 1) + SlabEdgePairSum(r, 2)) / 2
                  : r.Get(R::SpanY) - (SlabEdgePairSum(r, 3) + SlabEdgePairSum(r, 4)) / 2;
}

SlabBarSpans SlabBarSpansOf(const R& r, double h, double wX, double wY, const SlabQuantityRules& rules) {
    SlabBarSpans s;
    s.Lx = r.Get(R::SpanX) != 0 ? r.Get(R::SpanX) : 0.1;
    s.Ly = r.Get(R::SpanY) != 0 ? r.Get(R::SpanY) : 0.1;
    // The outer value of each edge: 84 (edge 1), 96 (2), 100 (3), 112 (4).
    const double outer[4] = {r.Get(R::EdgeHalfWidthX1Start), r.Get(R::EdgeHalfWidthX2End),
                             r.Get(R::EdgeHalfWidthY1Start), r.Get(R::EdgeHalfWidthY2End)};
    for (int k = 0; k < 4; ++k) {
        s.Outer[k] = SlabEdgePairSum(r, k + 1) / 2;
        s.Inner[k] = rules.BarSpansByThicknessAndAxes ? s.Outer[k] : r.Get(R::EdgeValue(k + 1));
    }
    if (!rules.BarSpansByThicknessAndAxes) return s;
    const auto split = [&](double& span, double width, int first) {
        // The limit compares cm with m: h = 15 gives 6, so a span of 5 m keeps the means set
        // above, while one of 7 m takes the axis width and the separate edge values.
        if (!(0.4 * h < span)) return;
        span = width != 0 ? width : 0.1;
        for (int k = first; k < first + 2; ++k) s.Inner[k] = r.Get(R::EdgeValue(k + 1)), s.Outer[k] = outer[k];
    };
    split(s.Lx, wX, 0);
    split(s.Ly, wY, 2);
    return s;
}

double SlabNeighbourExtension(int edge, const R& neighbour, bool demand, bool joistIntoSolid) {
    if (!demand || joistIntoSolid) return 0;
    const double clear = SlabClearSpan(neighbour, edge <= 2);
    // Its far edge is the one of the same number; the shared one the other
    // of the pair.
    if (neighbour.Get(R::EdgeSupportMember(edge)) <= 0) return clear + 0.4;
    // Crossing edge 1 enters the neighbour at its edge 2, and likewise for 3 and 4. A clear span
    // of 4 m and a shared sum of 0.5 m give 1 + 0.25 = 1.25 m.
    const int shared = edge == 1 ? 2 : edge == 2 ? 1 : edge == 3 ? 4 : 3;
    return clear / 4 + SlabEdgePairSum(neighbour, shared) / 2;
}

bool SlabRunsFromRibsIntoSolid(const model::FloorEntry& slab, const model::FloorEntry& neighbour,
                               const SlabQuantityRules& rules) {
    // A shell's spacing is its rise as measured, never 0 (60 in its place),
    // whether or not its table entry has been given that rise yet.
    const auto ribbed = [&](const model::FloorEntry& e) {
        if (!rules.RibsBySpacingAlone) return e.V7 > 0 && e.V8 > 0;
        return (e.V5 >= 3 && e.V5 <= 6 ? ShellRisePercent(e.V5, e.V8) : e.V8) > 0;
    };
    return ribbed(slab) && !ribbed(neighbour);
}

// For L = 5 the floor gives 2, so three laps add 1.5 m and the factor is 6.5 / 5 = 1.3. A length
// of 0 or less returns 1 and avoids the division.
double WeldedMeshFactor(double L) { return L > 0 ? ((std::floor(L / 2.15) + 1) * 0.5 + L) / L : 1; }

double SlabMontageBarLength(double L, double e1, double e2, double h, double outer1, double outer2,
                            const SlabQuantityRules& rules) {
    if (!rules.MontageBentDownWhereItDoesNotRunOn) return L + outer1 + outer2;
    // Here h is added to metres, so it must be in m, unlike the cm SlabBarSpansOf takes.
    return L + outer1 + (e1 == 0 ? h : 0) + outer2 + (e2 == 0 ? h : 0);
}

double SlabSupportBarLength(const SlabSupportBar& b, const SlabQuantityRules& rules) {
    if (!rules.SupportBarsByTheirEdgesSupport) return b.Neighbour ? b.e + b.L / 4 : b.e + b.L + 0.4;
    if (!b.Supported) return b.L + b.e + 0.4 + (b.e == 0 ? b.h : 0);
    double own = b.c / 4 + b.Inner, other = b.e;
    if (b.Symmetric && b.e > 0) own = other = std::max(own, other);
    // Only e = 0 leaves this side at 0, because the symmetric case above requires e > 0.
    if (other == 0) other = b.Outer + b.h;
    double length = own + other;
    // EndAllowance acts as a switch; its size is not used. With h = 0.15 each counted end adds
    // 0.35 m.
    if (b.EndAllowance > 0) length += (b.e == 0 ? 1 : 2) * (b.h + 0.2);
    return length;
}

}  // namespace engineering
