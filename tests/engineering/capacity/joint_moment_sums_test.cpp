// The joint and storey sums of a balanced moment mechanism on a hand-made
// frame: two columns, a wall and three beam chains meeting at joints 1..4 of
// storey row 1, under both programs' rules.

#include "engineering/capacity/joint_moment_sums.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/results/seismic_results.h"

namespace engineering {
namespace {

struct Frame {
    std::vector<JointMomentColumn> columns = std::vector<JointMomentColumn>(3);
    std::vector<JointMomentWall> walls = std::vector<JointMomentWall>(2);
    std::vector<JointMomentBeam> beams = std::vector<JointMomentBeam>(6);
    std::vector<std::array<float, 5>> column = std::vector<std::array<float, 5>>(3), own = column;
    std::vector<float> softX = std::vector<float>(3), softY = softX;

    Frame() {
        // Column 101 turned by 90° over joint 1, 0.1 m between its levels.
        JointMomentColumn& c1 = columns[1];
        c1.Number = 101, c1.Row = 1, c1.TopJoint = 1, c1.Height = 0.1, c1.Angle = 90;
        c1.Curve1 = {0, 10, 10, 10, 10}, c1.Curve2 = {0, 20, 20, 20, 20};
        // Column 102 of an own material between joints 2 and 1, 3 m.
        JointMomentColumn& c2 = columns[2];
        c2.Number = 102, c2.Row = 1, c2.TopJoint = 2, c2.BottomJoint = 1, c2.Material = 1, c2.Height = 3;
        c2.Curve1 = {0, 4, 5, 6, 7}, c2.Curve2 = {0, 1, 1, 1, 1};
        // A wall whose panel beam shares its material with its first end
        // column only: half at the beam's joint 2 and the wall's joint 1,
        // half at the record's other joints 3 and 4.
        JointMomentWall& w = walls[1];
        w.Row = 1, w.Material = 1, w.TopJoint = 1, w.FirstAlternate = 3, w.SecondAlternate = 4;
        w.BeamStartJoint = 2, w.BeamEndJoint = 3, w.StartColumnMaterial = 1, w.EndColumnMaterial = 0;
        w.StartColumnHeight = 3, w.EndColumnHeight = 0.1, w.Length = 4;
        w.Moment = {0, 8, 8, 6, 6};
        // Chain 1-2 from column 1 at joint 1 to column 2 at joint 2.
        JointMomentBeam& b1 = beams[1];
        b1.ChainLast = 2, b1.StartColumn = 1, b1.StartJoint = 1, b1.Level = 3, b1.ShareX = 0.8, b1.ShareY = 0.6;
        b1.MomentI = {0, 2, 3, 4, 5}, b1.MomentJ = {0, 1, 1, 2, 2};
        beams[2].EndColumn = 2, beams[2].EndJoint = 2, beams[2].Level = 3;
        beams[2].MomentI = beams[2].MomentJ = {0, 50, 50, 50, 50};  // inside the chain: not read
        beams[3].Panel = true, beams[3].StartColumn = 1, beams[3].StartJoint = 1, beams[3].EndColumn = 2;
        beams[3].EndJoint = 2, beams[3].Level = 3, beams[3].MomentI = {0, 70, 70, 70, 70};
        // An own-material beam with no column at its first end.
        JointMomentBeam& b4 = beams[4];
        b4.Material = 1, b4.StartJoint = 3, b4.EndColumn = 2, b4.EndJoint = 1, b4.Level = 3, b4.ShareX = 1;
        b4.MomentI = {0, 9, 9, 9, 9}, b4.MomentJ = {0, 3, 4, 5, 6};
        // Framed, but 0.5 m over the basement at 0: no sums.
        JointMomentBeam& b5 = beams[5];
        b5.ChainLast = 5, b5.StartColumn = 1, b5.StartJoint = 1, b5.EndColumn = 2, b5.EndJoint = 2, b5.Level = 0.5;
        b5.MomentI = b5.MomentJ = {0, 90, 90, 90, 90};
    }
    JointMomentSums Run(const JointMomentRules& rules) {
        JointMomentInputs in;
        in.Columns = columns, in.Walls = walls, in.Beams = beams;
        in.JointCount = 4;
        return SumJointMoments(in, {column, own, softX, softY}, rules);
    }
};

// Screen rules (180/π, the record's heights): column 101 gives X 20, Y 10;
// 102 gives X 4, 5 and Y 1, 1; the wall's halves 4, 4, 3, 3.
//   joint 1: 20 + 4 + 4 = 28, 20 + 5 + 4 = 29, 10 + 1 + 3 = 14, 14; label 101
//   joint 2: 4 + 4 = 8, 5 + 4 = 9, 1 + 3 = 4, 4; label 102
//   joints 3 and 4: the wall's other halves 4, 4, 3, 3; no label
//   row 1: 20 + 4 + 8 = 32, 33, 10 + 1 + 6 = 17, 17; own 12, 13, 7, 7
//   soft X: 2·20/0.1 + 2·4/3 + 2·8/4 = 406.667; Y: 2·10/0.1 + 2·1/3 + 2·6/4 = 203.667
TEST(JointMomentSums, OneJointAndOneRowOnScreen) {
    Frame f;
    const JointMomentSums s = f.Run(ScreenJointMomentRules);
    const std::array<float, 5> j1{101, 28, 29, 14, 14}, j2{102, 8, 9, 4, 4}, j3{0, 4, 4, 3, 3};
    for (std::size_t k = 0; k <= 4; ++k) {
        EXPECT_NEAR(s.Column[1][k], j1[k], 1e-5) << k;
        EXPECT_NEAR(s.Column[2][k], j2[k], 1e-5) << k;
        EXPECT_NEAR(s.Column[3][k], j3[k], 1e-5) << k;
        EXPECT_NEAR(s.Column[4][k], j3[k], 1e-5) << k;
    }
    EXPECT_EQ(s.LabelledJoints, 2);
    const std::array<float, 5> row{0, 32, 33, 17, 17}, own{0, 12, 13, 7, 7};
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_NEAR(f.column[1][k], row[k], 1e-5) << k;
        EXPECT_FLOAT_EQ(f.own[1][k], own[k]) << k;
    }
    EXPECT_NEAR(f.softX[1], 400 + 8.0 / 3 + 4, 1e-4);
    EXPECT_NEAR(f.softY[1], 200 + 2.0 / 3 + 3, 1e-4);
}

// The beam chains, alike under both rules. Chain 1-2: 400 and its end
// moments at joints 1 (2, 3, 4, 5) and 2 (1, 1, 2, 2); beam 3 a wall panel;
// beam 4: no column at its first end, so only its second end, 4 and
// 3, 4, 5, 6 at joint 1; beam 5 framed but not above the basement.
//   joint 1: tally 404, 5, 7, 9, 11; joint 2: tally 400, 1, 1, 2, 2
//   T1 = 0.8·(2 + 1) + 1·3 = 5.4, T2 = 0.8·4 + 4 = 7.2,
//   T3 = 0.6·(4 + 2) + 0·5 = 3.6, T4 = 0.6·7 = 4.2: TX 5.4, TY 3.6
//   B = joints 1 + 2: 6, 8, 11, 13; framed chains 1-2 and 5
TEST(JointMomentSums, TheBeamChainsTallyAndTotals) {
    for (const JointMomentRules& rules : {ScreenJointMomentRules, PrintedJointMomentRules}) {
        Frame f;
        const JointMomentSums s = f.Run(rules);
        const std::array<float, 5> j1{404, 5, 7, 9, 11}, j2{400, 1, 1, 2, 2};
        for (std::size_t k = 0; k <= 4; ++k) {
            EXPECT_FLOAT_EQ(s.Beam[1][k], j1[k]) << k;
            EXPECT_FLOAT_EQ(s.Beam[2][k], j2[k]) << k;
            EXPECT_FLOAT_EQ(s.Beam[3][k], 0) << k;
        }
        const std::array<double, 5> T{0, 5.4, 7.2, 3.6, 4.2}, B{0, 6, 8, 11, 13};
        for (std::size_t k = 1; k <= 4; ++k) {
            EXPECT_NEAR(s.BeamTotals[k], T[k], 1e-6) << k;
            EXPECT_DOUBLE_EQ(s.JointBeamSums[k], B[k]) << k;
        }
        EXPECT_NEAR(s.BeamTotalX, 5.4, 1e-6);
        EXPECT_NEAR(s.BeamTotalY, 3.6, 1e-6);
        EXPECT_EQ(s.FramedChains, 2);
    }
}

// Printed rules: 90/57.295 = 1.5708177 rad, 2.137e-5 past a right angle, so
// column 101 gives X 10·2.137e-5 + 20 = 20.000214 and Y 10.000427; its
// 0.1 m level span counts as 1. The wall's height is the mean of its end
// columns' 3 and 1 (0.1 counted as 1): 2.
//   soft X: 2·20.000214/1 + 2·4/3 + 2·8/2 = 50.66709
//   soft Y: 2·10.000427/1 + 2·1/3 + 2·6/2 = 26.66752
//   joint 1 X: 20.000214 + 4 + 4 = 28.000214
TEST(JointMomentSums, ThePrintedRulesTurnAndHeights) {
    Frame f;
    const JointMomentSums s = f.Run(PrintedJointMomentRules);
    EXPECT_NEAR(s.Column[1][1], 28.000214, 2e-6);
    EXPECT_NEAR(s.Column[1][3], 14.000427, 2e-6);
    EXPECT_NEAR(f.column[1][1], 32.000214, 4e-6);
    EXPECT_NEAR(f.softX[1], 50.66709, 1e-4);
    EXPECT_NEAR(f.softY[1], 26.66752, 1e-4);
}

// A row outside the storey sums reaches none of them; its joints still
// take the moments, and the left-out moments are counted.
TEST(JointMomentSums, AMemberOutsideTheRowsReachesOnlyItsJoints) {
    Frame f;
    f.columns[1].Row = 3;
    f.walls[1].Row = -1;
    const JointMomentSums s = f.Run(ScreenJointMomentRules);
    EXPECT_NEAR(s.Column[1][1], 28, 1e-5);
    EXPECT_FLOAT_EQ(f.column[1][1], 4);
    EXPECT_NEAR(f.softX[1], 8.0 / 3, 1e-5);
    EXPECT_EQ(s.LeftOut, 8);  // four cases of each
    EXPECT_EQ(Frame().Run(ScreenJointMomentRules).LeftOut, 0);
}

TEST(JointMomentSums, HeightsAndStoreyLoads) {
    EXPECT_EQ(MemberHeight(0.1, PrintedJointMomentRules), 1.0);
    EXPECT_EQ(MemberHeight(-2, PrintedJointMomentRules), 1.0);
    EXPECT_EQ(MemberHeight(0.2, PrintedJointMomentRules), 0.2);
    EXPECT_EQ(MemberHeight(0, ScreenJointMomentRules), 1.0);
    EXPECT_EQ(MemberHeight(0.1, ScreenJointMomentRules), 0.1);
    // Rows 2 and 3 are above 0 + 0.5; row 1 at 0.5 is not. X: 2 + 4 = 6,
    // 2·3 + 4·6 = 30, the lowest row 2. Y over a base of 1: rows 2 (3 m) and
    // 3 (6 m) are above 1.5: 5 + 7 = 12, 5·(3 − 1) + 7·(6 − 1) = 45, row 2.
    const auto results = std::make_unique<model::SeismicResultsState>();
    model::SeismicResultsState& r = *results;
    r.DiaphragmCount = 3;
    const double level[] = {0, 0.5, 3, 6}, fx[] = {0, 100, 2, 4}, fy[] = {0, 100, 5, 7};
    for (int i = 0; i <= 3; ++i) r.DiaphragmLevel[i] = level[i], r.DesignForceX[i] = fx[i], r.DesignForceY[i] = fy[i];
    const BaseStoreyLoads x = StoreyLoadsAbove(r, true, 0), y = StoreyLoadsAbove(r, false, 1);
    EXPECT_DOUBLE_EQ(x.Load, 6);
    EXPECT_DOUBLE_EQ(x.Moment, 30);
    EXPECT_EQ(x.First, 2);
    EXPECT_DOUBLE_EQ(y.Load, 12);
    EXPECT_DOUBLE_EQ(y.Moment, 45);
    EXPECT_EQ(y.First, 2);
    const BaseStoreyLoads none = StoreyLoadsAbove(r, true, 10);
    EXPECT_EQ(none.Moment, 0);
    EXPECT_EQ(none.First, 3);
}

}  // namespace
}  // namespace engineering
