// The balancing of beams against columns: two passes when the columns are
// stronger, one reduction more when a joint's columns carry 0.998 of its
// beams, chains computed on their first beam, panel beams skipped, axial
// forces carried down the stack, and the ten-point curve interpolation.

#include <gtest/gtest.h>

#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacity_balance.h"

namespace dralip::linear {
namespace {

// Columns 1 (storey 1, joints 2 / 0) and 2 (storey 2 above it, joints 1 / 2),
// curves of moment 10 at every force in both directions; beams 1..3 a chain
// at joint 1 of column 2, span 4 + 0.25 + 0.25.
class Balance : public ::testing::Test {
protected:
    BalanceInputs in;
    void SetUp() override {
        LinearCapacity = LinearCapacityState{};
        in = BalanceInputs{};
        in.Columns.resize(3);
        in.Columns[1].TopJoint = 2;
        in.Columns[2].TopJoint = 1;
        in.Columns[2].BottomJoint = 2;
        in.Columns[2].OwnBottomJoint = 2;
        in.Columns[1].Above = 2;
        for (int c = 1; c <= 2; ++c)
            for (int d = 0; d < 2; ++d)
                for (int p = 0; p < 10; ++p) {
                    in.Columns[static_cast<std::size_t>(c)].CurveAxial[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)] =
                        static_cast<float>(500 - 100 * p);
                    in.Columns[static_cast<std::size_t>(c)].CurveMoment[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)] = 10;
                }
        in.StoreyCount = 2;
        in.StoreyStart = {0, 0, 1, 2};
        in.StoreyColumns = {1, 2};
        in.JointCount = 2;
        in.Beams.resize(4);
        in.Beams[1].ColumnI = 2;
        in.Beams[1].JointI = 1;
        LinearCapacity.ColumnCapacityTable.resize(3);
        for (auto& r : LinearCapacity.ColumnCapacityTable) r.AxialShare = 1;
        LinearCapacity.BeamCapacityTable.resize(4);
        BeamCapacityRow& b = LinearCapacity.BeamCapacityTable[1];
        b.ChainEnd = 3;
        b.ClearSpan = 4;
        b.EndZoneI = b.EndZoneJ = 0.25;
        b.DirectionShareX = b.DirectionShareY = 1;
    }
    BeamCapacityRow& Beam(int b) { return LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)]; }
    void SetBeamMoment(float m) {
        for (int k = 1; k <= 4; ++k) Beam(1).EndMomentI[k] = m;
    }
};

TEST_F(Balance, StrongColumnsTakeTwoPasses) {
    SetBeamMoment(5);
    EXPECT_EQ(BalanceMemberCapacities(in), 2);
    EXPECT_FLOAT_EQ(Beam(1).EndMomentI[1], 5);
    // Column 2 at joint 1: 10 of its top (only column there).
    EXPECT_FLOAT_EQ(LinearCapacity.Joints->Column[1][1], 10);
    EXPECT_FLOAT_EQ(LinearCapacity.Joints->Beam[1][1], 5);
    EXPECT_FLOAT_EQ(LinearCapacity.ColumnCapacityTable[2].TopMoment[3], 10);
    // V = 5 / 4.5 to column 2, +V in the positive cases, and down to column 1.
    EXPECT_NEAR(LinearCapacity.ColumnCapacityTable[2].AxialIncrement[1], 5 / 4.5, 1e-6);
    EXPECT_NEAR(LinearCapacity.ColumnCapacityTable[2].AxialIncrement[2], -5 / 4.5, 1e-6);
    EXPECT_NEAR(LinearCapacity.ColumnCapacityTable[1].AxialIncrement[1], 5 / 4.5, 1e-6);
    EXPECT_NEAR(Beam(1).CapacityShear[4], 5 / 4.5, 1e-6);
}

TEST_F(Balance, JointAtPointNineNineEightIsReducedOnce) {
    SetBeamMoment(static_cast<float>(10 / 0.998));
    EXPECT_EQ(BalanceMemberCapacities(in), 3);
    EXPECT_NEAR(Beam(1).EndMomentI[1], 10, 1e-4);
    // The chain's other beams carry the head's values.
    EXPECT_FLOAT_EQ(Beam(2).EndMomentI[2], Beam(1).EndMomentI[2]);
    EXPECT_FLOAT_EQ(Beam(3).CapacityShear[3], Beam(1).CapacityShear[3]);
    // 0.999 of the beams is carried: no reduction.
    SetUp();
    SetBeamMoment(static_cast<float>(10 / 0.9991));
    EXPECT_EQ(BalanceMemberCapacities(in), 2);
}

