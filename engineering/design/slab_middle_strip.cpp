/*
 * Works out the width of a slab's middle strip and the part of an edge member's moments that falls
 * on each unit of it. The caller passes the width from MiddleStripWidth on to EdgeMemberShare,
 * with the same rules for both.
 */
#include "engineering/design/slab_middle_strip.h"

#include <cmath>

namespace engineering {

double MiddleStripWidth(double span, std::int32_t firstEdge, std::int32_t secondEdge, const MiddleStripRules& rules) {
    if (rules.SinglePrecisionWidth) {
        float e = static_cast<float>(span);
        // Each quarter is taken from the full span, not from what remains: 8 with two edges gives
        // 8 - 2 - 2 = 4. Here the result is rounded after each step.
        for (const std::int32_t m : {firstEdge, secondEdge})
            if (m > 0) e = static_cast<float>(e - span / 4);
        return e;
    }
    double b = span;
    for (const std::int32_t m : {firstEdge, secondEdge})
        if (m > 0) b -= span / 4;
    return b;
}

MiddleStripShare EdgeMemberShare(const model::BeamRecord& beam, const model::BeamRebarRecord& rebar, const model::BmcRecord& strip, bool first,
                                 double width, const MiddleStripRules& rules) {
    using W = MiddleStripRules::WithoutWidth;
    MiddleStripShare s;
    if (rules.NoWidth == W::LeaveOut && !(width > 0)) return s;
    s.Computed = true;
    using B = model::BmcRecord;
    // Without the flag the factors stay 0, so the moments are still reported but their share per
    // width is 0.
    if (strip.Get(B::StripDataFlag) == 1) {
        const double w1 = strip.Get(B::ShareWeight1), w2 = strip.Get(B::ShareWeight2), sum = w1 + w2;
        const bool shared = rules.ShareOfNegativeSum ? sum != 0 : sum > 0;
        const double share = shared ? (first ? w1 : w2) / sum : 0;
        // With a ratio of 0.75 and weights 1 and 3, the first slab gets 0.25 × 0.25 = 0.0625 of
        // the moment.
        s.Factor[0] = (1 - strip.Get(B::ColumnStripRatioLeft)) * share;
        s.Factor[1] = (1 - strip.Get(B::ColumnStripRatioSpan)) * share;
        s.Factor[2] = (1 - strip.Get(B::ColumnStripRatioRight)) * share;
    }
    using K = model::BeamRebarRecord;
    s.Moment[0] = std::fabs(rebar.Get(K::MaxMomentTopLeft)) - std::fabs(rebar.Get(K::CorrectedMomentTopLeft));
    s.Moment[1] = std::fabs(beam.Get(model::BeamRecord::SpanMoment));
    s.Moment[2] = std::fabs(rebar.Get(K::MaxMomentTopRight)) - std::fabs(rebar.Get(K::CorrectedMomentTopRight));
    if (width == 0 && rules.NoWidth == W::NoResult) return s;
    // Only DivideByOne gets here with a width of 0.
    const double divisor = width == 0 ? 1 : width;
    for (int i = 0; i < 3; ++i) {
        const double m = s.Moment[i] * s.Factor[i] / divisor;
        s.PerWidth[i] = rules.SinglePrecisionResult ? static_cast<float>(m) : m;
    }
    return s;
}

}  // namespace engineering
