// The building's lateral plastic capacities and the storey capacity rows of
// the balanced-capacity section on hand-set joint and storey sums: the
// governing side (the negative one on a tie), the soft-storey limit, the
// ratio of a zero base shear, and each row's loads and beam sums above its
// base row within its block.

#include "virmon/capacity/balanced_capacity_report.h"

#include <gtest/gtest.h>

#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"

namespace virmon {
namespace {

using V = model::VerticalMemberRecord;

class BalancedCapacityTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        model::DiaphragmBlocks = model::DiaphragmBlockState{};
        CapacityRun = CapacityRunState{};
        JointReport = JointReportState{};
        JointMoments = JointMomentTableState{};
        StoreyCollapse = StoreyCollapseState{};
        BalancedCapacity = BalancedCapacityState{};
        // Three storey rows at 3, 6 and 9 m over a basement whose top is at 3 m.
        model::SeismicResultsState& s = model::SeismicResults;
        s.DiaphragmCount = 3;
        for (int r = 1; r <= 3; ++r) {
            s.DiaphragmLevel[r] = 3.0 * r;
            model::DiaphragmBlocks.BlockOf[r] = 1;
        }
        model::DiaphragmBlocks.BlockCount = 1;
        s.DesignForceXSingle[2] = s.DesignForceYSingle[2] = 4;
        s.DesignForceXSingle[3] = s.DesignForceYSingle[3] = 6;
        CapacityRun.In.BasementTopLevelX = CapacityRun.In.BasementTopLevelY = 3.0;
        ResetJointStoreyTables();
        JointMoments.JointBeamMomentTable.Resize(2);
        // Column 1 on row 2 under joint 1, column 2 on row 3 under joint 2.
        CapacityRun.Columns.assign(3, {});
        CapacityRun.Columns[1].Set(V::DiaphragmRow, std::int16_t{2});
        CapacityRun.Columns[1].Set(V::TopJoint, std::int16_t{1});
        CapacityRun.Columns[2].Set(V::DiaphragmRow, std::int16_t{3});
        CapacityRun.Columns[2].Set(V::TopJoint, std::int16_t{2});
        for (std::size_t k = 1; k <= 4; ++k) {
            JointMoments.JointBeamMomentTable[1][k] = 2;
            JointMoments.JointBeamMomentTable[2][k] = 1;
        }
        JointReport.StoreyColumnMoments[2] = {0, 10, 12, 10, 10};
        JointReport.StoreyColumnMoments[3] = {0, 5, 6, 5, 5};
        for (int r = 0; r <= 3; ++r) JointReport.SoftStoreyCapacityX[r] = JointReport.SoftStoreyCapacityY[r] = 1000;
    }
};

TEST_F(BalancedCapacityTest, TheSmallerSideGovernsAndTheSoftStoreyLimitsTheCapacity) {
    JointReportState& J = JointReport;
    J.StoreyColumnMoments[2] = {0, 10, 12, 20, 20};
    J.ArrangedBeamSums[1] = 6, J.ArrangedBeamSums[2] = 3, J.ArrangedBeamSums[3] = 5, J.ArrangedBeamSums[4] = 5;
    J.SoftStoreyCapacityY[2] = 3;
    const BalancedCapacitySums s = PlasticCapacities(10, 60, 2, 10, 60, 2);
    // X: 10 + 6 = 16 against 12 + 3 = 15, so +X governs: Px = 10 × 15 / 60.
    EXPECT_DOUBLE_EQ(s.McX, 12);
    EXPECT_DOUBLE_EQ(s.MbX, 3);
    EXPECT_DOUBLE_EQ(s.Px, 2.5);
    EXPECT_FLOAT_EQ(BalancedCapacity.LinearPerformanceRatioX, 0.25f);
    // Y: a tie, the negative side; 10 × 25 / 60 = 4.17 is above the soft storey's 3.
    EXPECT_DOUBLE_EQ(s.McY, 20);
    EXPECT_DOUBLE_EQ(s.MbY, 5);
    EXPECT_DOUBLE_EQ(s.Py, 3);
    EXPECT_FLOAT_EQ(BalancedCapacity.LinearPerformanceRatioY, 0.3f);
}

TEST_F(BalancedCapacityTest, AZeroBaseShearGivesTheRatioOneAndAZeroMomentNoCapacity) {
    const BalancedCapacitySums s = PlasticCapacities(0, 0, 2, 10, 0, 2);
    EXPECT_DOUBLE_EQ(s.Px, 0);
    EXPECT_FLOAT_EQ(BalancedCapacity.LinearPerformanceRatioX, 1.0f);
    EXPECT_DOUBLE_EQ(s.Py, 0);
    EXPECT_FLOAT_EQ(BalancedCapacity.LinearPerformanceRatioY, 0.0f);
}

TEST_F(BalancedCapacityTest, EachRowTakesTheLoadsAndBeamsAboveItsBaseRow) {
    // Row 2 over row 1: loads 4 + 6, moment 4 × 3 + 6 × 6 = 48; beams 2 + 1 above;
    // −X 10 + 3 = 13 against +X 12 + 3 = 15: Vr = 10 × 13 / 48.
    StoreyCapacityRow(1, 1, 2, 1);
    EXPECT_NEAR(StoreyCollapse.StoreyCapacityX[2], 10.0 * 13 / 48, 1e-9);
    EXPECT_NEAR(StoreyCollapse.StoreyCapacityY[2], 10.0 * 13 / 48, 1e-9);
    // Row 3 over row 2: 6 × 6 / (6 × 3).
    StoreyCapacityRow(1, 1, 3, 2);
    EXPECT_NEAR(StoreyCollapse.StoreyCapacityX[3], 2.0, 1e-9);
}

TEST_F(BalancedCapacityTest, ARowCountsOnlyTheRowsOfItsBlockAndTheSoftStoreyLimitsIt) {
    model::DiaphragmBlocks.BlockOf[3] = 2;
    model::DiaphragmBlocks.BlockCount = 2;
    JointReport.SoftStoreyCapacityY[2] = 1.5;
    StoreyCapacityRow(1, 1, 2, 1);
    // Only row 2: 4 × (10 + 2) / (4 × 3).
    EXPECT_NEAR(StoreyCollapse.StoreyCapacityX[2], 4.0, 1e-9);
    EXPECT_NEAR(StoreyCollapse.StoreyCapacityY[2], 1.5, 1e-6);
}

}  // namespace
}  // namespace virmon
