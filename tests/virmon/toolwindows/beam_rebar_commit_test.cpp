// The OK of the beam window: the ".KMX" records of the run and of its
// neighbours, the montage spread, the deflection increment and the checks
// that follow a change.

#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "toolwindow_test_support.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/beam_rebar_commit.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class BeamRebarCommitTest : public BeamToolFixture {
protected:
    void SetUp() override {
        BeamToolFixture::SetUp();
        MainState.ScreenHeightPx = 1080;
        hooks.BeamDetail = [this](std::int32_t beam, std::int32_t mode) {
            calls.push_back("detail " + std::to_string(beam) + " " + std::to_string(mode));
            if (clearDeflectionFlag) {
                BeamRebarRecord r = Rebar(beam);
                r.Set(BeamRebarRecord::DesignWarnings, static_cast<std::int16_t>(r.Get(BeamRebarRecord::DesignWarnings) & ~2));
                Put(beam, r);
            }
        };
        hooks.BeamShear = [this](std::int32_t beam) { calls.push_back("shear " + std::to_string(beam)); };
        hooks.ColumnChecks = [this](std::int32_t c) { calls.push_back("column " + std::to_string(c)); };
        hooks.BeamSheet = [this](std::int32_t beam, std::int16_t mode) {
            calls.push_back("sheet " + std::to_string(beam) + " " + std::to_string(mode));
        };
        hooks.Message = [this](const std::string& m) { messages.push_back(m); };
    }
    // Beams 1 .. n in a line, columns 11, 12 ... at the joints.
    void Line(int n, bool columns = true) {
        for (int j = 1; j <= n; ++j) {
            AddBeam(j, 100 + j, 30, 50, 1, 2);
            Put(j, BeamRecord{});
            Put(j, Bars3050());
        }
        for (int j = 1; j < n; ++j) Join(j, static_cast<std::int16_t>(500 + j), columns ? static_cast<std::int16_t>(10 + j) : 0);
    }
    std::string Dump(std::initializer_list<std::int32_t> beams) {
        std::string t;
        for (std::int32_t n : beams) t += DumpRebar(n, Rebar(n));
        return t;
    }
    BeamCommitResult Commit() { return CommitBeamRebarEdit(BeamTool, BeamToolOpts, hooks); }

    BeamCommitHooks hooks;
    std::vector<std::string> calls, messages;
    bool clearDeflectionFlag = false;
};

TEST_F(BeamRebarCommitTest, OneBeamRunWritesBothEndsAndItsNeighbours) {
    Line(3);
    BeamRebarRecord left = Bars3050();
    SetGroup(left, Bars::RightTop, 2, 14);  // merged into the beam's left top group
    Put(1, left);
    BeamRebarRecord own = Bars3050();
    SetGroup(own, Bars::LeftTop, 2, 14);
    SetGroup(own, Bars::RightTop, 2, 16);
    Put(2, own);
    BeamRebarRecord right = Bars3050();
    SetGroup(right, Bars::LeftTop, 2, 20);  // stands apart in box 17
    Put(3, right);
    LoadBeamToolState(2);
    BeamToolState& s = BeamTool;
    ASSERT_EQ(s.Left.TopAddSource, 2);
    ASSERT_EQ(s.BoxTag[BoxRightNextTop], "1");
    s.Group(BoxMontage) = {3, 12};
    s.Group(BoxLeftBottom) = {2, 12};
    s.Group(BoxRightNextTop) = {3, 20};
    s.Group(BoxLeftMontage) = {3, 12};
    s.OwnTopBits = 3;
    s.OwnBottomBits = 2;
    s.Right.BottomContinuous = 1;
    s.StirrupCount = 2;
    const BeamCommitResult r = Commit();
    EXPECT_TRUE(r.Written);
    EXPECT_TRUE(r.Changed);
    // The merged 4Ø14 is the beam's own; the neighbour's group is emptied.
    EXPECT_EQ(Rebar(2).Get(BeamRebarRecord::StartExtraTopCount), 4);
    EXPECT_EQ(Rebar(1).Get(BeamRebarRecord::EndExtraTopCount), 0);
    EXPECT_EQ(Rebar(3).Get(BeamRebarRecord::StartExtraTopCount), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"detail 2 1"}));  // no earthquake design: no further checks
    CompareGolden("commit_one_beam_run.txt", Dump({1, 2, 3}));
}

TEST_F(BeamRebarCommitTest, AnEnlargedMontageSpreadsAlongTheLine) {
    Line(4, false);
    BeamRebarRecord last = Bars3050();
    SetGroup(last, Bars::Montage, 4, 16);  // already carries more than 103 %
    Put(4, last);
    BeamRebarRecord first = Bars3050();
    SetGroup(first, Bars::Montage, 0, 0);
    Put(1, first);
    LoadBeamToolState(2);
    BeamToolState& s = BeamTool;
    ASSERT_EQ(s.MontageSpread, 1);
    s.Group(BoxMontage) = {3, 14};
    Commit();
    EXPECT_EQ(Rebar(1).Get(BeamRebarRecord::TopHangerCount), 3);
    EXPECT_EQ(Rebar(3).Get(BeamRebarRecord::TopHangerDiameter), 14);
    EXPECT_EQ(Rebar(4).Get(BeamRebarRecord::TopHangerCount), 4);
    CompareGolden("commit_montage_spread.txt", Dump({1, 2, 3, 4}));

    // A montage cut by more than 3 % never spreads.
    Line(4, false);
    LoadBeamToolState(2);
    BeamTool.Group(BoxMontage) = {2, 10};
    Commit();
    EXPECT_EQ(Rebar(3).Get(BeamRebarRecord::TopHangerDiameter), 12);
}