TEST_F(Balance, PanelBeamsAreSkipped) {
    SetBeamMoment(50);
    in.Beams[1].WallLink = 1;
    EXPECT_EQ(BalanceMemberCapacities(in), 2);
    EXPECT_FLOAT_EQ(LinearCapacity.Joints->Beam[1][1], 0);
    EXPECT_FLOAT_EQ(Beam(1).EndMomentI[1], 50);
    // A negative link: its shear and moments count, it is never reduced.
    in.Beams[1].WallLink = -1;
    EXPECT_EQ(BalanceMemberCapacities(in), 2);
    EXPECT_FLOAT_EQ(LinearCapacity.Joints->Beam[1][1], 50);
    EXPECT_FLOAT_EQ(Beam(1).EndMomentI[1], 50);
}

TEST_F(Balance, ForcesOutsideTheCurveGiveTheFloor) {
    in.Columns[2].GravityAxial = 900;  // above every point: capacity 0
    in.Columns[2].TopX = 2;
    SetBeamMoment(5);
    BalanceMemberCapacities(in);
    EXPECT_FLOAT_EQ(LinearCapacity.ColumnCapacityTable[2].TopMoment[1], 2);
    EXPECT_FLOAT_EQ(LinearCapacity.ColumnCapacityTable[2].TopMoment[2], 0.01f);  // negative: the floor
    EXPECT_FLOAT_EQ(LinearCapacity.ColumnCapacityTable[2].BottomMoment[1], 0);
    // A gravity moment adds in the positive case and takes off in the negative.
    in.Columns[2].GravityAxial = 0;
    BalanceMemberCapacities(in);
    EXPECT_FLOAT_EQ(LinearCapacity.ColumnCapacityTable[2].TopMoment[1], 12);
    EXPECT_FLOAT_EQ(LinearCapacity.ColumnCapacityTable[2].TopMoment[2], 8);
}

// The second half: column 2 (top storey, joint 1 with one beam of 5) takes
// the beam sum as its top moment when its earthquake moment is not 0; the
// joint 2 between the two columns has no beam and its columns dominate, so
// it is flagged and column 2's bottom moment keeps a positive sign in the
// negative cases. Cases 1 and 3 turn the signs; shears |T + B| / h.
TEST_F(Balance, BalancedMomentsSignsAndShears) {
    in.Columns[1].Storey = 1;
    in.Columns[2].Storey = 2;
    in.Columns[1].Position = in.Columns[2].Position = 1;
    in.Columns[1].OwnTopJoint = 2;
    in.Columns[2].OwnTopJoint = 1;
    in.PositionCount = 1;
    GroupColumns(in);
    BalanceColumn& top = in.Columns[2];
    top.EqTopX = top.SignTopX = 3;
    top.EqTopY = top.SignTopY = -2;
    top.Height = 3;
    SetBeamMoment(5);
    BalanceMemberCapacities(in);
    BalancedColumnMoments(in);
    const ColumnCapacityRow& r = LinearCapacity.ColumnCapacityTable[2];
    EXPECT_FLOAT_EQ(r.TopMoment[1], -5);
    EXPECT_FLOAT_EQ(r.TopMoment[2], 5);
    EXPECT_FLOAT_EQ(r.TopMoment[3], 5);
    EXPECT_FLOAT_EQ(r.TopMoment[4], -5);
    EXPECT_EQ(LinearCapacity.Joints->Reversal[2][2], -1);
    EXPECT_FLOAT_EQ(r.BottomMoment[1], -10);
    EXPECT_FLOAT_EQ(r.BottomMoment[2], 10);
    EXPECT_FLOAT_EQ(r.EndShear[1], -5);
    EXPECT_FLOAT_EQ(r.EndShear[2], 5);
    // Without an earthquake moment at its top the column takes none.
    SetUp();
    in.Columns[1].Storey = 1;
    in.Columns[2].Storey = 2;
    in.Columns[2].OwnTopJoint = 1;
    GroupColumns(in);
    SetBeamMoment(5);
    BalanceMemberCapacities(in);
    BalancedColumnMoments(in);
    EXPECT_FLOAT_EQ(LinearCapacity.ColumnCapacityTable[2].TopMoment[2], 0);
}

