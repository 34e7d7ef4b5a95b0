#pragma once
// The middle-strip moments of a two-way slab from the members along its
// edges: of each member's left-support, span and right-support moments the
// part that does not stay in the member's column strip, times the member's
// share for this slab, over the width of the slab's middle strip. The slab
// sheet, the slab analysis chapter and the combined slab chapter show them;
// the rules say where they differ.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct MiddleStripRules {
    // The middle-strip width worked out in single precision.
    bool SinglePrecisionWidth = false;
    // A middle strip without width: the member left out when the width is
    // not above 0 (nothing computed); or, for a width of 0, a division by 1
    // instead, or the member's moments kept with no share per width.
    enum class WithoutWidth { LeaveOut, DivideByOne, NoResult };
    WithoutWidth NoWidth = WithoutWidth::LeaveOut;
    // The share of weights whose sum is negative: 0 (false) or the plain
    // quotient (true; only a sum of 0 gives 0).
    bool ShareOfNegativeSum = false;
    // The moments per width rounded to single precision.
    bool SinglePrecisionResult = false;
};

// The viewer's slab sheet: a strip of no width divided by 1, any weight sum
// other than 0 divided by.
inline constexpr MiddleStripRules SlabSheetStripRules{.NoWidth = MiddleStripRules::WithoutWidth::DivideByOne, .ShareOfNegativeSum = true};
// The slab analysis chapter's two-way block: a member left out of a strip
// without width, its moments per width in single precision.
inline constexpr MiddleStripRules SlabAnalysisStripRules{.SinglePrecisionResult = true};
// The combined slab chapter: the width in single precision, no share per
// metre of a strip without width.
inline constexpr MiddleStripRules CombinedSlabStripRules{.SinglePrecisionWidth = true, .NoWidth = MiddleStripRules::WithoutWidth::NoResult};

// Width of a direction's middle strip: the span less a quarter for each of
// the direction's two edge references that is above 0.
double MiddleStripWidth(double span, std::int32_t firstEdge, std::int32_t secondEdge, const MiddleStripRules& rules);

struct MiddleStripShare {
    bool Computed = false;          // false: the member left out (all 0)
    double Factor[3] = {0, 0, 0};   // left support, span, right support
    double Moment[3] = {0, 0, 0};   // the member's moments, t·m
    double PerWidth[3] = {0, 0, 0}; // Factor × Moment / width, t·m/m
};

// The share of one edge member from its records; `first`: the member is the
// first edge of the direction (its first weight goes to this slab).
MiddleStripShare EdgeMemberShare(const model::BeamRecord& beam, const model::BeamRebarRecord& rebar, const model::BmcRecord& strip, bool first,
                                 double width, const MiddleStripRules& rules);

}  // namespace engineering
