// The building's lateral plastic capacities and the storey capacity rows of
// the balanced-capacity section on hand-set joint and storey sums: the
// governing side (the negative one on a tie), the soft-storey limit, the
// ratio of a zero base shear, and each row's loads and beam sums above its
// base row within its block.

#include "virmon/capacity/balanced_capacity_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "support/temp_folder.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "support/environment.h"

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
    // A whole joint run's inputs without columns: the storey loads of rows 2
    // and 3 (4 and 6, their moment about the basement 4 × 3 + 6 × 6 = 48)
    // and the set storey sums.
    static void WithoutColumns() {
        model::SeismicResultsState& s = model::SeismicResults;
        s.DesignForceX[2] = s.DesignForceY[2] = 4;
        s.DesignForceX[3] = s.DesignForceY[3] = 6;
        CapacityRun.In.ColumnCount = 0;
        CapacityRun.Columns.assign(1, {});
        CapacityRun.Curves.assign(1, {});
        JointMoments.JointColumnMomentTable.Resize(2);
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

// A run in which no column labels a joint has no arranged beam sums: the
// last run's sums do not reach the plastic capacities. Row 2 governs with
// its own column sums, 10 against 12: Px = 10 × 10 / (4 × 3 + 6 × 6).
TEST_F(BalancedCapacityTest, ARunWithoutLabelledJointsHasNoArrangedBeamSums) {
    WithoutColumns();
    JointReport.ArrangedBeamSums[1] = 6, JointReport.ArrangedBeamSums[2] = 3;
    JointReport.ArrangedBeamSums[3] = 5, JointReport.ArrangedBeamSums[4] = 5;
    ReportJointMomentCapacity(0, -1);
    EXPECT_EQ(JointReport.LabelledJointCount, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(JointReport.ArrangedBeamSums[k], 0.0) << k;
    EXPECT_DOUBLE_EQ(BalancedCapacity.Last.MbX, 0);
    EXPECT_DOUBLE_EQ(BalancedCapacity.Last.McX, 10);
    EXPECT_NEAR(BalancedCapacity.Last.Px, 10.0 * 10 / 48, 1e-9);
}

// The seismic report's call keeps the building's ratios for the design run,
// raised to 1.4 where they are below it. With no columns the run keeps the
// set row-2 sums: the ratio is Px / Vt = S × Vt / Mot / Vt = S / 48, the
// smaller side S taken from the first case (the second one above it by 1).
// S = 57.6 gives 1.2, raised to 1.4; S = 96 gives 2.0, kept.
TEST_F(BalancedCapacityTest, TheSeismicReportsCallRaisesARatioBelowOnePointFourToIt) {
    // S of X and of Y, the ratios of X and Y, the ratios kept.
    const double cases[][6] = {
        {57.6, 96, 1.2, 2.0, 1.4, 2.0},
        {96, 57.6, 2.0, 1.2, 2.0, 1.4},
        {96, 96, 2.0, 2.0, 2.0, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        SetUp();
        WithoutColumns();
        const float sx = static_cast<float>(c[0]), sy = static_cast<float>(c[1]);
        JointReport.StoreyColumnMoments[2] = {0, sx, sx + 1, sy, sy + 1};
        DesignRuns.JointCapacityRatioX = DesignRuns.JointCapacityRatioY = 0;
        ReportJointMomentCapacity(0, -1);
        EXPECT_NEAR(BalancedCapacity.LinearPerformanceRatioX, c[2], 1e-6);
        EXPECT_NEAR(BalancedCapacity.LinearPerformanceRatioY, c[3], 1e-6);
        EXPECT_NEAR(DesignRuns.JointCapacityRatioX, c[4], 1e-6);
        EXPECT_NEAR(DesignRuns.JointCapacityRatioY, c[5], 1e-6);
    }
    DesignRuns = DesignRunState{};
}

// The existing building's capacity of row 2 over its base row 1: loads
// 4 + 6 = 10, their moment about row 1 4 × 3 + 6 × 6 = 48; the existing
// columns' sums of row 2 (−X 4, +X 6, both Y 4) plus the beam sums at the
// top joints of the columns of rows 2 and up (2 + 1): −X 7 against +X 9, so
// VrE = 10 × 7 / 48 in both directions. A seismic shear of 2 above it
// makes the existing building insufficient at row 2; the retrofitted
// capacity of 5 takes it.
TEST_F(BalancedCapacityTest, TheExistingCapacityOfARowTakesTheExistingColumnsAndTheBeamsAbove) {
    CheckRuns = CheckRunState{};
    CapacityRun.In.ColumnCount = 2;
    SizeStoreyCollapseTables();
    JointReport.StoreyExistingColumnMoments[2] = {0, 4, 6, 4, 4};
    StoreyCollapse.StoreyCapacityX[2] = StoreyCollapse.StoreyCapacityY[2] = 5;
    CheckRuns.StoreyShearTable[0][0] = 1;
    CheckRuns.StoreyShearTable[2][1] = CheckRuns.StoreyShearTable[2][2] = 2;
    std::int32_t a = 0, b = 0;
    ReportStoreyCollapseLoad(0, 1, 2, 1, a, b);
    EXPECT_NEAR(StoreyCollapse.ExistingCapacityX[2], 10.0 * 7 / 48, 1e-6);
    EXPECT_NEAR(StoreyCollapse.ExistingCapacityY[2], 10.0 * 7 / 48, 1e-6);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_FLOAT_EQ(StoreyCollapse.StoreyLoadShear[2][1], 10.0f);
    EXPECT_FLOAT_EQ(StoreyCollapse.StoreyLoadShear[2][2], 10.0f);
}

// A beam end of the project's own material at joint 1 leaves that joint's
// beam sums out of the existing building only while row 2 itself has a beam
// of that material: −X 4 + 1 = 5 against +X 6 + 1 = 7, VrE = 10 × 5 / 48;
// with the new beam of another row the sums count again (10 × 7 / 48).
TEST_F(BalancedCapacityTest, ARowWithANewBeamLeavesTheJointsOfNewBeamsOut) {
    CheckRuns = CheckRunState{};
    CapacityRun.In.ColumnCount = 2;
    SizeStoreyCollapseTables();
    JointReport.StoreyExistingColumnMoments[2] = {0, 4, 6, 4, 4};
    CheckRuns.StoreyShearTable[0][0] = 1;
    JointMoments.JointBeamMomentTable[1][0] = 100;
    CapacityRun.In.BeamCount = 1;
    CapacityRun.Beams.assign(2, {});
    model::Model.BeamTable[1].MaterialNumber = 0;
    CapacityRun.Beams[1].Set(model::BeamRecord::DiaphragmRowA, std::int16_t{2});
    std::int32_t a = 0, b = 0;
    ReportStoreyCollapseLoad(0, 1, 2, 1, a, b);
    EXPECT_NEAR(StoreyCollapse.ExistingCapacityX[2], 10.0 * 5 / 48, 1e-6);
    CapacityRun.Beams[1].Set(model::BeamRecord::DiaphragmRowA, std::int16_t{3});
    ReportStoreyCollapseLoad(0, 1, 2, 1, a, b);
    EXPECT_NEAR(StoreyCollapse.ExistingCapacityX[2], 10.0 * 7 / 48, 1e-6);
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

// The report section in the main window's list: one block over a basement
// whose top is at 3 m, the rows 2 and 3 over their rows below.
class BalancedCapacitySectionTest : public BalancedCapacityTest {
protected:
    void SetUp() override {
        BalancedCapacityTest::SetUp();
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        common::Language.EnglishFlag = 1;
        common::NumberText.MomentUnitFactor = 1;
        model::Options.ForceUnitFactor = 1;
        model::Options.ForceUnitText = " (t)";
        model::Options.MomentUnitText = " (tm)";
        model::BuildingClass.MasonryClass = 0;
        model::SeismicResultsState& s = model::SeismicResults;
        s.DiaphragmLinkA[2] = 1;
        s.DiaphragmLinkA[3] = 2;
        // The section takes the storey loads afresh from the seismic forces.
        s.DesignForceXSingle[2] = s.DesignForceYSingle[2] = 0;
        s.DesignForceXSingle[3] = s.DesignForceYSingle[3] = 0;
        s.DesignForceX[2] = s.DesignForceY[2] = 4;
        s.DesignForceX[3] = s.DesignForceY[3] = 6;
        CapacityInputs& in = CapacityRun.In;
        in.SeismicCode = 5;
        in.ExistingBuildingOption = 1;
        in.BehaviourFactorX = 4;
        in.BehaviourFactorY = 2;
        Capacity = CapacityState{};
        Capacity.CapacityLoadFactorX = 4;
        Capacity.CapacityLoadFactorY = 1.7;
        JointReport.FramedBeamCount = 1;
        JointReport.ArrangedBeamSums[1] = 6, JointReport.ArrangedBeamSums[2] = 3;
        JointReport.ArrangedBeamSums[3] = 5, JointReport.ArrangedBeamSums[4] = 5;
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        w.reset();
        common::Language = common::LanguageState{};
        common::NumberText.MomentUnitFactor = 1;
        model::Options = model::OptionsState{};
        Capacity = CapacityState{};
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> v;
        for (std::int32_t i = 0; i < w->ZovList1.ListCount(); ++i) v.push_back(w->ZovList1.LineAt(i).Text);
        return v;
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(BalancedCapacitySectionTest, TheSectionListsTheFormulasBaseShearsAndRowsAboveTheLoadedStoreys) {
    // X: 10 + 6 = 16 against 12 + 3 = 15, +X governs; Y a tie, -Y governs.
    const BalancedCapacitySums sums = PlasticCapacities(10, 60, 2, 10, 60, 2);
    ReportBalancedCapacity(1, 0, sums);
    const std::vector<std::string> v = Lines();
    ASSERT_EQ(v.size(), 31u);
    EXPECT_EQ(w->ZovList1.LineAt(0).Fcolor, 12);
    EXPECT_EQ(v[0], "   EARTHQUAKE LINEAR PERFORMANCE OF BUILDINGS ACCORDING TO BALANCED MOMENT CAPACITIES OF BEAM AND COLUMN");
    EXPECT_EQ(v[1], "   TOTAL COLUMN BASE CAPACITY MOMENT                  : Mrx=12.0 (tm)   Mry=10.0 (tm)");
    EXPECT_EQ(v[3], "   äMc<äMb > Mb=Mc ARRANGEMENT BEAM CAPACITY MOMENT   : Mrx=3.0 (tm)   Mry=5.0 (tm)");
    EXPECT_EQ(v[4], "   X DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  : Px=10.0 × ( 12.0 + 3.0 ) / 60.0 = 2.5 (t)");
    EXPECT_EQ(v[5], "   Y DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  : Py=10.0 × ( 10.0 + 5.0 ) / 60.0 = 2.5 (t)");
    EXPECT_EQ(v[7], "   Capacity check for Existing R/C bars   ");
    EXPECT_EQ(w->ZovList1.LineAt(9).Picture.width(), 727);  // the joint arrangement picture
    EXPECT_EQ(w->ZovList1.LineAt(9).Picture.height(), 126);
    EXPECT_GT(w->ZovList1.LineAt(9).Left, 0);
    for (int i = 10; i < 17; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], "") << i;
    // Base shears of the loads from the lowest loaded row up: 4 + 6, times the
    // load factors; the factor over R of each direction (4 / 4 and 1.7 / 2).
    EXPECT_EQ(v[17], "   Vtx=è.Ao.I.S(t).W=" + common::FormatNum(40, "#####0.##") + " (t) (è=" +
                         common::FormatNum(1, "0.0#") + ")");
    EXPECT_EQ(v[18], "   Vty=è.Ao.I.S(t).W=" + common::FormatNum(17, "#####0.##") + " (t) (è=0.85)");
    EXPECT_EQ(v[19], "");
    // One block: no block title; the header's five lines, then rows 3, 2, 1.
    EXPECT_EQ(v[20].substr(0, 10), std::string(10, ' '));
    // Row 3 over row 2: 6 x min(5 + 1, 6 + 1) / (6 x 3) = 2.
    const std::string row3 = "      5.00 ¡       1.00     ¡      2.00 ¡";
    EXPECT_EQ(v[25], "   ¡" + common::StoreyRowLabel(3, 6) + "¡" + row3 + row3);
    // Row 2 over row 1: 10 x (10 + 3) / (4 x 3 + 6 x 6) = 2.71, the -X and -Y sides.
    const std::string row2 = "     10.00 ¡       3.00     ¡      2.71 ¡";
    EXPECT_EQ(v[26], "   ¡" + common::StoreyRowLabel(2, 6) + "¡" + row2 + row2);
    // Row 1 lies below the lowest loaded row of both directions: dashes.
    const std::string dashes = "     -     ¡        -       ¡     -     ¡";
    EXPECT_EQ(v[27], "   ¡" + common::StoreyRowLabel(1, 6) + "¡" + dashes + dashes);
    EXPECT_NEAR(StoreyCollapse.StoreyCapacityX[2], 10.0 * 13 / 48, 1e-9);
    EXPECT_EQ(v[28].substr(0, 4), "   À");
    // No TDY75: the hinge line and an empty line close the section, no verdict.
    EXPECT_EQ(v[29], "   (Mci È Mbi) >> äMbi Beam Plastic Hinge Check     ");
    EXPECT_EQ(v[30], "");
}

TEST_F(BalancedCapacitySectionTest, TheFormulaKeepsItsTermsWhenTheSoftStoreyLimitsTheCapacity) {
    JointReport.SoftStoreyCapacityX[2] = 2;
    ReportBalancedCapacity(1, 0, PlasticCapacities(10, 60, 2, 10, 60, 2));
    const std::vector<std::string> v = Lines();
    ASSERT_GE(v.size(), 7u);
    EXPECT_EQ(v[4], "   X DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  : Px=10.0 × ( 12.0 + 3.0 ) / 60.0 = 2.0 (t)");
    EXPECT_EQ(v[6], "   SOFT STORY HORIZONTAL LOAD PLASTIC CAPACITY   : Px=2.0 (t), Py=1000.0 (t)");
    EXPECT_FLOAT_EQ(BalancedCapacity.LinearPerformanceRatioX, 0.2f);
}

TEST_F(BalancedCapacitySectionTest, WithoutFramedBeamsTheSectionEndsAfterThePicture) {
    JointReport.FramedBeamCount = 0;
    ReportBalancedCapacity(1, 0, PlasticCapacities(10, 60, 2, 10, 60, 2));
    const std::vector<std::string> v = Lines();
    ASSERT_EQ(v.size(), 17u);
    EXPECT_EQ(v[16], "");
    // The storey loads are refreshed all the same.
    EXPECT_FLOAT_EQ(model::SeismicResults.DesignForceXSingle[3], 6.0f);
}

TEST_F(BalancedCapacitySectionTest, TheSeismicReportsCallAndAMasonryBuildingGetNoLines) {
    ReportBalancedCapacity(0, -1, PlasticCapacities(10, 60, 2, 10, 60, 2));
    EXPECT_EQ(w->ZovList1.ListCount(), 0);
    model::BuildingClass.MasonryClass = 1;
    ReportBalancedCapacity(1, 0, PlasticCapacities(10, 60, 2, 10, 60, 2));
    EXPECT_EQ(w->ZovList1.ListCount(), 0);
}

TEST_F(BalancedCapacitySectionTest, TdySeventyFiveGivesTheVerdictAndHandsTheJointTableOver) {
    CapacityRun.In.SeismicCode = 0;
    w->List1.AddItem("JOINT TABLE");
    w->List1.AddItem("joint 1");
    ReportBalancedCapacity(1, 0, PlasticCapacities(10, 60, 2, 10, 60, 2));
    const std::vector<std::string> v = Lines();
    // TDY75 has no base shear lines.
    ASSERT_EQ(v.size(), 17u + 9 + 2 + 9 + 2);
    EXPECT_EQ(v[28].substr(0, 20), "    Vex=10 > Vrx=2.5");
    EXPECT_EQ(v[30], "     The structure did not provide linear performance in both directions.  ñ");
    EXPECT_EQ(v[37], "JOINT TABLE");
    EXPECT_EQ(w->ZovList1.LineAt(37).Fcolor, 12);
    EXPECT_EQ(v[38], "joint 1");
    EXPECT_EQ(w->ZovList1.LineAt(38).Fcolor, 0);
    EXPECT_EQ(w->List1.ListCount(), 0);
}

}  // namespace
}  // namespace virmon
