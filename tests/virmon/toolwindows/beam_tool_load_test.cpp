// Loading the beam window's state from the records of a beam and its neighbours.

#include "toolwindow_test_support.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class BeamToolLoadTest : public BeamToolFixture {
protected:
    // Beams 1, 2, 3 along axis 2001 over columns 11 and 12 at joints 501, 502.
    void ThreeBeams(int width1 = 30, int width3 = 30) {
        AddBeam(1, 101, width1, 50, 1, 2);
        AddBeam(2, 102, 30, 50, 2, 3);
        AddBeam(3, 103, width3, 50, 3, 4);
        for (int j = 1; j <= 3; ++j) {
            Put(j, BeamRecord{});
            Put(j, Bars3050());
        }
        Join(1, 501, 11);
        Join(2, 502, 12);
    }
};

TEST_F(BeamToolLoadTest, ARunOfElementsStepsPastItsLastElement) {
    AddBeam(1, 101, 30, 50, 1, 2);
    AddBeam(2, 101, 30, 50, 2, 3);
    AddBeam(3, 101, 30, 50, 3, 4);
    AddBeam(4, 102, 30, 50, 4, 4);
    for (int j = 1; j <= 4; ++j) {
        Put(j, BeamRecord{});
        Put(j, Bars3050());
    }
    Join(1, 501);
    Join(2, 502);
    Join(3, 503, 13);
    for (std::int32_t picked : {1, 2, 3}) {
        LoadBeamToolState(picked);
        EXPECT_EQ(BeamTool.FirstRunBeam, 1) << picked;
        EXPECT_EQ(BeamTool.LastRunBeam, 3) << picked;
        EXPECT_EQ(BeamTool.Left.Neighbour, 0) << picked;
        EXPECT_EQ(BeamTool.Right.Neighbour, 4) << picked;  // "next" goes to beam 4, not to the second element
    }
}

TEST_F(BeamToolLoadTest, NeighbourGroupsAndTakeOver) {
    ThreeBeams();
    BeamRebarRecord left = Bars3050();
    SetGroup(left, Bars::RightTop, 2, 14);
    Put(1, left);
    LoadBeamToolState(2);
    const BeamToolState& s = BeamTool;
    EXPECT_EQ(s.Left.Neighbour, 1);
    EXPECT_EQ(s.Right.Neighbour, 3);
    EXPECT_EQ(s.Left.Reversed, 0);
    EXPECT_EQ(s.Left.Column, 11);
    EXPECT_EQ(s.Right.Column, 12);
    EXPECT_EQ(s.Group(BoxLeftMontage), (BarGroup{2, 12}));
    EXPECT_EQ(s.Group(BoxLeftBent), (BarGroup{2, 14}));
    // Taken over: the beam shows the neighbour's bars as its own, box 16 stays untagged.
    EXPECT_EQ(s.Group(BoxLeftTop), (BarGroup{2, 14}));
    EXPECT_EQ(s.Left.TopAddSource, 1);
    EXPECT_EQ(s.BoxTag[BoxLeftNextTop], "");

    // Both sides 2Ø14: merged into 4Ø14, the neighbour's group cleared.
    BeamRebarRecord own = Bars3050();
    SetGroup(own, Bars::LeftTop, 2, 14);
    Put(2, own);
    LoadBeamToolState(2);
    EXPECT_EQ(BeamTool.Group(BoxLeftTop), (BarGroup{4, 14}));
    EXPECT_EQ(BeamTool.Group(BoxLeftNextTop), (BarGroup{0, 0}));
    EXPECT_EQ(BeamTool.Left.TopAddSource, 2);

    // Different diameters stand apart: box 16 shows the neighbour's group.
    SetGroup(own, Bars::LeftTop, 2, 16);
    Put(2, own);
    LoadBeamToolState(2);
    EXPECT_EQ(BeamTool.Group(BoxLeftTop), (BarGroup{2, 16}));
    EXPECT_EQ(BeamTool.Group(BoxLeftNextTop), (BarGroup{2, 14}));
    EXPECT_EQ(BeamTool.BoxTag[BoxLeftNextTop], "1");
}

TEST_F(BeamToolLoadTest, AWideNeighbourIsTakenOverButNeverMerged) {
    ThreeBeams(70);
    BeamRebarRecord left = Bars3050();
    SetGroup(left, Bars::RightTop, 2, 14);
    Put(1, left);
    LoadBeamToolState(2);
    EXPECT_EQ(BeamTool.Left.TopWide, 2);
    EXPECT_EQ(BeamTool.Group(BoxLeftTop), (BarGroup{2, 14}));
    EXPECT_EQ(BeamTool.BoxTag[BoxLeftNextTop], "");
    BeamRebarRecord own = Bars3050();
    SetGroup(own, Bars::LeftTop, 2, 14);
    Put(2, own);
    LoadBeamToolState(2);
    EXPECT_EQ(BeamTool.Group(BoxLeftTop), (BarGroup{2, 14}));
    EXPECT_EQ(BeamTool.Group(BoxLeftNextTop), (BarGroup{2, 14}));
    EXPECT_EQ(BeamTool.BoxTag[BoxLeftNextTop], "");
}

