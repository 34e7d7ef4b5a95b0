// The damage limits of walls and beams at the table's corners and between
// them, and the column-end share of the beams' moments at its two joints.

#include "virmon/risk/damage_limits.h"

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/capacity/joint_moment_tables.h"

namespace virmon {
namespace {

TEST(WallRatioLimits, ConfinedAndNot) {
    std::int32_t a = 0, b = 0, c = 0;
    WallRatioLimits(1, a, b, c);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(c, 8);
    WallRatioLimits(0, a, b, c);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 6);
    WallRatioLimits(-1, a, b, c);
    EXPECT_EQ(a, 2);
}

struct BeamCase {
    double confined, rho, v;
    double l1, l2, l3;
};

class BeamLimits : public ::testing::TestWithParam<BeamCase> {};

TEST_P(BeamLimits, TableValue) {
    const BeamCase& p = GetParam();
    double a = 0, b = 0, c = 0;
    BeamRatioLimits(p.confined, p.rho, p.v, a, b, c);
    EXPECT_NEAR(a, p.l1, 1e-12);
    EXPECT_NEAR(b, p.l2, 1e-12);
    EXPECT_NEAR(c, p.l3, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, BeamLimits,
    ::testing::Values(
        // The eight corners of the table, and beyond them the same.
        BeamCase{1, 0, 0.65, 3, 7, 10}, BeamCase{1, 0, 1.3, 2.5, 5, 8}, BeamCase{1, 0.5, 0.65, 3, 5, 7},
        BeamCase{1, 0.5, 1.3, 2.5, 4, 5}, BeamCase{0, 0, 0.65, 2.5, 4, 6}, BeamCase{0, 0, 1.3, 2, 3, 5},
        BeamCase{0, 0.5, 0.65, 2, 3, 5}, BeamCase{0, 0.5, 1.3, 1.5, 2.5, 4}, BeamCase{1, -0.3, 0.2, 3, 7, 10},
        BeamCase{0, 0.9, 2.0, 1.5, 2.5, 4}));

INSTANTIATE_TEST_SUITE_P(
    Between, BeamLimits,
    ::testing::Values(
        // Midway in v, unconfined row B: (1.75, 2.75, 4.5).
        BeamCase{0, 0.5, 0.975, 1.75, 2.75, 4.5},
        // rhoTerm 0.25: the mean of rows A and B (confined, v ≤ 0.65).
        BeamCase{1, 0.25, 0.65, 3, 6, 8.5},
        // Both between: v = 0.975 gives A (2.75, 6, 9), B (2.75, 4.5, 6) confined;
        // rho 0.25 the mean.
        BeamCase{1, 0.25, 0.975, 2.75, 5.25, 7.5}));

// ---- Column-end beam moment share ----

using V = model::VerticalMemberRecord;

class MomentShare : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        rt::Files.CloseAll();
        model::WorkBuffers = model::RecordWorkBuffers{};
        JointMoments = JointMomentTableState{};
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
    }
    void TearDown() override { rt::Files.CloseAll(); }
    // Column 2 between joint 11 (top) and joint 12 (bottom), column 1 above
    // it, column 3 below it; the moments of case 9 (−X), which both X
    // senses share by, and other values in case 10 (+X) that must not count.
    static V Column(int top, int bottom, int above, int below, float mTop, float mBottom) {
        V r;
        r.Set(V::TopJoint, static_cast<std::int16_t>(top));
        r.Set(V::BottomJoint, static_cast<std::int16_t>(bottom));
        r.Set(V::MemberAbove, static_cast<std::int16_t>(above));
        r.Set(V::MemberBelow, static_cast<std::int16_t>(below));
        r.Set(V::TopMomentX, 9, mTop);
        r.Set(V::BottomMomentX, 9, mBottom);
        r.Set(V::TopMomentX, 10, 100.0f);
        r.Set(V::BottomMomentX, 10, -100.0f);
        r.Set(V::TopMomentY, 9, 50.0f);
        return r;
    }
};

