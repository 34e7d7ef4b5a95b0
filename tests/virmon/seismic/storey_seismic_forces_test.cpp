#include "virmon/seismic/storey_seismic_forces.h"

#include <gtest/gtest.h>

#include "virmon/seismic/storey_rows_fixture.h"

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/seismic_pass.h"
#include "platform/rt/strings.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "virmon/plan/plan_member_values.h"

namespace virmon {
namespace {

using namespace ::model;

// Three storey rows 3 m apart; row 1 is the basement (top at 3 m), rows 2
// and 3 carry 10 t and 20 t in both directions.
class StoreyForcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_rows::SetThreeStoreyRows(in);
        in.RigidBaseX = in.RigidBaseY = 3;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& l : out.lines) t.push_back(l.first);
        return t;
    }
    int Find(std::string_view text) const {
        for (std::size_t i = 0; i < out.lines.size(); ++i)
            if (out.lines[i].first.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    SeismicReportInputs in;
    ReportLineList out;
    StoreyForceResults result;
    // One column standing on the basement storey, at the top of row 2.
    std::vector<BaseRowMember> members{{2, 1, 1, true}};
};

TEST_F(StoreyForcesTest, TableTotalsAndMoments) {
    StoreySeismicForces(out, in, {members}, result, 0);
    // Moments: 10 × 3 + 20 × 6 = 150 t.m over the basement top.
    EXPECT_DOUBLE_EQ(result.BaseShearX, 30);
    EXPECT_DOUBLE_EQ(result.BaseShearY, 30);
    EXPECT_DOUBLE_EQ(StoreyForces.BaseMomentX, 150);
    EXPECT_FLOAT_EQ(StoreyForces.BlockBaseMomentY[1], 150);
    const auto t = Texts();
    ASSERT_GE(t.size(), 10u);
    EXPECT_EQ(t[0], "    SHEARWALLS BASE MOMENT CHECK");
    EXPECT_EQ(out.lines[0].second, 12);
    EXPECT_EQ(t[1], "    Story seismic shear and moment (tm)");
    // Top row first; the basement row has dashes in both directions.
    EXPECT_EQ(t[5], "   ¡    3 ¡   6.00 ¡     20.00 ¡      120.00 ¡   6.00 ¡     20.00 ¡      120.00 ¡");
    EXPECT_EQ(t[7], "   ¡    1 ¡BASEMENT¡      -    ¡       -     ¡BASEMENT¡      -    ¡       -     ¡");
    EXPECT_EQ(t[9], "                         30.00        150.00                30.00        150.00");
    EXPECT_EQ(t[10], "");
}

TEST_F(StoreyForcesTest, UnitFactorsOnlyWhenPrinted) {
    in.ForceUnit = 9.81f;
    in.MomentUnit = 9.81f;
    in.MomentUnitText = "(kNm)";
    StoreySeismicForces(out, in, {members}, result, 0);
    EXPECT_DOUBLE_EQ(result.BaseShearX, 30);  // sums stay in t
    EXPECT_EQ(Texts()[9], "                        294.30       1471.50               294.30       1471.50");
}

// The basement test is strict at the basement top + 0.5 m; a row at the
// basement top itself reads ISOLATOR with an isolator column; X and Y have
// their own basement levels.
struct BasementCase {
    double rowLevel;
    float baseX, baseY;
    int isolators;
    const char* line;
};

class BasementRows : public StoreyForcesTest, public ::testing::WithParamInterface<BasementCase> {};

TEST_P(BasementRows, Label) {
    const BasementCase& c = GetParam();
    SeismicResults.DiaphragmLevel[2] = c.rowLevel;
    in.RigidBaseX = c.baseX;
    in.RigidBaseY = c.baseY;
    in.IsolatorCount = c.isolators;
    StoreySeismicForces(out, in, {members}, result, 2);
    EXPECT_EQ(StoreyForces.RowLines[2], c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasementRows,
    ::testing::Values(
        BasementCase{3.5, 3, 3, 0, "   ¡    2 ¡   0.50 ¡     10.00 ¡        5.00 ¡   0.50 ¡     10.00 ¡        5.00 ¡"},
        BasementCase{3.49, 3, 3, 0, "   ¡    2 ¡BASEMENT¡      -    ¡       -     ¡BASEMENT¡      -    ¡       -     ¡"},
        BasementCase{3.0, 3, 3, 0, "   ¡    2 ¡BASEMENT¡      -    ¡       -     ¡BASEMENT¡      -    ¡       -     ¡"},
        BasementCase{3.0, 3, 3, 1, "   ¡    2 ¡ISOLATOR¡      -    ¡       -     ¡ISOLATOR¡      -    ¡       -     ¡"},
        BasementCase{6.0, 3, 0, 0, "   ¡    2 ¡   3.00 ¡     10.00 ¡       30.00 ¡   6.00 ¡     10.00 ¡       60.00 ¡"},
        BasementCase{6.0, 6, 0, 0, "   ¡    2 ¡BASEMENT¡      -    ¡       -     ¡   6.00 ¡     10.00 ¡       60.00 ¡"}));

TEST_F(StoreyForcesTest, ModesAndCodes) {
    // Mode 2: no line, the same sums and row lines.
    StoreySeismicForces(out, in, {members}, result, 2);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_DOUBLE_EQ(result.BaseShearX, 30);
    EXPECT_FALSE(StoreyForces.RowLines[3].empty());
    EXPECT_EQ(StoreyForces.BaseRows, std::vector<int32_t>{2});
    // Mode 1: the table, no per-block heads.
    StoreySeismicForces(out, in, {members}, result, 1);
    EXPECT_EQ(out.lines.size(), 11u);
    EXPECT_TRUE(StoreyForces.BlockLines[1].empty());
    // Codes without a wall check: the table without a check heading.
    for (int code : {0, 2, 3, 4, 7, 9}) {
        out.Clear();
        in.SeismicCode = code;
        StoreySeismicForces(out, in, {members}, result, 0);
        EXPECT_EQ(out.lines[0].first, "    Story seismic shear and moment (tm)") << code;
        EXPECT_TRUE(StoreyForces.BlockLines[1].empty()) << code;
    }
}

TEST_F(StoreyForcesTest, NoSeismicForcesEndsAfterTheTable) {
    for (int d = 1; d <= 3; ++d) SeismicResults.DesignForceX[d] = SeismicResults.DesignForceY[d] = 0;
    StoreySeismicForces(out, in, {members}, result, 0);
    EXPECT_EQ(result.BaseShearX + result.BaseShearY, 0);
    EXPECT_TRUE(StoreyForces.BlockLines[1].empty());
    EXPECT_TRUE(StoreyForces.BlockBottomLine.empty());
}

TEST_F(StoreyForcesTest, OneBlockMomentHeads) {
    StoreySeismicForces(out, in, {members}, result, 0);
    const auto& lines = StoreyForces.BlockLines[1];
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "    Shearwall base moment (tm)");
    EXPECT_EQ(lines[1], "     M  : SWall and Panel seismic moment");
    EXPECT_EQ(lines[5], "   ¡SWall            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡M/Mo<1/3¡    My   ¡  ä Myk =¡  ä Myr  ¡M/Mo<1/3¡");
    EXPECT_EQ(StoreyForces.BlockBottomLine.substr(0, 4), "   À");
}

TEST_F(StoreyForcesTest, BeamColumnsOmittedCutTheNineColumnHead) {
    in.WallMomentBeamsOmitted = 1;
    StoreySeismicForces(out, in, {members}, result, 0);
    const auto& lines = StoreyForces.BlockLines[1];
    ASSERT_EQ(lines.size(), 5u);  // no beam-moment legend
    EXPECT_EQ(lines[2], "   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿");
    EXPECT_EQ(lines[3], "   ¡SWall            ¡    Mx   ¡M/Mo<1/3¡    My   ¡M/Mo<1/3¡");
    EXPECT_EQ(StoreyForces.BlockBottomLine, "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ");
    // The seven-column head keeps the wall, Mx and My columns, closed.
    in.SeismicCode = 1;
    StoreySeismicForces(out, in, {members}, result, 0);
    EXPECT_EQ(StoreyForces.BlockLines[1][3], "   ¡SWall            ¡    Mx   ¡    My   ¡");
    EXPECT_EQ(StoreyForces.BlockBottomLine, "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    // The shear check of TDY2007 always shows the beam columns.
    in.SeismicCode = 5;
    StoreySeismicForces(out, in, {members}, result, 0);
    EXPECT_EQ(StoreyForces.WallMomentBeamsOmitted, 0);
}

// Two blocks on a common basement storey: each block's column stands on
// the basement, so both rows are base rows and the heading of block 1
// names its base row.
TEST_F(StoreyForcesTest, TwoBlocksWithTheirBaseRows) {
    SeismicResultsState& s = SeismicResults;
    s.DiaphragmCount = s.AnalysisStoreyCount = 4;
    s.DiaphragmLevel[4] = 6;
    s.DiaphragmStorey[4] = 2;
    s.DesignForceX[4] = 10;
    DiaphragmBlocks.BlockOf[1] = 0;
    DiaphragmBlocks.BlockOf[2] = 1;
    DiaphragmBlocks.BlockOf[3] = 1;
    DiaphragmBlocks.BlockOf[4] = 2;
    DiaphragmBlocks.BlockCount = 2;
    common::Language.EnglishFlag = 0;
    members = {{2, 1, 1, true}, {4, 1, 1, true}, {3, 2, 2, true}};
    StoreySeismicForces(out, in, {members}, result, 0);
    EXPECT_EQ(StoreyForces.BaseRows, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(StoreyForces.BlockBaseRow[2], 4);
    EXPECT_EQ(StoreyForces.RowBaseIndex[4], 2);
    EXPECT_EQ(StoreyForces.BaseRowsMatchBlocks, 0);
    const auto& b1 = StoreyForces.BlockLines[1];
    EXPECT_EQ(b1[0], "    1. BLOK PERDE TABAN MOMENTI");
    // Several blocks: the block-numbered heading is not stored.
    EXPECT_EQ(b1[1], "     M  : Perde ve Panel deprem momenti");
    EXPECT_EQ(StoreyForces.BlockLines[2].size(), 4u);
    EXPECT_FLOAT_EQ(StoreyForces.BlockBaseMomentX[2], 30);
}

TEST_F(StoreyForcesTest, OneBlockSeveralBaseRowsNamesTheBaseRow) {
    common::Language.EnglishFlag = 0;
    in.BlockMode = 2;
    members = {{2, 1, 1, true}, {3, 1, 1, true}};
    SeismicResults.DiaphragmLevel[3] = 6;
    StoreySeismicForces(out, in, {members}, result, 0);
    ASSERT_EQ(StoreyForces.BaseRows.size(), 2u);
    EXPECT_EQ(StoreyForces.BaseRowsMatchBlocks, -1);
    // The Turkish heading keeps the blank after the block word and the
    // trailing blank of the heading text: two blanks before the unit.
    EXPECT_EQ(StoreyForces.BlockLines[1][0], "    1. Blok (Dyf:3) Perde taban momenti  (tm)");
}

TEST_F(StoreyForcesTest, BlockModeZeroKeepsOneBaseRowPerBlock) {
    in.BlockMode = 0;
    members = {{2, 1, 1, true}, {3, 1, 1, true}};
    StoreySeismicForces(out, in, {members}, result, 2);
    EXPECT_EQ(StoreyForces.BaseRows, std::vector<int32_t>{2});
    EXPECT_EQ(StoreyForces.RowBaseIndex[3], 1);
}

TEST_F(StoreyForcesTest, BlockModeOneSkipsAColumnAboveAListedRow) {
    in.BlockMode = 1;
    // Row 2 is listed; a column from row 1 to row 3 passes row 2, whose upper
    // row is 3: row 3 is not a base row. A wall panel is not skipped.
    members = {{2, 1, 1, true}, {3, 1, 1, true}};
    StoreySeismicForces(out, in, {members}, result, 2);
    EXPECT_EQ(StoreyForces.BaseRows, std::vector<int32_t>{2});
    members = {{2, 1, 1, true}, {3, 1, 1, false}};
    StoreySeismicForces(out, in, {members}, result, 2);
    EXPECT_EQ(StoreyForces.BaseRows, (std::vector<int32_t>{2, 3}));
}

TEST_F(StoreyForcesTest, BlockBaseRisesToTheLastCommonStorey) {
    // Storey 1 has one row, storey 2 two rows (two blocks); the row table
    // at the head of the results (as its readers keep it) has a row more
    // than the analysis rows.
    SeismicResultsState& s = SeismicResults;
    common::NumberText.SeismicStoreyCount = 4;
    s.DiaphragmCount = 3;
    s.AnalysisStoreyCount = 3;
    s.DiaphragmStorey[3] = 2;
    s.DiaphragmStorey[4] = 2;
    DiaphragmBlocks.BlockCount = 2;
    in.RigidBaseX = 0;
    in.StoreyLevel[1] = 3;
    StoreySeismicForces(out, in, {members}, result, 2);
    EXPECT_EQ(StoreyForces.LastCommonStorey, 1);
    EXPECT_FLOAT_EQ(StoreyForces.BlockBaseLevel, 3);
    in.SingleBaseOption = 1;
    StoreySeismicForces(out, in, {members}, result, 2);
    EXPECT_FLOAT_EQ(StoreyForces.BlockBaseLevel, 0);
}

TEST_F(StoreyForcesTest, NoBlocksStoreNoHeads) {
    DiaphragmBlocks.BlockCount = 0;
    StoreySeismicForces(out, in, {members}, result, 0);
    for (int b = 0; b <= 200; ++b) EXPECT_TRUE(StoreyForces.BlockLines[b].empty());
}

TEST_F(StoreyForcesTest, ShearHeadsOfTdy2007) {
    in.SeismicCode = 5;
    StoreySeismicForces(out, in, {members}, result, 0);
    EXPECT_EQ(out.lines[0].first, "    SHEARWALLS BASE SHEAR CHECK");
    const auto& b = StoreyForces.BlockLines[1];
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], "    Shearwall Base Shear       (t)");
    EXPECT_EQ(b[2], "   ¡S.Wall¡     Vx   ¡     Vy   ¡");
}

TEST_F(StoreyForcesTest, RowsUpToTheRowLimit) {
    SeismicResultsState& s = SeismicResults;
    s.DiaphragmCount = s.AnalysisStoreyCount = 1111;
    for (int d = 1; d <= 1111; ++d) {
        s.DiaphragmLevel[d] = 3.0 * d;
        s.DesignForceX[d] = 1;
    }
    StoreySeismicForces(out, in, {members}, result, 1);
    EXPECT_DOUBLE_EQ(result.BaseShearX, 1110);  // row 1 is the basement
    EXPECT_NE(out.lines[5].first.find("1111"), std::string::npos);
}

}  // namespace
}  // namespace virmon

