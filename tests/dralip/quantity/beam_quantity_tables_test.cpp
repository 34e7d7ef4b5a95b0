// The beam rows of the quantity take-off: formwork and concrete of a
// section, the bar lengths and counts of a continuous beam, and the framing
// beam sums of the index against a scan of every beam record.

#include <gtest/gtest.h>

#include <cmath>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/quantity/beam_quantity_tables.h"
#include "engineering/quantity/beam_bar_ends.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using engineering::BeamBarInput;
using engineering::PrintedBeamBarRules;
using engineering::ScreenBeamBarRules;
using quantity::BeamFormworkOf;

engineering::BeamBarLengths BeamBarLengthsOf(const BeamBarInput& in) {
    return engineering::BeamBarLengthsOf(in, PrintedBeamBarRules());
}

TEST(BeamFormworkRow, SidesSoffitAndExtraDepth) {
    struct Case {
        double bw, H, Ln, t1, t2;
        float Dx;
        double d1, d2, F, C;
    };
    const Case cases[] = {
        {30, 50, 4.7, 15, 15, 0, 35, 35, 4.70, 0.705},                 // slabs on both sides
        {30, 50, 4.0, 0, 0, 0, 50, 50, 5.20, 0.60},                    // no slab: d1 = d2 = H
        {30, 20, 4.0, 25, 0, 0, 0, 20, 2.00, 0.24},                    // a slab thicker than the beam
        {30, 50, 4.0, 15, 15, 0.30f, 35, 35, 4.00 + 0.6 * 4.0, 0.96},  // 0.30 m deeper: H 80
    };
    for (const Case& c : cases) {
        const quantity::BeamFormworkRow r = BeamFormworkOf(c.bw, c.H, c.Ln, c.t1, c.t2, c.Dx);
        EXPECT_DOUBLE_EQ(r.D1, c.d1);
        EXPECT_DOUBLE_EQ(r.D2, c.d2);
        EXPECT_NEAR(r.Formwork, c.F, 1e-5) << c.H << " " << c.Dx;
        EXPECT_NEAR(r.Concrete, c.C, 1e-6) << c.H << " " << c.Dx;
    }
}

BeamBarInput OneSpan() {
    BeamBarInput in;
    in.L = 5.0;
    in.Ln = 4.7;
    in.bw = 30;
    in.H = 50;
    in.Cover = 2.5;
    in.Anchorage = 40;
    in.HookFactor = 1;
    in.W[0] = in.W[1] = 0.15;
    in.O[0] = in.O[1] = 0.15;
    in.SpanDiameter = 14;
    in.StirrupSets = 1;
    in.StirrupDiameter = 8;
    in.SpacingMiddle = 20;
    in.SpacingEnd = 10;
    in.AnyColumn = true;
    return in;
}

TEST(BeamBarLengths, EndsWithAndWithoutNeighbours) {
    BeamBarInput in = OneSpan();
    in.Neighbour[0] = true;
    in.NeighbourLength[0] = 4.0;
    const engineering::BeamBarLengths a = BeamBarLengthsOf(in);
    // End 1 continues: top bars reach the support width, span bars its
    // anchorage; end 2 turns down by H - 3c and crosses the support.
    const double free = 0.5 - 0.075 + 0.15;
    EXPECT_NEAR(a.Montage, 5.0 + 0.15 + free, 1e-12);
    EXPECT_NEAR(a.Span, 5.0 + 0.15 + 40 * 0.001 * 14 + free, 1e-12);
    EXPECT_NEAR(a.Web, 5.0 + 0.15 + 0.15 - 0.05, 1e-12);
    EXPECT_NEAR(a.Left, 4.7 / 4 + 0.15 + 1.0 + 0.15, 1e-12);
    EXPECT_NEAR(a.Right, 4.7 / 4 + 0.15 + 0 + free, 1e-12);
    EXPECT_NEAR(a.Bent, 1.0 + 5.0 + 0.0082 * 50 + 0.15 + free, 1e-12);
    // Stirrups: end zones 2 × Int(100 / 10) + 2 = 22 over 2.2 m, the middle 2.5 m at 20 cm.
    EXPECT_EQ(a.StirrupCount, std::nearbyint(250.0 / 20) + 22 + 2);
    EXPECT_NEAR(a.Stirrup, 2 * (80 - 4 * 1.0) / 100 + 0.2, 1e-6) << "hook of 8 mm at least 0.1 m";
    EXPECT_EQ(a.TieCount, 0) << "no tie spacing";

    // A wide support at a flagged column anchors the bars straight.
    BeamBarInput w = OneSpan();
    w.W[1] = 1.4;
    w.O[1] = 0.2;
    w.ColumnFlag[1] = true;
    const engineering::BeamBarLengths b = BeamBarLengthsOf(w);
    EXPECT_NEAR(b.Span - 5.0 - free, 0.05 * 14 - 0.2, 1e-12);
    EXPECT_NEAR(b.Web - 5.0 + 0.05, 0.15 + 0.05 * 14 - 0.2, 1e-12);
}

