/*
 * Checks the performance target lines and the structural system text for buildings described by
 * SeismicReportInputs. PerformanceTargetsReport leaves its lines, height and height class in the
 * global PerformanceTargets, while StructuralSystemText returns its text directly. The second
 * argument of the report is 0 for the whole building or the number of a block. Most tests change a
 * few fields of the ten-storey building made in SetUp, and later steps of a test build on the
 * earlier ones.
 */
#include "virmon/seismic/performance_targets.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

namespace virmon {
namespace {

class PerformanceTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        PerformanceTargets = PerformanceTargetState{};
        in.StoreyCount = 10;
        // Levels are indexed from 1, at 3 m per storey: storey 10 stands at 30 m.
        for (int k = 1; k <= 10; ++k) in.StoreyLevel[k] = 3.0f * k;
        in.Sds[2] = 0.8f;  // DTS 1
        in.UseImportance = 1.5f;  // BKS 1
        in.SeismicCode = 6;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    SeismicReportInputs in;
};

TEST_F(PerformanceTargetTest, NewBuildingOfHeightClassThreeGetsNineLines) {
    // Hn = 30 m under DTS 1: BYS 4; 45 m: BYS 3.
    in.StoreyCount = 15;
    // SetUp filled levels 1 to 10 only; the added ones bring the top to 15 x 3 = 45 m.
    for (int k = 11; k <= 15; ++k) in.StoreyLevel[k] = 3.0f * k;
    PerformanceTargetsReport(in, 0);
    const PerformanceTargetState& p = PerformanceTargets;
    EXPECT_EQ(p.Classes.Height, 3);
    // Last is the highest index used, not a count: the heading sits at 0 and each DD group takes
    // three rows, so three groups end at 9.
    ASSERT_EQ(p.Last, 9);
    EXPECT_EQ(p.Lines[0], "PERFORMANCE TARGETS                           :");
    EXPECT_EQ(p.Lines[1], "DD2 ¿ ");
    EXPECT_EQ(p.Lines[2], "    Ã Normal Performance target               : CD   (Controlled Damage)");
    EXPECT_EQ(p.Lines[3], "    À Evaluation/Design Appr.                 : DFS  (Design For Strength)");
    EXPECT_EQ(p.Lines[4], "DD1 ¿ ");
    EXPECT_EQ(p.Lines[6], "    À Evaluation/Design Appr.                 : DBSC (Design By Shape Change)");
    EXPECT_EQ(p.Lines[8], "    Ã High Performance target                 : LD   (Limited Damage)");
}

TEST_F(PerformanceTargetTest, CasesAndLastLine) {
    in.ExistingBuilding = 1;
    in.MasonryKind = 2;
    PerformanceTargetsReport(in, 0);
    // An existing building with this masonry kind gets no target rows, hence 0.
    EXPECT_EQ(PerformanceTargets.Last, 0);
    in.MasonryKind = 0;
    in.Level = 3;
    PerformanceTargetsReport(in, 0);
    // Level 3 gives one group, rows 1 to 3, and row 4 stays empty; level 2 below gives two groups
    // and ends at 6.
    EXPECT_EQ(PerformanceTargets.Last, 3);
    EXPECT_EQ(PerformanceTargets.Lines[1], "DD3 ¿ ");
    EXPECT_TRUE(PerformanceTargets.Lines[4].empty());
    in.Level = 2;
    PerformanceTargetsReport(in, 0);
    EXPECT_EQ(PerformanceTargets.Last, 6);
    // A tall building (BYS 1) of the other classes.
    in.ExistingBuilding = 0;
    in.UseImportance = 1.0f;
    in.StoreyCount = 30;
    // 30 storeys x 3 m = 90 m, which together with the lower importance gives height class 1.
    for (int k = 1; k <= 30; ++k) in.StoreyLevel[k] = 3.0f * k;
    PerformanceTargetsReport(in, 0);
    EXPECT_EQ(PerformanceTargets.Classes.Height, 1);
    EXPECT_EQ(PerformanceTargets.Lines[5], "    Ã Normal Performance target :" + std::string(13, ' ') +
                                               "CP   (Collapse Prevention)");
}

TEST_F(PerformanceTargetTest, HeightTopStoreyAndBasement) {
    in.TopStoreyLimit = 4;
    in.RigidBaseX = 3;
    PerformanceTargetsReport(in, 0);
    // The limit picks storey 4 at 12 m, not the top at 30 m, and the 3 m basement comes off: 12 -
    // 3 = 9.
    EXPECT_FLOAT_EQ(PerformanceTargets.Classes.Hn, 9);
}

// A block's height runs to its highest storey row, at most the top storey
// number; a project without one measures the block to its own highest
// storey, as the printed block does (it measured 0 m).
TEST_F(PerformanceTargetTest, ABlockRunsToItsHighestStoreyRow) {
    model::SeismicResultsState& s = model::SeismicResults;
    s = model::SeismicResultsState{};
    s.AnalysisStoreyCount = 3;
    // Rows 1 and 2 (storeys 3 and 7) belong to block 2, row 3 (storey 9) to block 1.
    s.DiaphragmStorey[1] = 3;
    s.DiaphragmStorey[2] = 7;
    s.DiaphragmStorey[3] = 9;
    model::DiaphragmBlocks.BlockOf[1] = 2;
    model::DiaphragmBlocks.BlockOf[2] = 2;
    model::DiaphragmBlocks.BlockOf[3] = 1;
    in.TopStoreyLimit = 5;
    PerformanceTargetsReport(in, 2);
    // Block 2 reaches storey 7, but the limit holds it at 5: 5 x 3 = 15 m. Without a limit it is 7
    // x 3 = 21 m, and block 1 gets 9 x 3 = 27 m.
    EXPECT_FLOAT_EQ(PerformanceTargets.Classes.Hn, 15);
    in.TopStoreyLimit = 0;
    PerformanceTargetsReport(in, 2);
    EXPECT_FLOAT_EQ(PerformanceTargets.Classes.Hn, 21);
    PerformanceTargetsReport(in, 1);
    EXPECT_FLOAT_EQ(PerformanceTargets.Classes.Hn, 27);
    // TearDown restores only the language, so the block map and the results are reset here to keep
    // these rows out of later tests.
    model::DiaphragmBlocks = model::DiaphragmBlockState{};
    s = model::SeismicResultsState{};
}

TEST_F(PerformanceTargetTest, StructuralSystemTexts) {
    in.StructuralSystem = 1;
    in.Rx = 8;
    in.Ry = 7;
    // Differing factors print one code per direction, X first; equal ones, as in the next step,
    // print a single code.
    EXPECT_EQ(StructuralSystemText(in), "    COMPLETE HD. FRAME STRUCTURE - A11 / A15");
    in.Ry = 8;
    EXPECT_EQ(StructuralSystemText(in), "    COMPLETE HD. FRAME STRUCTURE - A11");
    in.StructuralSystem = 4;
    in.Rx = 7;
    // Ry is still 8 from the step above, so the two directions get different codes again. Under
    // seismic code 5 the same system prints without codes.
    in.SystemDirectionFlags = 2;
    EXPECT_EQ(StructuralSystemText(in), "    HD. FRAMED AND WALLED WITH HOLES STRUCTURE - A14 / A13");
    in.SeismicCode = 5;
    EXPECT_EQ(StructuralSystemText(in), "    HD. FRAMED AND WALLED WITH HOLES STRUCTURE");
    in.StructuralSystem = 0;
    // System numbers 0 and 17 have no text, and only the indent comes back.
    EXPECT_EQ(StructuralSystemText(in), "    ");
    in.StructuralSystem = 17;
    EXPECT_EQ(StructuralSystemText(in), "    ");
    // A low masonry-like frame: Rx 3, D 2, two storeys under 12 m.
    in.SeismicCode = 6;
    in.StructuralSystem = 1;
    in.Rx = in.Ry = 3;
    in.D = 2;
    // Storey 2 stands at 6 m by the levels from SetUp, well under the 12 m named in the text.
    in.StoreyCount = 2;
    EXPECT_EQ(StructuralSystemText(in), "    COMPLETE HD. FRAME STRUCTURE Hn<12m - A16");
}

}  // namespace
}  // namespace virmon