#include "model/project/project_model.h"

namespace virmon {
namespace {

// The base-row scan clears the columns' plan marks (the edge shear-wall
// highlight), whatever the code and mode.
TEST_F(StoreyForcesTest, BaseRowScanClearsTheColumnPlanMarks) {
    const auto columns = model::Model.ColumnTotal;
    model::Model.ColumnTotal = 3;
    for (int mode : {0, 2}) {
        for (int c = 1; c <= 3; ++c) PlanMembers.Columns[c].EdgeMark = static_cast<std::uint8_t>(10 + c);
        PlanMembers.Columns[4].EdgeMark = 21;
        StoreySeismicForces(out, in, {members}, result, mode);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(PlanMembers.Columns[c].EdgeMark, 0) << mode << " " << c;
        // Past the project's columns nothing is touched.
        EXPECT_EQ(PlanMembers.Columns[4].EdgeMark, 21);
    }
    model::Model.ColumnTotal = columns;
    PlanMembers = PlanMemberValueState{};
}

TEST(ReportMemberLabel, ColumnsAndPanelsRightAligned) {
    model::ResetProjectModel();
    model::Model.ColumnDivisor = model::Model.BeamDivisor = 100;
    model::Model.ColumnTable[10000].Number = 305;
    model::Model.BeamTable[1].Number = 112;
    const std::string c = ReportMemberLabel(10000), p = ReportMemberLabel(10001);
    EXPECT_EQ(c.size(), 8u);
    EXPECT_EQ(c.substr(0, 1), "»");
    EXPECT_EQ(rt::Trim(c.substr(1)).substr(0, 1), "S");
    EXPECT_EQ(rt::Trim(p.substr(1)).substr(0, 1), "P");
    EXPECT_EQ(p.back(), '2');
    model::ResetProjectModel();
}

}  // namespace
}  // namespace virmon