// A column whose sums are taken at other joints than its own (a polygon
// column at its companion's) reads its sign overrides at its own joints.
// Column 2 as above, its own bottom joint 3 (ungoverned) while its sums stay
// at joints 1 / 2, its bottom earthquake moment -1. Worked by hand, case 2:
// top +5 as above; the bottom keeps the moment's sign, -10 (read at joint 2,
// flagged, it would be +10); shear |5 - 10| / 3 = 5/3 (not 15/3 = 5).
TEST_F(Balance, SignsAreReadAtTheColumnsOwnJoints) {
    in.Columns[1].Storey = 1;
    in.Columns[2].Storey = 2;
    in.Columns[1].Position = in.Columns[2].Position = 1;
    in.Columns[1].OwnTopJoint = 2;
    in.Columns[2].OwnTopJoint = 1;
    in.Columns[2].OwnBottomJoint = 3;
    in.JointCount = 3;
    in.PositionCount = 1;
    GroupColumns(in);
    BalanceColumn& top = in.Columns[2];
    top.Polygon = true;
    top.EqTopX = top.SignTopX = 3;
    top.SignBottomX = -1;
    top.Height = 3;
    SetBeamMoment(5);
    BalanceMemberCapacities(in);
    BalancedColumnMoments(in);
    ASSERT_EQ(LinearCapacity.Joints->Reversal[2][2], -1);
    ASSERT_EQ(LinearCapacity.Joints->Reversal[3][2], 0);
    const ColumnCapacityRow& r = LinearCapacity.ColumnCapacityTable[2];
    EXPECT_FLOAT_EQ(r.TopMoment[2], 5);
    EXPECT_FLOAT_EQ(r.BottomMoment[2], -10);
    EXPECT_FLOAT_EQ(r.EndShear[2], 5.0f / 3);
}

TEST_F(Balance, AnalysisForcesAndAxialOverflow) {
    in.Columns[1].Storey = 1;
    in.Columns[2].Storey = 2;
    GroupColumns(in);
    in.AnalysisForces = true;
    in.Columns[2].EqShear = {0, 1, 2, 3, 4};
    in.Columns[2].EqAxial = {0, 5, 6, 7, 8};
    BalancedColumnMoments(in);
    const ColumnCapacityRow& r = LinearCapacity.ColumnCapacityTable[2];
    EXPECT_FLOAT_EQ(r.EndShear[1], -1);
    EXPECT_FLOAT_EQ(r.EndShear[4], 4);
    EXPECT_FLOAT_EQ(r.AxialIncrement[3], -7);
    EXPECT_FLOAT_EQ(r.AxialIncrement[2], 6);
    // Column 1's force above its curve's first point (600 against 500) goes
    // to its companion; one below the last point (−400) the difference.
    in.AnalysisForces = false;
    in.Columns[1].Companion = 2;
    in.Columns[1].GravityAxial = 600;
    LinearCapacity.ColumnCapacityTable[2].AxialIncrement = CaseValues{};
    BalancedColumnMoments(in);
    EXPECT_FLOAT_EQ(r.AxialIncrement[1], 100);
    in.Columns[1].GravityAxial = -450;
    LinearCapacity.ColumnCapacityTable[2].AxialIncrement = CaseValues{};
    BalancedColumnMoments(in);
    EXPECT_FLOAT_EQ(r.AxialIncrement[4], -50);
}

TEST(CurveInterpolation, TenPointsOfARecord) {
    using CAP = model::ColumnCapacityRecord;
    CAP r;
    for (int p = 0; p < 10; ++p) {
        r.Set(CAP::CurveAxialForce(20 + p), static_cast<float>(300 - 50 * p));
        r.Set(CAP::CurveMoment(20 + p), static_cast<float>(p * (9 - p)));
    }
    bool outside = true;
    // Between points 2 (200, 14) and 3 (150, 18): at 180, 14 + (−20)(4)/(−50) = 15.6.
    EXPECT_NEAR(InterpolateCurve10(r, 2, 180, outside), 15.6, 1e-6);
    EXPECT_FALSE(outside);
    EXPECT_EQ(InterpolateCurve10(r, 2, 400, outside), 0);
    EXPECT_TRUE(outside);
    EXPECT_EQ(InterpolateCurve10(r, 2, -200, outside), 0);
    EXPECT_TRUE(outside);
}

}  // namespace
}  // namespace dralip::linear
