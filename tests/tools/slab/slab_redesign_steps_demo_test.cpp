// The redesign at the current thickness on the demo's front left bay, its
// result record changed the way a wall edge or a long plan would: the span
// ratio cut of the continuity, the largest spacing, the clear spans and the
// diameters of a slab on a wall, and a zero span.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "engineering/design/section_design_state.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/slab/slab_redesign.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

struct Bars {
    int main, spacing, arrangement, bent, bentSpacing;
    bool operator==(const Bars&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Bars& b) {
    return o << b.main << "/" << b.spacing << " arr " << b.arrangement << " bent " << b.bent << "/" << b.bentSpacing;
}
Bars XBars(const D& d) {
    return {d.Get(D::XStraightCode), d.Get(D::XStraightSpacing), d.Get(D::XMeshIndex), d.Get(D::XBentDiameter),
            d.Get(D::XBentSpacing)};
}
Bars YBars(const D& d) {
    return {d.Get(D::YStraightCode), d.Get(D::YStraightSpacing), d.Get(D::YMeshIndex), d.Get(D::YBentDiameter),
            d.Get(D::YBentSpacing)};
}

// The front left bay: 5 x 4 m, 15 cm, two-way, solid; its supports carried
// by beams. Bar table 8, 10, 12, ... 32; smallest spacing 7, largest 20, the
// spacing factor 1.5, bent bars from 1 m of clear span, straight and bent
// bars of at least 8 mm. The span steel of a two-way span section is the
// least 0.002·100·13 = 2.6 cm²/m.
class SlabRedesignStepsDemo : public StartupFixture {
protected:
    gui::DialogResponder responder;
    static constexpr int slab = 1;
    void SetUpSlab() {
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        rt::Get(model::SlabResultFileNo, slab, result);
        rt::Get(model::SlabDesignFileNo, slab, design);
        const auto& o = SlabDesign.Options;
        ASSERT_EQ(model::Model.FloorTable[slab].V2, 15);
        ASSERT_EQ(result.Get(F::SpanX), 5);
        ASSERT_EQ(result.Get(F::SpanY), 4);
        ASSERT_EQ(o.MaxSpacingFactor, 1.5);
        ASSERT_EQ(o.MaxSlabBarSpacing, 20);
        ASSERT_EQ(o.MinBarSpacing, 7);
        ASSERT_EQ(o.MinBentSpan, 1);
        ASSERT_EQ(o.SlabBarOptions, 0);
        ASSERT_EQ(model::BarLibraries.BarTable[1][1], 8);
        ASSERT_EQ(model::BarLibraries.BarTable[1][2], 10);
        for (int k = 1; k <= 4; ++k) ASSERT_LE(result.Get(F::EdgeSupportMember(k)), model::Model.BeamCount);
    }
    const D& Redesign(const F& r, const D& d) {
        rt::Put(model::SlabResultFileNo, slab, r);
        rt::Put(model::SlabDesignFileNo, slab, d);
        OptimiseSlab(slab, 0);
        return SlabDesign.Work.Design;
    }
    F result;
    D design;
};

// Wide supports leave 5 - 2.3 - 2.3 = 0.4 m of clear span in X, below
// 0.08·15 = 1.2 (and below 1 m): no bent bars, s = Int(8²/1.273/2.6) =
// Int(19.34) = 19, accepted (at least 15) and under smax 20: 8/19, straight
// only (arrangement 2, made 1 by the additional bars over the X supports,
// whose 0.88 and 1.77 cm²/m no bent bar crosses). Y keeps its 4 m: s = Int((64 + 64)/1.273/2.6) = 38, halved 19: 8 and
// 8 at 2·19 = 38. With edge 1 on a wall the clear spans are the full spans
// and bars under 10 mm are skipped: s = Int((100 + 100)/1.273/2.6) = 60,
// halved 30, capped at 20: 10 and 10 at 40, in X and in Y.
TEST_F(SlabRedesignStepsDemo, ClearSpansAndDiametersOfASlabOnAWall) {
    SetUpSlab();
    F r = result;
    r.Set(F::EdgeValue(1), 2.3f);
    r.Set(F::EdgeValue(2), 2.3f);
    struct Case {
        const char* what;
        bool wall;
        Bars x, y;
    } cases[] = {
        {"on beams", false, {8, 19, 1, 0, 19}, {8, 38, 1, 8, 38}},
        {"edge 1 on a wall", true, {10, 40, 1, 10, 40}, {10, 40, 1, 10, 40}},
    };
    for (const Case& c : cases) {
        r.Set(F::EdgeSupportMember(1), c.wall ? model::Model.BeamCount + 1 : result.Get(F::EdgeSupportMember(1)));
        const D& d = Redesign(r, design);
        ASSERT_FLOAT_EQ(d.Get(D::AsxSpan), 2.6f) << c.what;
        ASSERT_FLOAT_EQ(d.Get(D::AsySpan), 2.6f) << c.what;
        EXPECT_EQ(XBars(d), c.x) << c.what;
        EXPECT_EQ(YBars(d), c.y) << c.what;
        if (!c.wall) {
            EXPECT_GE(d.Get(D::XLeftAddCode), 1) << "additional bars over the first X support";
        }
    }
}

// A 1:3 plan (Lx = 12, Ly = 4). With no moment over the X supports their
// steels are 0 and X is not continuous: the X span is designed as a simple
// span (mode 0, no least ratio) for its small moment, so s0 = Int(8²/1.273/A)
// is above 20 and X takes the smallest bar at 20, straight only. With the
// support moments kept X stays continuous and the bars are searched: 8 and 8
// at twice min(Int(128/1.273/A)/2, 20).
TEST_F(SlabRedesignStepsDemo, ALongSlabWithoutSupportSteelIsNotContinuous) {
    SetUpSlab();
    F r = result;
    r.Set(F::SpanX, 12.0f);
    D in = design;
    in.Set(D::MxSpan, 0.1f);
    {
        D cut = in;
        cut.Set(D::MxLeft, 0.0f);
        cut.Set(D::MxRight, 0.0f);
        const D& d = Redesign(r, cut);
        EXPECT_EQ(d.Get(D::AsxLeft), 0);
        EXPECT_EQ(d.Get(D::AsxRight), 0);
        const double A = d.Get(D::AsxSpan);
        ASSERT_GT(A, 0);
        ASSERT_GE(rt::Int(64 / 1.273 / A), 20);
        EXPECT_EQ(XBars(d), (Bars{8, 20, 2, 0, 20}));
    }
    {
        const D& d = Redesign(r, in);
        ASSERT_GT(d.Get(D::AsxLeft), 0);
        const double A = d.Get(D::AsxSpan);
        const int s = static_cast<int>(std::min(rt::Int(128 / 1.273 / A) / 2, 20.0));
        EXPECT_EQ(XBars(d), (Bars{8, 2 * s, 1, 8, 2 * s}));
    }
}

// The largest spacing min(1.5·h, 20), rounded, is the spacing of the
// distribution bars of a one-way solid slab (bearing in X: Y at the smallest
// bar, arrangement 2, made 1 by the additional bars over the Y supports):
// 1.5·12 = 18; 1.5·15 = 22.5 gives 20.
TEST_F(SlabRedesignStepsDemo, TheLargestSpacingSetsTheDistributionBars) {
    SetUpSlab();
    model::FloorEntry& e = model::Model.FloorTable[slab];
    e.V5 = 1;
    for (const auto& [h, smax] : {std::pair{12.0f, 18}, std::pair{15.0f, 20}}) {
        e.V2 = h;
        const D& d = Redesign(result, design);
        EXPECT_EQ(d.Get(D::AsySpan), 0) << h;
        EXPECT_EQ(YBars(d), (Bars{8, smax, 1, 0, 0})) << h;
        EXPECT_GE(d.Get(D::YLeftAddCode), 1) << h;
    }
}

// A zero span X is taken as 0.1 m: Ly/Lx = 40 and Lx/Ly = 0.025 stay finite,
// and the clear span 0.1 m is below 0.08·15 = 1.2, so X takes straight bars
// only for its least 2.6 cm²/m (two-way section, ratio under 2): 8/19,
// arrangement 1 by the additional bars over its supports.
TEST_F(SlabRedesignStepsDemo, AZeroSpanIsTakenAsATenthOfAMetre) {
    SetUpSlab();
    F r = result;
    r.Set(F::SpanX, 0.0f);
    const D& d = Redesign(r, design);
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(std::isfinite(d.Get(D::SectionCheck(k)))) << k;
    EXPECT_TRUE(std::isfinite(d.Get(D::AsySpan)));
    EXPECT_FLOAT_EQ(d.Get(D::AsxSpan), 2.6f);
    EXPECT_EQ(XBars(d), (Bars{8, 19, 1, 0, 19}));
    EXPECT_GE(d.Get(D::XLeftAddCode), 1);
}

}  // namespace
}  // namespace virmon::test
