/*
 * Checks how the moments of walls on the block edges become report lines and, where a group's
 * share of the base moment is below 1/6, a request for 4/5 of R. Each test puts walls into the
 * global StoreyForces, calls EdgeAxisWalls with the fixture's inputs, then reads the lines in
 * `out` and the globals BehaviourArrangement and EdgeAxis. WallsAboveOneThird and
 * ArrangementButton are run on the same state, in that order. Because the state is global, SetUp
 * must reset it before a test adds its walls.
 */
#include "virmon/seismic/edge_axis_walls.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/passes/seismic_pass.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

namespace virmon {
namespace {

using namespace ::model;

// GoogleTest builds a new fixture for each test, so `in`, `check` and `out` start fresh; the
// globals don't, and need SetUp.
class EdgeAxisTest : public ::testing::Test {
protected:
    void SetUp() override {
        DiaphragmBlocks = DiaphragmBlockState{};
        DiaphragmBlocks.BlockCount = 1;
        StoreyForces = StoreyForceWork{};
        BehaviourArrangement = BehaviourArrangementState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        in.SeismicCode = 6;
        in.Rx = in.Ry = 8;
        in.BaseRx = 8;
        check.SdsDD2 = 1;
        // With a base moment of 100, a wall moment reads as a percentage: 12 gives a share of
        // 0.12.
        StoreyForces.BuildingBaseMomentX = StoreyForces.BuildingBaseMomentY = 100;
    }
    // Only the language is put back; the other globals keep the test's values until they are next
    // reset.
    void TearDown() override { common::Language = common::LanguageState{}; }
    // A wall of block 1 on the bottom edge (X) or the left edge (Y).
    void Wall(int member, float moment, bool x, int block = 1) {
        // The third value packs block and edge: block 1 gives 111 for X and 124 for Y, block 2
        // gives 211 for X.
        StoreyForces.EdgeWalls.push_back({static_cast<float>(member), moment, static_cast<float>(block * 100 + (x ? 11 : 24))});
    }
    bool HasLine(std::string_view text) const {
        for (const auto& l : out.lines)
            if (l.first == text) return true;
        return false;
    }
    SeismicReportInputs in;
    BaseCheckInputs check;
    ReportLineList out;
};

TEST_F(EdgeAxisTest, NotControlledBelowSdsHalf) {
    // Just under the 0.5 bound: the wall's share of 0.10 would otherwise be reported as too small,
    // but one line is all that is written.
    check.SdsDD2 = 0.49f;
    Wall(30001, 10, true);
    EdgeAxisWalls(out, in, check);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0].first, "    Sds<0.5 Edge axle ShearWall are not controlled");
}

TEST_F(EdgeAxisTest, GroupBelowOneSixthAsksForTheReduction) {
    Wall(30001, 12, true);
    Wall(30002, 8, true);   // the X group: 0.20
    Wall(5, 10, false);     // the Y group: 0.10
    EdgeAxisWalls(out, in, check);
    ASSERT_EQ(out.lines.size(), 8u);
    EXPECT_NE(out.lines[4].first.find("12+8"), std::string::npos);
    EXPECT_NE(out.lines[4].first.find(" 0.200 > 1/6 ò"), std::string::npos);
    EXPECT_NE(out.lines[5].first.find(" 0.100 < 1/6 ñ"), std::string::npos);
    EXPECT_EQ(out.lines.back().first, "    Edge axle ShearWall, Movtr/Mo < 1/6  >>  R => 4/5 R should be taken. ñ");
    // 4/5 of the base R: 0.8·8 = 6.4.
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[1][2], 6.4f);
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[0][1], 6.4f);
    EXPECT_EQ(BehaviourArrangement.ArrangementNeeded, 1);
}

TEST_F(EdgeAxisTest, AlreadyReducedRAsksNothing) {
    // Both directions already stand at 0.8·8, so the line names R without a direction and the
    // share of 0.10 raises no request.
    in.Rx = in.Ry = 6.4f;
    Wall(30001, 10, true);
    EdgeAxisWalls(out, in, check);
    EXPECT_TRUE(HasLine("    R => 4/5 R has been. ò"));
    EXPECT_EQ(BehaviourArrangement.ArrangementNeeded, 0);
}

// An R already reduced in one direction answers the edge groups of both:
// Rx = 8, Ry = 6.4 = 0.8·8 with R0 = 8 (5·6.4 = 32 < 4·8 + 0.01) and an X
// group at 10/100 = 0.10 < 1/6: only the Ry line, and no reduction is asked
// for X either.
TEST_F(EdgeAxisTest, ReducedRInOneDirectionAnswersBoth) {
    in.Ry = 6.4f;
    Wall(30001, 10, true);  // X group below 1/6, X not reduced
    EdgeAxisWalls(out, in, check);
    EXPECT_TRUE(HasLine("    Ry => 4/5 R has been. ò"));
    EXPECT_FALSE(HasLine("    Rx => 4/5 R has been. ò"));
    EXPECT_FALSE(HasLine("    Edge axle ShearWall, Movtr/Mo < 1/6  >>  R => 4/5 R should be taken. ñ"));
    EXPECT_EQ(EdgeAxis.ReductionNeeded, 0);
    EXPECT_EQ(BehaviourArrangement.ArrangementNeeded, 0);
    EXPECT_EQ(StoreyForces.BlockMoverMoMask, 0u);
}

// Each group is judged against its own block's base moment.
TEST_F(EdgeAxisTest, GroupsOfSeveralBlocksUseTheirBlockMoment) {
    DiaphragmBlocks.BlockCount = 2;
    StoreyForces.BlockBaseMomentX[1] = 40;
    StoreyForces.BlockBaseMomentX[2] = 60;
    Wall(30001, 9, true, 2);  // 9 / 60 = 0.15 (0.09 of the building)
    EdgeAxisWalls(out, in, check);
    // Both divisors give a share below 1/6, so only the printed 0.150 shows that the block's 60
    // was used and not the building's 100.
    EXPECT_NE(out.lines[4].first.find(" 0.150 < 1/6 ñ"), std::string::npos) << out.lines[4].first;
    EXPECT_EQ(EdgeAxis.BlockFlag[2], 1);
}

TEST_F(EdgeAxisTest, WallsAboveOneThirdAndTheButton) {
    // Set by hand, so no wall list or earlier EdgeAxisWalls call is needed.
    StoreyForces.BlockMoverMoMask = 1u << 1;
    WallsAboveOneThird(out, in);
    EXPECT_EQ(out.lines.back().first, "    ShearWall in, Movtr/Mo > 1/3  >>  R => 4/5 R should be taken. ñ");
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[1][3], 6.4f);
    ArrangementButton(in);
    EXPECT_TRUE(BehaviourArrangement.ButtonVisible);
    EXPECT_EQ(BehaviourArrangement.ButtonCaption, "R behavior factor arrangement");
    // An existing building gets neither.
    BehaviourArrangement = BehaviourArrangementState{};
    // The mask is still set, so the empty report is due to this flag; without the reset above,
    // ButtonVisible would still be true from the first half.
    in.ExistingBuilding = 1;
    out.Clear();
    WallsAboveOneThird(out, in);
    ArrangementButton(in);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_FALSE(BehaviourArrangement.ButtonVisible);
}

}  // namespace
}  // namespace virmon
