/*
 * Works out, for each of a slab's four edges, a bar length from the reach into the slab itself,
 * the reach into the slab beyond that edge and the full width of the support. ReadSlab fetches the
 * slab's own record first, then that of each neighbour; a neighbour that cannot be read counts as
 * none. The divisor and the way two reaches combine come from the shared SlabSpans settings.
 */
#include "virmon/design/slab_clear_spans.h"

#include <algorithm>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace virmon {

SlabSpanOptions SlabSpans;

namespace {

using F = model::SlabResultRecord;

// The two support values of each edge (X1, X2, Y1, Y2): the half widths of
// the supporting member at the edge's two ends, m.
struct EdgeValues {
    model::R32 first, second;
};
// The order fixes what k means below: 0 and 1 go with SpanX, 2 and 3 with SpanY, and k + 1 picks
// the neighbour.
constexpr EdgeValues Edges[4] = {{F::EdgeHalfWidthX1Start, F::EdgeValue(1)},
                                 {F::EdgeValue(2), F::EdgeHalfWidthX2End},
                                 {F::EdgeHalfWidthY1Start, F::EdgeValue(3)},
                                 {F::EdgeValue(4), F::EdgeHalfWidthY2End}};

bool ReadSlab(std::int32_t slab, F& r) {
    if (slab < 1 || slab > 15001 || !rt::Files.IsOpen(model::SlabResultFileNo)) return false;
    try {
        rt::Get(model::SlabResultFileNo, slab, r);
    } catch (const rt::VbError&) {
        return false;
    }
    return true;
}

}  // namespace

void SlabClearSpans(std::int32_t slab, double& xLeft, double& xRight, double& yLeft, double& yRight) {
    xLeft = xRight = yLeft = yRight = 0;
    F own;
    if (!ReadSlab(slab, own)) return;
    // A divisor of 0 would give no length at all; it reads as the default.
    const double u = SlabSpans.LengthDivisor > 0 ? SlabSpans.LengthDivisor : 4;
    float half[4];
    for (int k = 0; k < 4; ++k) half[k] = (own.Get(Edges[k].first) + own.Get(Edges[k].second)) / 2;
    const float L1 = own.Get(F::SpanX), L2 = own.Get(F::SpanY);
    const double c1 = (L1 - half[0] - half[1]) / u, c2 = (L2 - half[2] - half[3]) / u;
    double* out[4] = {&xLeft, &xRight, &yLeft, &yRight};
    for (int k = 0; k < 4; ++k) {
        double& v = *out[k];
        v = k < 2 ? c1 : c2;
        const std::int32_t n = own.Get(F::EdgeNeighbourSlab(k + 1));
        F other;
        if (n > 0 && ReadSlab(n, other)) {
            const float length = k < 2 ? other.Get(F::SpanX) : other.Get(F::SpanY);
            const double e =
                (length - half[k] - (other.Get(Edges[k].first) - other.Get(Edges[k].second)) / 2) / u;
            // With a divisor of 4, a 5 m span and half widths of 0.15 m, v is 4.7 / 4 = 1.175. For
            // e = 1.5 the sum gives 2.675 and the doubled larger reach 3.0; the 0.3 m support
            // width is added after either.
            v = SlabSpans.SpanOption > 0 ? 2 * std::max(v, e) : v + e;
        }
        v += 2 * half[k];
    }
}

}  // namespace virmon