TEST(BeamBarLengths, StirrupAndTieCases) {
    struct Case {
        double L, Ln, sMid, sEnd, sets;
        double tieSpacing, webCount;
        bool anyColumn, suppressed;
        double stirrups, ties;          // in print: the nearest whole spacings
        double stirrupsOnScreen, tiesOnScreen;  // whole spacings
        bool longBent;
    };
    const Case cases[] = {
        // Middle spacing 0 counts as 30 cm.
        {5.0, 4.7, 0, 10, 1, 0, 0, true, false, std::nearbyint(250.0 / 30) + 24, 0, 8 + 24, 0, false},
        // A middle part below 0.5 m: one spacing over the whole clear length.
        {2.6, 2.3, 20, 10, 2, 0, 0, true, false, 2 * (std::nearbyint(230.0 / 10) + 2), 0, 2 * (23 + 2), 0, false},
        // Tie bars across two web bars every 50 cm.
        {5.0, 4.7, 20, 10, 1, 50, 2, true, false, 36, std::nearbyint(2 * (std::nearbyint(470.0 / 50) + 2)), 36, 22, false},
        // 4.75 m clear: the middle 2.55 m at 20 cm, 12.75 spacings: 13 in
        // print, 12 on screen; the ties 475 / 50 = 9.5: 10 (halves to even)
        // and 9, times 2 web bars with 2 more each.
        {5.05, 4.75, 20, 10, 1, 50, 2, true, false, 13 + 24, 2 * (10 + 2), 12 + 24, 2 * (9 + 2), false},
        // ... but not in a beam without columns when the option says so.
        {5.0, 4.7, 20, 10, 1, 50, 2, false, true, 36, 0, 36, 0, false},
        // A bent bar above 12 m gains H / 100.
        {13.0, 12.7, 20, 10, 1, 0, 0, true, false, std::nearbyint((1270.0 - 220) / 20) + 24, 0, 52 + 24, 0, true},
    };
    for (const Case& c : cases) {
        BeamBarInput in = OneSpan();
        in.L = c.L;
        in.Ln = c.Ln;
        in.SpacingMiddle = c.sMid;
        in.SpacingEnd = c.sEnd;
        in.StirrupSets = c.sets;
        in.TieSpacing = c.tieSpacing;
        in.WebCount = c.webCount;
        in.WebDiameter = 12;
        in.AnyColumn = c.anyColumn;
        in.TieSuppressed = c.suppressed;
        const engineering::BeamBarLengths r = BeamBarLengthsOf(in);
        EXPECT_EQ(r.StirrupCount, c.stirrups) << c.L << " " << c.sMid;
        EXPECT_EQ(r.TieCount, c.ties) << c.tieSpacing;
        // In print the bent bars run over the top bars' extensions too.
        const double bentBase = c.L + 0.0082 * 50 + 2 * (0.5 - 0.075 + 0.15);
        EXPECT_NEAR(r.Bent, bentBase + (c.longBent ? 0.5 : 0.0), 1e-12);
        if (c.ties > 0) {
            EXPECT_NEAR(r.Tie, std::floor(30 - 2 + 2 * 8.0) / 100, 1e-12);
        }
        const engineering::BeamBarLengths v = engineering::BeamBarLengthsOf(in, ScreenBeamBarRules());
        EXPECT_EQ(v.StirrupCount, c.stirrupsOnScreen) << c.L << " " << c.sMid;
        EXPECT_EQ(v.TieCount, c.tiesOnScreen) << c.tieSpacing;
        EXPECT_NEAR(v.Bent, c.L + 0.0082 * 50 + (c.longBent ? 0.5 : 0.0), 1e-12);
        EXPECT_NEAR(v.Montage, r.Montage, 1e-12);
        EXPECT_NEAR(v.Left, r.Left, 1e-12);
    }
    // A tie across a 30.5 cm beam (cover 2.5 cm) of 8 mm stirrups with the
    // hook factor 0.8: 28.5 + 12.8 = 41.3, 0.41 m in print; whole 28 + 12.8
    // = 40.8, 0.40 m on screen.
    BeamBarInput tie = OneSpan();
    tie.bw = 30.5, tie.HookFactor = 0.8, tie.TieSpacing = 50, tie.WebCount = 2, tie.WebDiameter = 12;
    EXPECT_NEAR(BeamBarLengthsOf(tie).Tie, 0.41, 1e-12);
    EXPECT_NEAR(engineering::BeamBarLengthsOf(tie, ScreenBeamBarRules()).Tie, 0.40, 1e-12);
    // Two stirrup sets: the inner legs share the width.
    BeamBarInput two = OneSpan();
    two.StirrupSets = 2;
    EXPECT_NEAR(BeamBarLengthsOf(two).Stirrup, 2 * ((50 - 2) + 2 * (30 - 2) / 3.0) / 100 + 0.2, 1e-6);
    // Further line members get no stirrups.
    BeamBarInput line = OneSpan();
    line.LineMember = true;
    EXPECT_EQ(BeamBarLengthsOf(line).StirrupCount, 0);
}