// Joint 11 strong-column (1.2·B2 = 24 ≤ C = 30) and its own |h| = 4 equal
// to the bottom-end moment 4 of the column above: E1 = B2/2 = 10, S1 =
// B1/2 = 7. Joint 12 weak-column (1.2·18 > 20): E2 = cap; S2 = 6/(6+2)·16 = 12.
TEST_F(MomentShare, StrongAndWeakColumnJoints) {
    rt::Put(model::ColumnFileNo, 1, Column(21, 11, 0, 2, 9, -4));
    rt::Put(model::ColumnFileNo, 3, Column(12, 0, 2, 0, 2, 5));
    model::WorkBuffers.Vertical[0] = Column(11, 12, 1, 3, -4, 6);
    auto& t = JointMoments;
    t.JointColumnMomentTable[11][2] = 30;
    t.JointBeamMomentTable[11][2] = 14;
    t.JointBeamMomentTable[11][6] = 20;
    t.JointColumnMomentTable[12][2] = 20;
    t.JointBeamMomentTable[12][2] = 16;
    t.JointBeamMomentTable[12][6] = 18;
    double out2 = 0;
    const double r = ColumnEndBeamMomentShare(2, 2, 25, 2, 4, out2);
    EXPECT_DOUBLE_EQ(r, (10 + 25) / 2.0);
    EXPECT_DOUBLE_EQ(out2, (7 + 12) / 4.0);
    // The record in work is left as it was; the neighbour went to the second buffer.
    EXPECT_EQ(model::WorkBuffers.Vertical[0].Get(V::TopJoint), 11);
    EXPECT_EQ(model::WorkBuffers.Vertical[1].Get(V::TopJoint), 12);
    // A smaller cap bounds the strong-column end: E1 = min(10, 8).
    EXPECT_DOUBLE_EQ(ColumnEndBeamMomentShare(2, 2, 8, 1, 1, out2), 16);
}

// The Y senses share by the moments about Y of case 11 (−Y): own top 3 and
// the bottom of the column above 1 give 3/4 of joint 11's sums.
TEST_F(MomentShare, TheYSensesTakeTheMomentsAboutYOfCaseEleven) {
    V above = Column(21, 11, 0, 2, 0, 0);
    above.Set(V::BottomMomentY, 11, 1.0f);
    rt::Put(model::ColumnFileNo, 1, above);
    V own = Column(11, 0, 1, 0, 0, 0);
    own.Set(V::TopMomentY, 11, -3.0f);
    own.Set(V::TopMomentY, 12, 9.0f);
    model::WorkBuffers.Vertical[0] = own;
    auto& t = JointMoments;
    t.JointColumnMomentTable[11][4] = 30;
    t.JointBeamMomentTable[11][4] = 8;
    t.JointBeamMomentTable[11][8] = 20;
    double out2 = 0;
    EXPECT_DOUBLE_EQ(ColumnEndBeamMomentShare(2, 4, 25, 1, 1, out2), 0.75 * 20 + 25);
    EXPECT_DOUBLE_EQ(out2, 0.75 * 8 + 25);
}

// No second joint: E2 = S2 = cap; no column above and no own moment at the
// top: the share is 0 (w taken as 1). A divisor of 0 gives 0.
TEST_F(MomentShare, NoSecondJointAndNoMoments) {
    model::WorkBuffers.Vertical[0] = Column(11, 0, 0, 0, 0, 0);
    auto& t = JointMoments;
    t.JointColumnMomentTable[11][2] = 30;
    t.JointBeamMomentTable[11][2] = 14;
    t.JointBeamMomentTable[11][6] = 20;
    double out2 = 0;
    EXPECT_DOUBLE_EQ(ColumnEndBeamMomentShare(2, 2, 25, 1, 1, out2), 0 + 25);
    EXPECT_DOUBLE_EQ(out2, 0 + 25);
    EXPECT_EQ(ColumnEndBeamMomentShare(2, 2, 25, 0, 0, out2), 0);
    EXPECT_EQ(out2, 0);
}

}  // namespace
}  // namespace virmon