TEST_F(BeamToolLoadTest, ANeighbourTwelveCentimetresHigherKeepsOnlyItsStraightBars) {
    ThreeBeams();
    model::Model.BeamTable[1].StartLevel = model::Model.BeamTable[1].EndLevel = 12;
    BeamRebarRecord left = Bars3050();
    SetGroup(left, Bars::RightTop, 2, 14);
    Put(1, left);
    LoadBeamToolState(2);
    const BeamToolState& s = BeamTool;
    EXPECT_EQ(s.Left.TopDifference, 12);
    EXPECT_EQ(s.Left.BottomDifference, 12);
    EXPECT_EQ(s.Group(BoxLeftMontage), (BarGroup{}));
    EXPECT_EQ(s.Group(BoxLeftBent), (BarGroup{}));
    EXPECT_EQ(s.Group(BoxLeftNextTop), (BarGroup{}));
    EXPECT_EQ(s.Group(BoxLeftTop), (BarGroup{}));  // nothing to take over across the step
    EXPECT_EQ(s.Group(BoxLeftStraight), (BarGroup{3, 14}));
}

TEST_F(BeamToolLoadTest, CantileverAndZoneSpacing) {
    AddBeam(1, 101, 30, 50, 1, 2);
    BeamRecord b;
    b.Set(BeamRecord::EndCondition, std::int16_t{3});
    Put(1, b);
    BeamRebarRecord r = Bars3050();
    SetGroup(r, Bars::RightTop, 3, 16);
    Put(1, r);
    LoadBeamToolState(1);
    EXPECT_EQ(BeamTool.ConfinementLength, 0);
    // montage + right top, each group's area a single
    EXPECT_NEAR(BeamTool.LoadedDeflectionArea,
                static_cast<double>(static_cast<float>(2 * 144 / 127.3)) + static_cast<float>(3 * 256 / 127.3), 1e-9);
    struct Case {
        double h, limit, largest;
    } cases[] = {{70, 20, 15}, {25, 20, 7}, {40, 8, 8}, {48, 20, 12}};
    for (const Case& k : cases) EXPECT_EQ(LargestConfinementSpacing(k.h, k.limit), k.largest) << k.h;
}

// The bend distance follows the span only while both the options' bend
// switch and the project's value let it; otherwise it stays 200 cm.
TEST_F(BeamToolLoadTest, BendRuleNeedsTheSwitchAndTheProjectValue) {
    ThreeBeams();
    const BeamToolOptions kept = BeamToolOpts;
    struct Case {
        std::int32_t rule;
        double project;
        bool follows;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        BeamToolOpts.BendRule = c.rule;
        BeamToolOpts.BendRuleProject = c.project;
        BeamToolOpts.SpanDivisor = 7;
        BeamToolOpts.MinBendDistance = 0;
        BeamToolOpts.DepthDivisor = 1;
        BeamToolOpts.MiddleDivisor = 3;
        LoadBeamToolState(2);
        EXPECT_EQ(BeamTool.BendDistance != 200, c.follows) << c.rule << " " << c.project;
    }
    BeamToolOpts = kept;
}

// The beam table's extra depth (20 cm) with its end marks: the end section
// of a marked end is 20 cm deeper; the bar lock byte of the ".KMX" record
// gives the transfer note's ends.
TEST_F(BeamToolLoadTest, ExtraDepthAndTransferMark) {
    ThreeBeams();
    model::BeamEntry& e = model::Model.BeamTable[2];
    e.V9 = 20;
    e.V10 = 1;
    e.V11 = 0;
    BeamRebarRecord r = Bars3050();
    r.Set(BeamRebarRecord::BarLockFlags, std::uint8_t{2});
    Put(2, r);
    LoadBeamToolState(2);
    const BeamToolState& s = BeamTool;
    const double c = BeamToolOpts.Cover;
    EXPECT_EQ(s.ExtraDepth, 20);
    EXPECT_EQ(s.ExtraDepthLeft, 1);
    EXPECT_EQ(s.ExtraDepthRight, 0);
    EXPECT_NEAR(s.Left.SectionArea, 30 * (50 - c + 20), 1e-9);
    EXPECT_NEAR(s.Right.SectionArea, 30 * (50 - c), 1e-9);
    EXPECT_NEAR(s.SectionArea, 30 * (50 - c), 1e-9);
    EXPECT_EQ(s.TransferMark, 2);
    e.V11 = 1;
    e.V9 = 0;  // no extra depth: the marks count for nothing
    LoadBeamToolState(2);
    EXPECT_NEAR(BeamTool.Left.SectionArea, 30 * (50 - c), 1e-9);
    EXPECT_NEAR(BeamTool.Right.SectionArea, 30 * (50 - c), 1e-9);
}

}  // namespace
}  // namespace toolwindow_test
