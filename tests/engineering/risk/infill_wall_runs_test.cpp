// The infill walls on beam lines under the viewer's and the printed rules:
// walls worked by hand, then a table of the cases where the two reports
// judge otherwise.

#include "engineering/risk/infill_wall_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace engineering::risk {
namespace {

constexpr InfillWallRules Both[] = {ViewerInfillWallRules, PrintedInfillWallRules};

// A 19 cm brick span with 2 cm of coat per face, 3.0 m long, 270 cm high,
// framed, on a storey of 3.0 m under a 50 cm beam.
InfillSpan Brick(std::int32_t member) {
    InfillSpan s;
    s.Member = member;
    s.Thickness = 19;
    s.Height = 270;
    s.Flag = 1;
    s.Length = 3.0;
    s.Gap = 3.0 - 0.5 - 2.7;
    s.Coat = 4;
    s.StartColumn = 1;
    s.EndColumn = 2;
    return s;
}

// One full span: B = 23, Rd = sqrt(300² + 270²) = 403.6, Rd/B = 17.5,
// Aw = 8.1, A = 3.0 × 23 / 100 = 0.69; its own window of 0.3 m² gives
// Ab/Aw = 0.037, so it counts.
TEST(InfillWallRuns, OneFullSpanWorkedByHand) {
    for (const InfillWallRules& rules : Both) {
        InfillSpan s = Brick(101);
        s.Openings = 0.3;
        const std::vector<InfillRun> walls = InfillWallRuns({s}, rules);
        ASSERT_EQ(walls.size(), 1u);
        const InfillRun& w = walls[0];
        EXPECT_DOUBLE_EQ(w.L, 3.0);
        EXPECT_DOUBLE_EQ(w.H, 270);
        EXPECT_DOUBLE_EQ(w.B, 23);
        EXPECT_TRUE(w.Framed);
        EXPECT_NEAR(w.V.Aw, 8.1, 1e-12);
        EXPECT_NEAR(w.V.Ab, 0.3, 1e-12);
        EXPECT_NEAR(w.V.A, 0.69, 1e-12);
        EXPECT_NEAR(w.V.Rd, 403.609, 1e-3);
        EXPECT_TRUE(w.V.Effective);
    }
}

// Three spans of one beam, the middle one without a wall under its 50 cm
// beam: one wall of L = 9.0 m, H = 270, B = 23. The gap over the middle
// span is 3.0 − 0.5 = 2.5 m, 7.5 m² of openings (the windows of the full
// spans do not count); Aw = 24.3 less the 16.2 m² of wall present is 8.1,
// more than 7.5, so Ab = 8.1: Ab/Aw = 1/3, and Rd = sqrt(900² + 270²) =
// 939.6, Rd/B = 40.9: neither test holds.
TEST(InfillWallRuns, ThreeSpansWithAnOpenMiddleWorkedByHand) {
    for (const InfillWallRules& rules : Both) {
        InfillSpan open = Brick(101);
        open.Thickness = 0;
        open.Height = 0;
        open.Flag = 0;
        open.Gap = 3.0 - 0.5;
        std::vector<InfillSpan> spans = {Brick(101), open, Brick(101)};
        spans[0].Openings = 0.3;
        const std::vector<InfillRun> walls = InfillWallRuns(spans, rules);
        ASSERT_EQ(walls.size(), 1u);
        const InfillRun& w = walls[0];
        EXPECT_EQ(w.First, 0u);
        EXPECT_EQ(w.Last, 2u);
        EXPECT_DOUBLE_EQ(w.L, 9.0);
        EXPECT_DOUBLE_EQ(w.H, 270);
        EXPECT_DOUBLE_EQ(w.B, 23);
        EXPECT_NEAR(w.V.Aw, 24.3, 1e-12);
        EXPECT_NEAR(w.V.Ab, 8.1, 1e-9);
        EXPECT_NEAR(w.V.Rd / w.B, 40.85, 0.01);
        EXPECT_TRUE(TooSlender(w.V, w.B));
        EXPECT_TRUE(TooOpen(w.V, rules));
        EXPECT_FALSE(w.V.Effective);
    }
}

// Two beams in a row are two runs; a wall thinner than 5 cm with its coat
// is left out.
TEST(InfillWallRuns, EachBeamIsARunAndThinWallsAreLeftOut) {
    for (const InfillWallRules& rules : Both) {
        InfillSpan thin = Brick(102);
        thin.Thickness = 4;
        thin.Coat = 0;
        const std::vector<InfillRun> walls = InfillWallRuns({Brick(101), thin, Brick(103)}, rules);
        ASSERT_EQ(walls.size(), 2u);
        EXPECT_EQ(walls[0].Last, 0u);
        EXPECT_EQ(walls[1].First, 2u);
    }
}

// A 20 cm brick wall 90 cm high on one framed beam of 5 m between column
// faces 0.15 m deep at each end, under a 50 cm beam on a 3.00 m storey: it
// stops short of the beam (flag 0).
InfillSpan SillWall() {
    InfillSpan s = Brick(104);
    s.Thickness = 20;
    s.Height = 90;
    s.Flag = 0;
    s.Length = 5.0 - 0.15 - 0.15;
    s.Gap = 3.00 - 0.50 - 0.90;
    s.Coat = 0;
    return s;
}

// The sill wall in print: L = 4.70, Aw = 4.70 × 0.90 = 4.23 m², the gap
// above it 1.60 m over 4.70 m gives Ab = 7.52 m² (the wall present, 4.23 m²,
// leaves nothing of Aw over), Ab/Aw = 1.78 > 0.05: it does not count,
// although Rd = sqrt(470² + 90²) = 478.5 and Rd/B = 23.9 pass; Aknx is 0,
// not A = 4.70 × 0.20 = 0.94 m².
TEST(InfillWallRuns, ASillWallOnOneBeamWorkedByHand) {
    const std::vector<InfillRun> walls = InfillWallRuns({SillWall()}, PrintedInfillWallRules);
    ASSERT_EQ(walls.size(), 1u);
    const InfillRun& w = walls[0];
    EXPECT_DOUBLE_EQ(w.B, 20);
    EXPECT_TRUE(w.Framed);
    EXPECT_NEAR(w.V.Aw, 4.23, 1e-9);
    EXPECT_NEAR(w.V.Ab, 7.52, 1e-9);
    EXPECT_NEAR(w.V.Ab / w.V.Aw, 1.78, 0.005);
    EXPECT_NEAR(w.V.A, 0.94, 1e-9);
    EXPECT_NEAR(w.V.Rd / w.B, 23.9, 0.05);
    EXPECT_FALSE(TooSlender(w.V, w.B));
    EXPECT_TRUE(TooOpen(w.V, PrintedInfillWallRules));
    EXPECT_FALSE(w.V.Effective);
}

// Where the two reports judge a beam line otherwise: the count of walls
// and, for the first, its opening area and whether it is framed.
TEST(InfillWallRuns, TheTwoReportsRules) {
    InfillSpan flagTwo = Brick(101);
    flagTwo.Flag = 2;  // 270 cm under a higher storey, coded 2
    InfillSpan parapet = Brick(102);
    parapet.Thickness = 10;
    parapet.Height = 100;
    parapet.Flag = 0;
    parapet.Gap = 3.0 - 0.5 - 1.0;
    InfillSpan unframed = Brick(103);
    unframed.StartColumn = -3;
    const struct Case {
        const char* name;
        std::vector<InfillSpan> spans;
        std::size_t viewerWalls, printedWalls;
        double printedAb;  // of the printed first wall
        bool viewerFramed, printedFramed;
    } cases[] = {
        // A flag of 2 is neither open nor full on screen: no wall; in print
        // it is open, judged at the run's end: 19 cm without coat, its own
        // gap 3.0 − 0.5 − 2.7 = −0.2 m counts as 0, and the wall present
        // (8.1 m²) fills Aw: Ab = 0.
        {"flag two", {flagTwo}, 0, 1, 0.0, true, true},
        // The sill wall below: left out on screen; in print its own gap
        // 1.60 m × 4.70 m = 7.52 m² is its opening.
        {"sill wall", {SillWall()}, 0, 1, 7.52, true, true},
        // A full span, then a 1 m parapet: on screen the run ends open and
        // is left out; in print L = 6, H = 270, B = 23, the gap 1.5 m × 3 =
        // 4.5 m² against Aw 16.2 less the 8.1 + 3.0 m² present = 5.1.
        {"run ending open", {Brick(102), parapet}, 0, 1, 5.1, true, true},
        // A column number below 0 frames the wall only in print.
        {"negative column", {unframed}, 1, 1, 0.0, false, true},
    };
    for (const Case& c : cases) {
        const std::vector<InfillRun> viewer = InfillWallRuns(c.spans, ViewerInfillWallRules);
        const std::vector<InfillRun> printed = InfillWallRuns(c.spans, PrintedInfillWallRules);
        ASSERT_EQ(viewer.size(), c.viewerWalls) << c.name;
        ASSERT_EQ(printed.size(), c.printedWalls) << c.name;
        if (!viewer.empty()) {
            EXPECT_EQ(viewer[0].Framed, c.viewerFramed) << c.name;
        }
        if (!printed.empty()) {
            EXPECT_EQ(printed[0].Framed, c.printedFramed) << c.name;
            EXPECT_NEAR(printed[0].V.Ab, c.printedAb, 1e-9) << c.name;
        }
    }
    const InfillRun w = InfillWallRuns({Brick(102), parapet}, PrintedInfillWallRules)[0];
    EXPECT_DOUBLE_EQ(w.L, 6.0);
    EXPECT_DOUBLE_EQ(w.H, 270);
    EXPECT_DOUBLE_EQ(w.B, 23);
}

TEST(InfillWallRuns, LengthTopAndShareByTheRules) {
    // A 3-4-5 span less 0.2 and 0.3 m of supports: 4.5 m, shares 0.6 and 0.8.
    for (const InfillWallRules& rules : Both) {
        const InfillWallLength l = WallLengthOf(3, -4, 0.2, 0.3, rules);
        EXPECT_NEAR(l.L, 4.5, 1e-6);
        EXPECT_NEAR(l.Cx, 0.6, 1e-6);
        EXPECT_NEAR(l.Cy, 0.8, 1e-6);
        EXPECT_DOUBLE_EQ(WallLengthOf(0.004, 0, 0, 0, rules).L, 0.01);
        EXPECT_DOUBLE_EQ(WallLengthOf(1.0, 0, 0.6, 0.6, rules).L, 0.01);
    }
    // Ends 5 mm apart with supports of −0.2 m: the screen raises the 5 mm to
    // 0.01 first (0.21 m), the print takes 0.005 + 0.2 = 0.205 m.
    EXPECT_NEAR(WallLengthOf(0.005, 0, -0.1, -0.1, ViewerInfillWallRules).L, 0.21, 1e-7);
    EXPECT_NEAR(WallLengthOf(0.005, 0, -0.1, -0.1, PrintedInfillWallRules).L, 0.205, 1e-7);

    // A top a millionth of a cm over 300 − 60 = 240 cm reaches the beam in
    // double precision only; 241 cm in both; 240 in neither (coded flag kept).
    EXPECT_EQ(FullHeightFlag(0, 240.000001, 300, ViewerInfillWallRules), 0);
    EXPECT_EQ(FullHeightFlag(0, 240.000001, 300, PrintedInfillWallRules), 1);
    for (const InfillWallRules& rules : Both) {
        EXPECT_EQ(FullHeightFlag(0, 241, 300, rules), 1);
        EXPECT_EQ(FullHeightFlag(2, 240, 300, rules), 2);
    }

    // Ab/Aw a hair above 0.05: over it in double precision only.
    const InfillWallValues v = EvaluateInfillWall(3.0, 270, 23, 0.05 * 8.1 * (1 + 1e-9), true, ViewerInfillWallRules);
    EXPECT_FALSE(TooOpen(v, ViewerInfillWallRules));
    EXPECT_TRUE(v.Effective);
    EXPECT_TRUE(TooOpen(v, PrintedInfillWallRules));
    EXPECT_FALSE(EvaluateInfillWall(3.0, 270, 23, 0.05 * 8.1 * (1 + 1e-9), true, PrintedInfillWallRules).Effective);
}

// The coats of the load library: the first wall type of the kind and
// thickness whose values 7 and 8 are both given counts its value 9 twice;
// kinds 2 and above take none.
TEST(InfillWallRuns, CoatOfTheFirstApplyingWallType) {
    const model::LoadUseState kept = model::LoadUse;
    model::LoadUse = model::LoadUseState{};
    auto type = [](int e, int kind, float t, float v7, float v8, float v9) {
        model::SlabTypeRecord& w = model::LoadUse.SlabTypeRecords[e];
        w.Value1 = kind;
        w.Values[1] = t;  // value 2; values 7, 8 and 9 follow at 6, 7 and 8
        w.Values[6] = v7;
        w.Values[7] = v8;
        w.Values[8] = v9;
    };
    type(1, 0, 19, 0, 1, 5);    // no unit length: does not apply
    type(2, 0, 19, 1, 1, 2);    // brick 19: 2 × 2 = 4
    type(3, 1, 20, 1, 1, 1.5);  // gas concrete 20: 3
    type(4, 2, 6, 1, 1, 1);     // glass: no coat whatever the library says
    model::LoadUse.SlabTypeRecordCount = 4;
    EXPECT_DOUBLE_EQ(InfillCoat(0, 19), 4);
    EXPECT_DOUBLE_EQ(InfillCoat(1, 20), 3);
    EXPECT_DOUBLE_EQ(InfillCoat(1, 19), 0);
    EXPECT_DOUBLE_EQ(InfillCoat(2, 6), 0);
    model::LoadUse = kept;
}

// A span on axis y = 3 from x = 0 to x = 5 under a 50 cm beam, 19 cm of
// brick 250 cm high on a 3.0 m storey (250 > 300 − 60: full height). Its
// first-end column 4 has column 14 above it, its second-end column 5 none:
// only the first end's 0.2 m support comes off, L = 4.8, shares 1 and 0, gap
// 3.0 − 0.5 − 2.5 = 0, the coat 4 and its windows. At 150 cm the wall is
// not full: flag 0 as coded, gap 1.0 m, no coat and no windows; with column
// 15 above column 5 both supports come off, L = 5 − 0.2 − 0.25 = 4.55.
TEST(InfillWallRuns, BeamSpanWorkedByHand) {
    const model::LoadUseState kept = model::LoadUse;
    model::LoadUse = model::LoadUseState{};
    model::SlabTypeRecord& brick = model::LoadUse.SlabTypeRecords[1];
    brick.Value1 = 0;
    brick.Values[1] = 19;
    brick.Values[6] = brick.Values[7] = 1;
    brick.Values[8] = 2;
    model::LoadUse.SlabTypeRecordCount = 1;
    common::Axes = common::AxisState{};
    common::Axes.XAxisTable[1] = {0, 0, ""};
    common::Axes.XAxisTable[2] = {0, 5, ""};
    common::Axes.YAxisTable[1] = {0, 3, ""};
    model::BeamEntry e;
    e.Number = 1203;
    e.Depth = 50;
    e.LineAxis = 2001;
    e.StartAxis = 1001;
    e.EndAxis = 1002;
    e.V17 = 19;
    e.V18 = 250;
    model::BeamRecord rec;
    rec.Set(model::BeamRecord::StartColumn, std::int16_t{4});
    rec.Set(model::BeamRecord::EndColumn, std::int16_t{5});
    rec.Set(model::BeamRecord::StartSupportInner, 0.2f);
    rec.Set(model::BeamRecord::EndSupportInner, 0.25f);
    const model::ColumnDerived kept4 = model::PreparedMembers.Columns[4], kept5 = model::PreparedMembers.Columns[5];
    const std::int32_t keptTotal = model::Model.ColumnTotal;
    model::Model.ColumnTotal = 15;
    model::PreparedMembers.Columns[4].MemberAbove = 14;
    for (const InfillWallRules& rules : Both) {
        model::PreparedMembers.Columns[5].MemberAbove = 0;
        InfillWallLength length;
        const InfillSpan s = BeamInfillSpan(e, rec, 3.0, 300, 0.6, rules, length);
        EXPECT_EQ(s.Member, 1203);
        EXPECT_EQ(s.Kind, 0);
        EXPECT_DOUBLE_EQ(s.Thickness, 19);
        EXPECT_DOUBLE_EQ(s.Height, 250);
        EXPECT_EQ(s.Flag, 1);
        EXPECT_NEAR(s.Length, 4.8, 1e-6);
        EXPECT_DOUBLE_EQ(length.Cx, 1);
        EXPECT_DOUBLE_EQ(length.Cy, 0);
        EXPECT_NEAR(s.Gap, 0, 1e-12);
        EXPECT_DOUBLE_EQ(s.Coat, 4);
        EXPECT_DOUBLE_EQ(s.Openings, 0.6);
        EXPECT_EQ(s.StartColumn, 4);
        EXPECT_EQ(s.EndColumn, 5);
        model::BeamEntry low = e;
        low.V18 = 150;
        model::PreparedMembers.Columns[5].MemberAbove = 15;
        const InfillSpan l = BeamInfillSpan(low, rec, 3.0, 300, 0.6, rules, length);
        EXPECT_EQ(l.Flag, 0);
        EXPECT_NEAR(l.Length, 4.55, 1e-6);
        EXPECT_NEAR(l.Gap, 1.0, 1e-12);
        EXPECT_EQ(l.Coat, 0);
        EXPECT_EQ(l.Openings, 0);
    }
    model::PreparedMembers.Columns[4] = kept4;
    model::PreparedMembers.Columns[5] = kept5;
    model::Model.ColumnTotal = keptTotal;
    common::Axes = common::AxisState{};
    model::LoadUse = kept;
}

// A flag-2 span between two full spans of one beam: the run ends full, so
// both reports judge it, over L = 9.0 m, H = 270 cm, Aw = 9.0 × 2.70 =
// 24.3 m². On screen the flag-2 span is neither open nor full: the wall
// present is the two full spans' 2 × 3.0 × 2.70 = 16.2 m², Ab = 24.3 − 16.2
// = 8.1 m². In print it is open and its own wall present too (its gap
// 3.0 − 0.5 − 2.7 below 0 adds no opening): 24.3 m², Ab = 0.
TEST(InfillWallRuns, AFlagTwoSpanInsideARun) {
    InfillSpan flagTwo = Brick(101);
    flagTwo.Flag = 2;
    const std::vector<InfillSpan> spans = {Brick(101), flagTwo, Brick(101)};
    const std::vector<InfillRun> viewer = InfillWallRuns(spans, ViewerInfillWallRules);
    const std::vector<InfillRun> printed = InfillWallRuns(spans, PrintedInfillWallRules);
    ASSERT_EQ(viewer.size(), 1u);
    ASSERT_EQ(printed.size(), 1u);
    for (const InfillRun* w : {&viewer[0], &printed[0]}) {
        EXPECT_DOUBLE_EQ(w->L, 9.0);
        EXPECT_DOUBLE_EQ(w->H, 270);
        EXPECT_NEAR(w->V.Aw, 24.3, 1e-9);
    }
    EXPECT_NEAR(viewer[0].V.Ab, 8.1, 1e-9);
    EXPECT_NEAR(printed[0].V.Ab, 0, 1e-9);
}

}  // namespace
}  // namespace engineering::risk
