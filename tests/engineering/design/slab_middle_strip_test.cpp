// The middle-strip moments of an edge member under the three rule sets.

#include "engineering/design/slab_middle_strip.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

struct Records {
    model::BeamRecord Beam;
    model::BeamRebarRecord Rebar;
    model::BmcRecord Strip;
};

// Column strip ratios 0.7, 0.6, 0.7; weights w1 and w2; moments
// |-10| - |-6| = 4 at the left support, 6 in the span, |-8| - |-5| = 3 at the right.
Records Member(float w1, float w2) {
    Records r;
    using B = model::BmcRecord;
    using K = model::BeamRebarRecord;
    r.Strip.Set(B::StripDataFlag, std::int16_t{1});
    r.Strip.Set(B::ColumnStripRatioLeft, 0.7f);
    r.Strip.Set(B::ColumnStripRatioSpan, 0.6f);
    r.Strip.Set(B::ColumnStripRatioRight, 0.7f);
    r.Strip.Set(B::ShareWeight1, w1);
    r.Strip.Set(B::ShareWeight2, w2);
    r.Rebar.Set(K::MaxMomentTopLeft, -10.0f);
    r.Rebar.Set(K::CorrectedMomentTopLeft, -6.0f);
    r.Rebar.Set(K::MaxMomentTopRight, -8.0f);
    r.Rebar.Set(K::CorrectedMomentTopRight, -5.0f);
    r.Beam.Set(model::BeamRecord::SpanMoment, 6.0f);
    return r;
}

MiddleStripShare Share(const Records& r, bool first, double width, const MiddleStripRules& rules) {
    return EdgeMemberShare(r.Beam, r.Rebar, r.Strip, first, width, rules);
}

TEST(SlabMiddleStrip, WidthLessAQuarterForEachEdgeMember) {
    for (const MiddleStripRules* rules : {&SlabSheetStripRules, &SlabAnalysisStripRules, &CombinedSlabStripRules}) {
        EXPECT_DOUBLE_EQ(MiddleStripWidth(4, 7, 0, *rules), 3);
        EXPECT_DOUBLE_EQ(MiddleStripWidth(4, 7, 9, *rules), 2);
        EXPECT_DOUBLE_EQ(MiddleStripWidth(4, 0, 0, *rules), 4);
    }
    // 4.1 less 1.025 in single precision.
    EXPECT_DOUBLE_EQ(MiddleStripWidth(4.1, 7, 0, CombinedSlabStripRules), static_cast<float>(static_cast<float>(4.1) - 4.1 / 4));
}

TEST(SlabMiddleStrip, SharesOfTheTwoMembersAndTheRulesApart) {
    // Weights 3 and 1 over width 3: the first member 3/4, factors
    // 0.3 x 0.75 = 0.225 and 0.4 x 0.75 = 0.3; 4 x 0.225 / 3 = 0.3,
    // 6 x 0.3 / 3 = 0.6, 3 x 0.225 / 3 = 0.225. The second 1/4: 6 x 0.1 / 3 = 0.2.
    const Records r = Member(3, 1);
    for (const MiddleStripRules* rules : {&SlabSheetStripRules, &SlabAnalysisStripRules, &CombinedSlabStripRules}) {
        const MiddleStripShare a = Share(r, true, 3, *rules), b = Share(r, false, 3, *rules);
        EXPECT_NEAR(a.Factor[0], 0.225, 1e-7);
        EXPECT_NEAR(a.Factor[1], 0.3, 1e-7);
        EXPECT_DOUBLE_EQ(a.Moment[0], 4);
        EXPECT_DOUBLE_EQ(a.Moment[2], 3);
        EXPECT_NEAR(a.PerWidth[0], 0.3, 1e-7);
        EXPECT_NEAR(a.PerWidth[1], 0.6, 1e-7);
        EXPECT_NEAR(a.PerWidth[2], 0.225, 1e-7);
        EXPECT_NEAR(b.PerWidth[1], 0.2, 1e-7);
    }
    // Weights 1 and -3 (sum -2): the sheet divides, -0.5 x 0.3 = -0.15; the
    // chapters take the share 0.
    const Records negative = Member(1, -3);
    EXPECT_NEAR(Share(negative, true, 3, SlabSheetStripRules).Factor[0], -0.15, 1e-7);
    EXPECT_EQ(Share(negative, true, 3, SlabAnalysisStripRules).Factor[0], 0);
    EXPECT_EQ(Share(negative, true, 3, CombinedSlabStripRules).Factor[0], 0);
    // No width: the sheet divides by 1 (4 x 0.225 = 0.9), the analysis block
    // leaves the member out, the combined chapter keeps its moments with no
    // share per metre.
    EXPECT_NEAR(Share(r, true, 0, SlabSheetStripRules).PerWidth[0], 0.9, 1e-7);
    const MiddleStripShare out = Share(r, true, 0, SlabAnalysisStripRules);
    EXPECT_FALSE(out.Computed);
    EXPECT_EQ(out.Moment[0], 0);
    const MiddleStripShare kept = Share(r, true, 0, CombinedSlabStripRules);
    EXPECT_DOUBLE_EQ(kept.Moment[0], 4);
    EXPECT_EQ(kept.PerWidth[0], 0);
}

}  // namespace
}  // namespace engineering
