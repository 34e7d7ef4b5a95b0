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

// Seismic zone 4 (A0 = 0.1) with shear walls above the basement and a share
// below 0.4: the 25 m rule. Eight storeys of 3.5 m give H = 28 m > 25; seven
// give 24.5 m and no line. The floor list names no wall-less floors, so it
// is empty with the walls alone and "Ribbed " with joists as well.
TEST_F(BehaviourRulesTest, HighDuctilityRequirementOfTallBuildingsWithWalls) {
    in.SeismicCode = 1;
    in.A = 0.1f;
    StoreyForces.WallShareX = StoreyForces.WallShareY = 0.3;
    const struct {
        int flags, storeys;
        const char* line;  // nullptr: none
    } cases[] = {
        {1, 8, "    if building have R<6 and  Hn>25m, must be HD. "},
        {5, 8, "    if building have R<6 andRibbed   Hn>25m, must be HD. "},
        {1, 7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags * 100 + c.storeys);
        out.Clear();
        in.FloorSystemFlags = c.flags;
        in.StoreyCount = c.storeys;
        for (int k = 1; k <= c.storeys; ++k) in.StoreyLevel[k] = 3.5f * k;
        HighDuctilityRequirement(out, in);
        if (c.line == nullptr) {
            EXPECT_TRUE(out.lines.empty());
            EXPECT_EQ(BehaviourRules.HdRequirementShown, 0);
            continue;
        }
        ASSERT_EQ(out.lines.size(), 2u);
        EXPECT_EQ(out.lines[0].first, "");
        EXPECT_EQ(Last(), c.line);
        EXPECT_EQ(BehaviourRules.HdRequirementShown, 1);
    }
}

