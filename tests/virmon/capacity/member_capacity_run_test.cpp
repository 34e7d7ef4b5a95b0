// The joint balancing of the capacity run on a hand-worked frame (one beam
// between two columns whose curves give 10 t·m at every axial force) and
// the capacity load factors.

#include "virmon/capacity/member_capacity_run.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"

namespace virmon {
namespace {

using model::CapacityValue;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using CAP = model::ColumnCapacityRecord;
using V = model::VerticalMemberRecord;
using B = model::BeamRecord;

class BalancingTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        Capacity = CapacityState{};
        CapacityRun = CapacityRunState{};
        JointMoments = JointMomentTableState{};
        CapacityInputs& in = CapacityRun.In;
        in.ColumnCount = in.OrdinaryColumnCount = 2;
        in.BeamCount = 1;
        in.StoreyCount = 1;
        in.PositionCount = 2;
        CapacityRun.Columns.assign(3, {});
        CapacityRun.Columns[1].Set(V::TopJoint, std::int16_t{1});
        CapacityRun.Columns[2].Set(V::TopJoint, std::int16_t{2});
        CapacityRun.ColumnPosition = {0, 1, 2};
        CapacityRun.ColumnStorey = {0, 1, 1};
        CapacityRun.StoreyStart = {0, 0, 2};
        CapacityRun.StoreyColumns = {1, 2};
        for (int c = 1; c <= 2; ++c) {
            model::Model.ColumnTable[c].Number = 100 + c;
            model::Model.NodeTable[c].Kind = 1;
        }
        CapacityRun.Beams.assign(2, {});
        B& b = CapacityRun.Beams[1];
        b.Set(B::StartColumn, std::int16_t{1});
        b.Set(B::EndColumn, std::int16_t{2});
        b.Set(B::StartNode, std::int16_t{1});
        b.Set(B::EndNode, std::int16_t{2});
        CapacityRun.Curves.assign(3, {});
        for (int c = 1; c <= 2; ++c)
            for (int curve = 1; curve <= 2; ++curve)
                for (int k = 0; k <= 9; ++k) {
                    CapacityRun.Curves[static_cast<std::size_t>(c)].Set(CAP::CurveAxialForce(10 * curve + k), 100.0f - 200.0f * k / 9);
                    CapacityRun.Curves[static_cast<std::size_t>(c)].Set(CAP::CurveMoment(10 * curve + k), 10.0f);
                }
        Capacity.ColumnEndCapacities.assign(3, {});
        for (int c = 1; c <= 2; ++c) Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Set(CR::AxialShare, 1.0f);
        Capacity.BeamEndCapacities.assign(2, {});
        JointMoments.JointColumnMomentTable.Resize(2);
        JointMoments.JointBeamMomentTable.Resize(2);
    }
    void BeamEnds(float m) {
        BR& e = Capacity.BeamEndCapacities[1];
        e.Set(BR::SpanLength, 5.0f);
        e.Set(BR::ShareX, 1.0f);
        e.Set(BR::ShareY, 1.0f);
        e.Set(BR::ChainLastBeam, std::int16_t{1});
        for (int c = 1; c <= 4; ++c) {
            e.Set(CapacityValue(BR::CapacityMomentLeft, c), m);
            e.Set(CapacityValue(BR::CapacityMomentRight, c), m);
        }
    }
    float Beam(std::size_t field, int c) { return Capacity.BeamEndCapacities[1].Get(CapacityValue(field, c)); }
    float Column(std::int32_t col, std::size_t field, int c) {
        return Capacity.ColumnEndCapacities[static_cast<std::size_t>(col)].Get(CapacityValue(field, c));
    }
};

TEST_F(BalancingTest, AJointAtHalfItsBeamSumScalesTheBeamEndsByHalf) {
    BeamEnds(20);
    EXPECT_EQ(BalanceJointCapacities(0), 3);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_FLOAT_EQ(Beam(BR::CapacityMomentLeft, c), 10) << c;
        EXPECT_FLOAT_EQ(Beam(BR::CapacityMomentRight, c), 10) << c;
        // V = (10 + 10) / 5, carried into the end columns with the case's sign.
        EXPECT_FLOAT_EQ(Beam(BR::CapacityShear, c), 4) << c;
        const float sign = c == 1 || c == 3 ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(Column(1, CR::CapacityAxial, c), 4 * sign) << c;
        EXPECT_FLOAT_EQ(Column(2, CR::CapacityAxial, c), -4 * sign) << c;
        // Both joints balance: the column's 10 against the beam's 10.
        EXPECT_FLOAT_EQ(Column(1, CR::CapacityMomentTop, c), 10) << c;
    }
    EXPECT_FLOAT_EQ(JointMoments.JointColumnMomentTable[1][1], 10);
    EXPECT_FLOAT_EQ(JointMoments.JointBeamMomentTable[1][1], 10);
    EXPECT_FLOAT_EQ(JointMoments.JointColumnMomentTable[1][0], 101);
    EXPECT_EQ(Capacity.CapacityIterationCount, 3);
}