// The spread stops at a beam of another width whose top face steps by more
// than 10 cm at the joint; a sloping beam level with the joint goes on.
TEST_F(BeamRebarCommitTest, TheMontageSpreadComparesTopFacesAtTheJoint) {
    const struct {
        float startLevel, endLevel;
        std::int16_t diameter;
    } cases[] = {{0, -40, 14}, {-40, -40, 12}, {-8, -60, 14}};
    for (const auto& c : cases) {
        Line(4, false);
        model::Model.BeamTable[3].Width = 25;
        model::Model.BeamTable[3].StartLevel = c.startLevel;
        model::Model.BeamTable[3].EndLevel = c.endLevel;
        LoadBeamToolState(2);
        ASSERT_EQ(BeamTool.MontageSpread, 1);
        BeamTool.Group(BoxMontage) = {3, 14};
        Commit();
        EXPECT_EQ(Rebar(3).Get(BeamRebarRecord::TopHangerDiameter), c.diameter) << c.startLevel << " " << c.endLevel;
        model::Model.BeamTable[3] = model::BeamEntry{};
    }
}

// A changed edit on an earthquake design checks the end columns and asks for the plan again.
TEST_F(BeamRebarCommitTest, AChangedEditRedrawsThePlan) {
    Line(3);
    MainState.PlanRedrawFlag = 0;
    LoadBeamToolState(2);
    BeamTool.Group(BoxStraight) = {4, 14};
    BeamToolOpts.GroundAcceleration = 0.4;
    Commit();
    EXPECT_EQ(MainState.PlanRedrawFlag, 1);
    MainState.PlanRedrawFlag = 0;
    LoadBeamToolState(2);
    Commit();  // unchanged
    EXPECT_EQ(MainState.PlanRedrawFlag, 0);
}

TEST_F(BeamRebarCommitTest, DeflectionIncrementAfterTheCheckPasses) {
    Line(1);
    BeamRebarRecord r = Bars3050();
    r.Set(BeamRebarRecord::DesignWarnings, std::int16_t{2});  // deflection critical at load
    Put(1, r);
    LoadBeamToolState(1);
    BeamToolState& s = BeamTool;
    ASSERT_EQ(s.DeflectionFailedAtLoad, 1);
    s.Group(BoxStraight) = {4, 14};  // 3Ø14 + 2Ø14 -> 4Ø14 + 2Ø14: 20 %
    clearDeflectionFlag = true;
    Commit();
    EXPECT_EQ(Rebar(1).Get(BeamRebarRecord::DeflectionIncrement), 20);
    EXPECT_TRUE(s.DeflectionIncrementShown);
    CompareGolden("commit_deflection_increment.txt", Dump({1}));
}

TEST_F(BeamRebarCommitTest, DeflectionIncrementStaysWithinOneByte) {
    struct Case {
        double area, loaded;
        std::int32_t increment, percent;
    } cases[] = {{12, 10, 0, 20}, {12, 10, 5, 25}, {40, 10, 0, 255}, {5, 10, 0, 0}, {10, 10, 300, 255}};
    for (const Case& k : cases)
        EXPECT_EQ(DeflectionIncrementPercent(k.area, k.loaded, k.increment), k.percent) << k.area << " " << k.increment;
}

TEST_F(BeamRebarCommitTest, SameProductOtherBarsIsAChange) {
    Line(1);
    BeamRebarRecord r = Bars3050();
    Put(1, r);
    LoadBeamToolState(1);
    BeamTool.Group(BoxMontage) = {3, 8};  // 2Ø12 -> 3Ø8: the same product 24
    BeamToolOpts.GroundAcceleration = 0.4;
    const BeamCommitResult res = Commit();
    EXPECT_TRUE(res.Changed);
    EXPECT_TRUE(res.SheetDrawn);
    EXPECT_EQ(calls.front(), "detail 1 1");
    EXPECT_EQ(calls.back(), "sheet 1 1");
}

TEST_F(BeamRebarCommitTest, UnchangedEditDrawsNothing) {
    Line(3);
    LoadBeamToolState(2);
    BeamToolOpts.GroundAcceleration = 0.4;
    const BeamCommitResult r = Commit();
    EXPECT_TRUE(r.Written);
    EXPECT_FALSE(r.Changed);
    EXPECT_TRUE(calls.empty());
    // With earthquake design and high ductility a change checks the beam and its end columns.
    LoadBeamToolState(2);
    BeamTool.Group(BoxStraight) = {4, 14};
    BeamToolOpts.HighDuctility = 1;
    Commit();
    EXPECT_EQ(calls, (std::vector<std::string>{"detail 2 1", "shear 2", "column 11", "column 12", "sheet 2 1"}));
}

TEST_F(BeamRebarCommitTest, AShortSectionOrAFailedReadStopsTheCommit) {
    Line(3);
    LoadBeamToolState(2);
    BeamTool.SectionShortfall = 1;
    BeamTool.Group(BoxStraight) = {9, 20};
    EXPECT_FALSE(Commit().Written);
    EXPECT_EQ(Rebar(2).Get(BeamRebarRecord::BottomStraightCount), 3);

    // The right neighbour's record is missing from the file.
    LoadBeamToolState(2);
    BeamTool.Right.Neighbour = 3;
    AddBeam(9, 109, 30, 50, 1, 2);
    BeamTool.Right.Neighbour = 9;
    const BeamCommitResult r = Commit();
    EXPECT_FALSE(r.Written);
    EXPECT_FALSE(r.Failure.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("9"), std::string::npos);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace toolwindow_test