// Zones 1 and 2 (A0 = 0.4) with I = 1.0: only a building whose walls take
// no share at all must be of high ductility; TDY2007 names the shear share.
TEST_F(BehaviourRulesTest, HighDuctilityRequirementWithoutWallShare) {
    in.A = 0.4f;
    in.I = 1.0f;
    const struct {
        int code;
        double share;
        const char* line;
    } cases[] = {
        {1, 0, "    If building have àm=0, must be HD. "},
        {5, 0, "    If building have às=0, must be HD. "},
        {1, 0.1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        out.Clear();
        in.SeismicCode = c.code;
        StoreyForces.WallShareX = StoreyForces.WallShareY = c.share;
        HighDuctilityRequirement(out, in);
        if (c.line == nullptr) {
            EXPECT_TRUE(out.lines.empty());
            continue;
        }
        ASSERT_EQ(out.lines.size(), 2u);
        EXPECT_EQ(Last(), c.line);
    }
}

// The TBDY2018 condition lines of the other cases. Lowest height classes of
// the systems: 2 for classes 2..5, 4 for 6 and 7, 6 for 8 and 9, 7 for the
// limited class 10 that a mixed system is judged by. DTS 1 (SDS 0.8) or DTS 2
// (SDS 0.5); Hn 14 m gives BYS 6 and 10.5 m BYS 7 under both.
TEST_F(BehaviourRulesTest, SystemConditionLinesOfEachCase) {
    in.SeismicCode = 6;
    const struct {
        int cls, storeys;
        float sds, shareMax;
        double share;
        int variant;
        const char* line;    // the condition line
        const char* advice;  // the line after it, nullptr: none
        float high, nominal;
    } cases[] = {
        // Walls above 0.75 in a high-ductility frame-wall system: the
        // condition holds and a mixed system is offered.
        {2, 4, 0.8f, 0.9f, 0.8, 0, "    TBDY2018 4.3.4.6 Mdev/Mo= 0.80 > 0.75 condition provided. BYS=6 È 2  ò",
         "    The level of ductility can be karma system", 7, 0},
        {2, 4, 0.8f, 0.9f, 0.8, 1, "    TBDY2018 4.3.4.6 Mdev/Mo= 0.80 > 0.75 condition provided. BYS=6 È 2  ò", nullptr, 7,
         0},
        // Between 0.4 and 0.75 in class 4.
        {4, 4, 0.8f, 0.7f, 0.5, 0, "    TBDY2018 4.3.4.5    Mdev/Mo = 0.50 > 0.4 condition provided. BYS=6 È 2  ò",
         nullptr, 8, 0},
        // Below 0.4 in class 4: BYS 6 ≥ 2 + 1.
        {4, 4, 0.8f, 0.3f, 0.3, 0,
         "    TBDY2018 4.3.4.5 BYS=6 È 2      Mdev/Mo = 0.30 < 0.4 due to condition,    BYS=6 È 2 + 1  ò", nullptr, 8, 0},
        // Class 8 under SDS 0.5: judged by class 10, 7 ≤ BYS 7 (A23).
        {8, 3, 0.5f, 0.5f, 0.5, 0,
         "    TBDY2018 4.3.4.5 BYS=7 È 6      Mdev/Mo = 0.50 < 0.75 due to condition,  => TBDY2018 4.3.4.6 (A23)  BYS=7 È 7 ò",
         nullptr, 0, 6},
        // Class 6: judged by class 10, 7 ≤ BYS 7 (A22).
        {6, 3, 0.8f, 0.5f, 0.5, 0,
         "    TBDY2018 4.3.4.5 BYS=7 È 4      Mdev/Mo = 0.50 < 0.75 due to condition,  => TBDY2018 4.3.4.6 (A22)  BYS=7 È 7 ò",
         nullptr, 0, 6},
        // Walls above 0.75 in class 6 of a 45.5 m building (13 x 3.5 > 42:
        // BYS 3), below its lowest class 4: the condition fails, and a
        // mixed system is offered no further advice. R = 6 of class 6.
        {6, 13, 0.8f, 0.8f, 0.8, 0, "    TBDY2018 4.3.4.6  BYS=3 < 4 condition not provided.  ñ", nullptr, 0, 6},
        // Below 0.4 in class 4 of a 59.5 m building (17 x 3.5 > 56: BYS 2):
        // 2 < 2 + 1, so the condition fails, and the advice names the next
        // class 3 and the lower bound 56 m of class 2 under DTS 1.
        {4, 17, 0.8f, 0.3f, 0.3, 0,
         "    TBDY 2018 4.3.4.6 BYS=2 È 2      Mdev/Mo = 0.30 < 0.4 condition not provided.  ñ",
         "    Increase your ShearWalls and provide conditions of Movtr/Mo> 0.4 or BYS=3 (Hn Ë56.0) Do according to height limit",
         8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cls << " " << c.share << " " << c.variant);
        out.Clear();
        BehaviourRules = BehaviourRuleState{};
        in.StructuralSystem = c.cls;
        in.StoreyCount = c.storeys;
        for (int k = 1; k <= c.storeys; ++k) in.StoreyLevel[k] = 3.5f * k;
        in.Sds[2] = c.sds;
        in.SystemVariantFlag = c.variant;
        StoreyForces.WallShareMax = c.shareMax;
        HeightClassAndSystemConditions(out, in, c.share);
        ASSERT_GE(out.lines.size(), 5u);
        if (c.advice != nullptr) {
            EXPECT_EQ(out.lines[out.lines.size() - 2].first, c.line);
            EXPECT_EQ(Last(), c.advice);
        } else {
            EXPECT_EQ(Last(), c.line);
        }
        EXPECT_FLOAT_EQ(BehaviourRules.HighDuctilityProposal, c.high);
        EXPECT_FLOAT_EQ(BehaviourRules.NominalProposal, c.nominal);
    }
}

// An existing building: block 1 proposes R = 4 in both ductility classes
// with the retrofit line; the other blocks add nothing and keep the values.
TEST_F(BehaviourRulesTest, ExistingBuildingProposesFourInTheFirstBlock) {
    in.SeismicCode = 5;
    in.ExistingBuilding = 1;
    StoreyForces.WallShareX = StoreyForces.WallShareY = 0.8;
    BehaviourFactorProposals(out, in);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(Last(), "    R=4 may be in retrofiting project for new members design.");
    EXPECT_FLOAT_EQ(BehaviourRules.HighDuctilityProposal, 4);
    EXPECT_FLOAT_EQ(BehaviourRules.NominalProposal, 4);
    out.Clear();
    StoreyForces.Block = 2;
    BehaviourRules.HighDuctilityProposal = 6.5f;
    BehaviourRules.NominalProposal = 5.5f;
    BehaviourFactorProposals(out, in);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_FLOAT_EQ(BehaviourRules.HighDuctilityProposal, 6.5f);
    EXPECT_FLOAT_EQ(BehaviourRules.NominalProposal, 5.5f);
}

}  // namespace
}  // namespace virmon
