#include "engineering/design/prestressed_panel_span.h"

#include <algorithm>

namespace engineering {

namespace {

using F = model::SlabResultRecord;

// The support width w (m) of one end of the span: the full width at a free
// end, half the width less a seat where a slab continues beyond it.
double EndSupport(double w, std::int32_t neighbour) {
    if (neighbour < 1) return w;
    return w < 0.30 ? (w - 0.05) / 2 : (w - 0.10) / 2;
}

}  // namespace

void PanelSpanOfRecord(const model::SlabResultRecord& r, std::int32_t spanDirection, PanelTrialInput& in) {
    const double Lx = r.Get(F::SpanX), Ly = r.Get(F::SpanY);
    const double x1 = r.Get(F::EdgeHalfWidthX1Start) + r.Get(F::EdgeValue(1));
    const double x2 = r.Get(F::EdgeValue(2)) + r.Get(F::EdgeHalfWidthX2End);
    const double y1 = r.Get(F::EdgeHalfWidthY1Start) + r.Get(F::EdgeValue(3));
    const double y2 = r.Get(F::EdgeValue(4)) + r.Get(F::EdgeHalfWidthY2End);
    auto support = [&](double w1, std::int32_t n1, double w2, std::int32_t n2) {
        return std::clamp(std::min(EndSupport(w1, n1), EndSupport(w2, n2)), 0.10, 0.20);
    };
    if (spanDirection == 1) {
        in.L = Lx;
        in.W = Ly - (r.Get(F::EdgeValue(3)) + r.Get(F::EdgeValue(4)));
        in.a = support(x1, r.Get(F::EdgeNeighbourSlab(1)), x2, r.Get(F::EdgeNeighbourSlab(2)));
    } else if (spanDirection == 2) {
        in.L = Ly;
        in.W = Lx - (r.Get(F::EdgeValue(1)) + r.Get(F::EdgeValue(2)));
        in.a = support(y1, r.Get(F::EdgeNeighbourSlab(3)), y2, r.Get(F::EdgeNeighbourSlab(4)));
    } else {
        in.L = std::max(Lx, Ly);
        in.W = std::min(Lx, Ly);
        in.a = 0.10;
    }
}

}  // namespace engineering
