#include "virmon/seismic/behaviour_factor_rules.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

namespace virmon {
namespace {

using namespace ::model;

class BehaviourRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        DiaphragmBlocks = DiaphragmBlockState{};
        StoreyForces = StoreyForceWork{};
        BehaviourRules = BehaviourRuleState{};
        BehaviourArrangement = BehaviourArrangementState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        in.StoreyCount = 4;
        for (int k = 1; k <= 4; ++k) in.StoreyLevel[k] = 3.5f * k;  // 14 m
        in.Rx = in.Ry = 4;
        StoreyForces.Block = 1;
        StoreyForces.BaseMomentX = StoreyForces.BaseMomentY = 100;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    std::string Last() const { return out.lines.empty() ? "" : out.lines.back().first; }
    SeismicReportInputs in;
    ReportLineList out;
};

TEST_F(BehaviourRulesTest, HighDuctilityRequirementOfLowZones) {
    in.SeismicCode = 1;
    in.A = 0.1f;
    in.FloorSystemFlags = 4;
    StoreyForces.WallShareX = StoreyForces.WallShareY = 0.3;
    HighDuctilityRequirement(out, in);
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(Last(), "    if building have R<6 andNot ShearWall,Ribbed   Hn>13m, must be HD. ");
    EXPECT_EQ(BehaviourRules.HdRequirementShown, 1);
    // Zones 1 and 2 under TDY2007: the shear share is named.
    out.Clear();
    in.SeismicCode = 5;
    in.A = 0.4f;
    in.I = 1.4f;
    HighDuctilityRequirement(out, in);
    EXPECT_EQ(Last(), "    If building have às<0.4 and IÈ1.4 and R<6, must be HD.");
    // High-ductility projects need no requirement.
    out.Clear();
    in.Rx = 7;
    HighDuctilityRequirement(out, in);
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(BehaviourRulesTest, OverturningRatioDecimals) {
    in.SeismicCode = 8;
    in.Sds[2] = 0.8f;
    const struct {
        double share;
        const char* text;
    } cases[] = {{0.745, "0.745"}, {0.74, " 0.74"}, {0.77, " 0.77"}};
    for (const auto& c : cases) {
        out.Clear();
        HeightClassAndSystemConditions(out, in, c.share);
        ASSERT_EQ(out.lines.size(), 1u);
        EXPECT_EQ(Last(), std::string("    Seismic shearWall bottom turn over ratio  Mdev/Mo=") + c.text);
    }
}

TEST_F(BehaviourRulesTest, SystemConditionsOfTbdy2018) {
    in.SeismicCode = 6;
    in.Sds[2] = 0.8f;  // DTS 1; Hn 14 m gives BYS 6
    in.StructuralSystem = 4;
    StoreyForces.WallShareMax = 0.8f;
    HeightClassAndSystemConditions(out, in, 0.5);
    EXPECT_EQ(out.lines[2].first, "    Structure System Selection :The ductility level is High structure system.");
    EXPECT_EQ(out.lines[3].first, "    Hn= 14.0m   >>   BYS=6");
    EXPECT_EQ(Last(), "    TBDY2018 4.3.4.5    Mdev/Mo = 0.80 > 0.75 ñ  >>   BYS=6 È 2 ò  condition provided.");
    EXPECT_FLOAT_EQ(BehaviourRules.HighDuctilityProposal, 8);
    // A mixed system (A22) with half the moment on the walls is judged as
    // the limited-ductility class A31, whose lowest height class is 7.
    out.Clear();
    in.StructuralSystem = 7;
    StoreyForces.WallShareMax = 0.5f;
    HeightClassAndSystemConditions(out, in, 0.5);
    EXPECT_FLOAT_EQ(BehaviourRules.NominalProposal, 5);
    ASSERT_EQ(out.lines.size(), 6u);
    EXPECT_EQ(out.lines[4].first, "    TBDY 2018 4.3.4.6 BYS=6 È 4      Mdev/Mo = 0.50 < 0.75 condition not provided.  ñ");
    EXPECT_EQ(Last(), "    Increase your ShearWalls and provide conditions of Movtr/Mo> 0.75 or select nominal ductility level");
}

// Two blocks and no top storey number: the height line of a block runs to
// the block's own highest storey, as its height class does. Block 1 has
// storeys 1..3: Hn = 3·3.5 = 10.5 m, not above 10.5 under DTS 1: BYS 7;
// block 2 storeys 1..4: Hn = 14 m: BYS 6. (It printed "Hn= 0.0m" before.)
TEST_F(BehaviourRulesTest, BlockHeightWithoutTopStoreyNumber) {
    in.SeismicCode = 6;
    in.Sds[2] = 0.8f;
    in.StructuralSystem = 4;
    in.TopStoreyLimit = 0;
    StoreyForces.WallShareMax = 0.8f;
    SeismicResults.AnalysisStoreyCount = 7;
    DiaphragmBlocks.BlockCount = 2;
    for (int r = 1; r <= 7; ++r) {
        SeismicResults.DiaphragmStorey[r] = r <= 3 ? r : r - 3;
        DiaphragmBlocks.BlockOf[r] = r <= 3 ? 1 : 2;
    }
    const struct {
        int block;
        const char* line;
    } cases[] = {{1, "    Hn= 10.5m   >>   BYS=7"}, {2, "    Hn= 14.0m   >>   BYS=6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        out.Clear();
        StoreyForces.Block = c.block;
        HeightClassAndSystemConditions(out, in, 0.5);
        ASSERT_GE(out.lines.size(), 4u);
        EXPECT_EQ(out.lines[3].first, c.line);
    }
}

TEST_F(BehaviourRulesTest, TallestClassHasNoConditionLine) {
    in.SeismicCode = 6;
    in.Sds[2] = 0.8f;
    in.StructuralSystem = 1;
    in.StoreyCount = 30;
    for (int k = 1; k <= 30; ++k) in.StoreyLevel[k] = 3.0f * k;
    HeightClassAndSystemConditions(out, in, 0.2);
    EXPECT_EQ(Last(), "    ");
}

TEST_F(BehaviourRulesTest, ProposalsOfTdy2007) {
    in.SeismicCode = 5;
    const struct {
        double x, y;
        float r;
    } high[] = {{0.8, 0.5, 6.8f}, {0.99, 0.99, 6.04f}, {1.0, 0.3, 6.01f}, {0.5, 0.5, 7}, {0, 0, 8}};
    for (const auto& c : high) {
        StoreyForces.WallShareX = c.x;
        StoreyForces.WallShareY = c.y;
        BehaviourFactorProposals(out, in);
        EXPECT_NEAR(BehaviourRules.HighDuctilityProposal, c.r, 1e-5) << c.x << " " << c.y;
    }
    out.Clear();
    StoreyForces.WallShareX = 0.70;
    StoreyForces.WallShareY = 0.50;
    BehaviourFactorProposals(out, in);
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[1].first, "    Medium ductility dual systems; R=4+1.5×0.5×(6-4)=5.5 shall be taken.   R=4.0 has been.  ");
    EXPECT_FLOAT_EQ(BehaviourRules.NominalProposal, 5.5f);
}

TEST_F(BehaviourRulesTest, ArrangementNeededAboveOneHundredth) {
    in.HighDuctility = 1;
    in.Rx = 7;
    auto& row = BehaviourArrangement.Table[1];
    row[1] = 6.805f;
    BehaviourRules.HighDuctilityProposal = 6.8f;
    ArrangementProposal(out, in);
    EXPECT_EQ(BehaviourArrangement.ArrangementNeeded, 0);
    row[1] = 7.0f;
    ArrangementProposal(out, in);
    EXPECT_EQ(BehaviourArrangement.ArrangementNeeded, 1);
    // A block without members takes the analysis R and proposes nothing.
    BehaviourArrangement.ArrangementNeeded = 0;
    row[1] = 0;
    ArrangementProposal(out, in);
    EXPECT_FLOAT_EQ(row[1], 7);
    EXPECT_FLOAT_EQ(row[2], 0);
    EXPECT_EQ(BehaviourArrangement.ArrangementNeeded, 0);
}

}  // namespace
}  // namespace virmon