TEST_F(BalancingTest, ColumnsStrongerThanTheBeamsScaleNothingAndEndAfterTwoPasses) {
    BeamEnds(5);
    EXPECT_EQ(BalanceJointCapacities(0), 2);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_FLOAT_EQ(Beam(BR::CapacityMomentLeft, c), 5);
        EXPECT_FLOAT_EQ(Beam(BR::CapacityShear, c), 2);
    }
}

// A beam record with a negative panel link: its shear and moments count at
// its joints, but it is never scaled. Worked by hand: V = (20 + 20) / 5 = 8
// into both end columns, joint 1 holds ΣMc 10 against ΣMb 20 (q = 0.5), yet
// no chain is scaled, so the second pass recomputes and ends.
TEST_F(BalancingTest, ANegativePanelLinkAddsItsMomentsButIsNeverScaled) {
    BeamEnds(20);
    CapacityRun.Beams[1].Set(B::PanelRecord, std::int16_t{-1});
    EXPECT_EQ(BalanceJointCapacities(0), 2);
    for (int c = 1; c <= 4; ++c) {
        const float sign = c == 1 || c == 3 ? 1.0f : -1.0f;
        // End moments, shear, and the axial force of the chain's first column.
        const float got[] = {Beam(BR::CapacityMomentLeft, c), Beam(BR::CapacityMomentRight, c), Beam(BR::CapacityShear, c),
                             Column(1, CR::CapacityAxial, c)};
        const float expected[] = {20, 20, 8, 8 * sign};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(got[i], expected[i]) << c << " " << i;
    }
    EXPECT_FLOAT_EQ(JointMoments.JointBeamMomentTable[1][1], 20);
}

// The shears of the column ends from their signed moments over the column's
// length, and a column of length 0 takes none. Worked by hand: the columns
// are stronger (beam ends 5), both ends of both columns keep 10 (curves of
// 10, no gravity moments); earthquake moments of 0 sign both ends + in the
// cases 2 and 4 and - in 1 and 3, no joint governed; column 2 (length 2.5):
// |10 + 10| / 2.5 = 8, - in the cases 1 and 3; column 1 (length 0): 0.
TEST_F(BalancingTest, AColumnWithoutLengthTakesNoShear) {
    BeamEnds(5);
    CapacityRun.Columns[2].Set(V::Height, 2.5f);
    BalanceJointCapacities(0);
    SignCapacityColumnEnds();
    for (int c = 1; c <= 4; ++c) {
        const float sign = c == 1 || c == 3 ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(Column(2, CR::CapacityMomentTop, c), 10 * sign) << c;
        EXPECT_FLOAT_EQ(Column(2, CR::CapacityMomentBottom, c), 10 * sign) << c;
        EXPECT_FLOAT_EQ(Column(2, CR::CapacityShear, c), 8 * sign) << c;
        EXPECT_FLOAT_EQ(Column(1, CR::CapacityMomentTop, c), 10 * sign) << c;
        EXPECT_FLOAT_EQ(Column(1, CR::CapacityShear, c), 0) << c;
    }
}

TEST_F(BalancingTest, ANonlinearRunOnTheExistingBarsKeepsTheColumnEnds) {
    BeamEnds(20);
    CapacityRun.In.NonlinearAssessment = 1;
    for (int c = 1; c <= 4; ++c) Capacity.ColumnEndCapacities[1].Set(CapacityValue(CR::CapacityMomentTop, c), 3.0f);
    BalanceJointCapacities(1);
    EXPECT_FLOAT_EQ(Column(1, CR::CapacityMomentTop, 1), 3);
    BalanceJointCapacities(0);
    EXPECT_FLOAT_EQ(Column(1, CR::CapacityMomentTop, 1), 10);
}

TEST(CapacityLoadFactors, TheStoreysAboveTheBasementChooseLambda) {
    Capacity = CapacityState{};
    CapacityRun = CapacityRunState{};
    CapacityInputs& in = CapacityRun.In;
    in.CapacityLoadOption = 1;
    in.BehaviourFactorX = 4;
    in.BehaviourFactorY = 6;
    in.StoreyCount = 5;
    in.BasementLevelX = 3;  // two storeys above: lambda 1.0
    in.BasementLevelY = 2;  // three: 0.85
    SetCapacityLoadFactors(0);
    EXPECT_DOUBLE_EQ(Capacity.CapacityLoadFactorX, 4);
    EXPECT_DOUBLE_EQ(Capacity.CapacityLoadFactorY, 6 * 0.85);
    // A nonlinear capacity run, or no load factor option: 1.0.
    in.NonlinearAssessment = 1;
    SetCapacityLoadFactors(1);
    EXPECT_DOUBLE_EQ(Capacity.CapacityLoadFactorX, 1);
    SetCapacityLoadFactors(0);
    EXPECT_DOUBLE_EQ(Capacity.CapacityLoadFactorX, 4);
    in.CapacityLoadOption = 0;
    SetCapacityLoadFactors(0);
    EXPECT_DOUBLE_EQ(Capacity.CapacityLoadFactorY, 1);
}

}  // namespace
}  // namespace virmon