// A further line member's record holds its bars' spacings (cm): the count
// is the member's width over the spacing as it is, in both take-offs. A
// 100 cm strip: 100 / 30 = 3 1/3 bars at 30 cm, 100 / 25 = 4 at 25 cm, none
// at 0; a beam of the beam list keeps its record's count.
TEST(BeamBarLengths, ALineMembersCountIsItsWidthOverTheSpacing) {
    BeamBarInput line = OneSpan();
    line.bw = 100;
    line.LineMember = true;
    EXPECT_NEAR(engineering::BeamBarCount(line, 30), 10.0 / 3, 1e-12);
    EXPECT_EQ(engineering::BeamBarCount(line, 25), 4);
    EXPECT_EQ(engineering::BeamBarCount(line, 0), 0);
    line.LineMember = false;
    EXPECT_EQ(engineering::BeamBarCount(line, 3), 3);
}

class FramingIndexTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
};

// The index gives what a scan of every beam record per row gives.
TEST_F(FramingIndexTest, IndexSumsEqualTheScanOfEveryRecord) {
    using model::BeamRecord;
    using model::Model;
    quantity::ResetFramingIndex();
    const std::int32_t n = Model.BeamTotal;
    int framed = 0;
    for (std::int32_t first = 1; first <= n; ++first) {
        const std::int32_t last = std::min(n, first + 2);
        double scan = 0;
        BeamRecord r;
        for (std::int32_t k = 1; k <= n; ++k) {
            rt::Get(model::BeamFileNo, k, r);
            const double section = Model.BeamTable[k].Width / 100.0 * (Model.BeamTable[k].Depth / 100.0);
            const auto in = [&](std::int16_t s) { return s >= first && s <= last; };
            if (r.Get(BeamRecord::StartColumn) == 0 &&
                (in(r.Get(BeamRecord::StartCrossBeam1)) || in(r.Get(BeamRecord::StartCrossBeam2))))
                scan += section;
            if (r.Get(BeamRecord::EndColumn) == 0 &&
                (in(r.Get(BeamRecord::EndCrossBeam1)) || in(r.Get(BeamRecord::EndCrossBeam2))))
                scan += section;
        }
        if (scan > 0) ++framed;
        EXPECT_NEAR(quantity::FramingBeamSections(first, last), scan, 1e-12) << first;
    }
    EXPECT_GT(framed, 0) << "the demo has beams resting on beams";
}

}  // namespace
}  // namespace dralip::test
