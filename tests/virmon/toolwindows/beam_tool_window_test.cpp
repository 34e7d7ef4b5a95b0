// The docked beam window: its picture at given widths, the placing of its
// boxes, stepping along a beam line and the docking rule.

#include "toolwindow_test_support.h"

#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

constexpr gui::Color BodyFill = gui::RGB(204, 242, 255);
constexpr gui::Color Black = gui::RGB(0, 0, 0);
constexpr gui::Color LightGrey = gui::RGB(192, 192, 192);

class BeamToolWindowTest : public BeamToolFixture {
protected:
    void TearDown() override {
        UnloadBeamTool();
        BeamToolFixture::TearDown();
    }
    void Beams(int n) {
        for (int j = 1; j <= n; ++j) {
            AddBeam(j, 100 + j, 30, 50, 1, 2);
            Put(j, BeamRecord{});
            Put(j, Bars3050());
        }
        for (int j = 1; j < n; ++j) Join(j, static_cast<std::int16_t>(500 + j), static_cast<std::int16_t>(10 + j));
    }
    // The window at W x 308 pixels drawn for `beam`.
    BeamToolWindow& Drawn(std::int32_t beam, int W) {
        BeamToolWindow& w = BeamToolWindowInstance();
        if (!w.Loaded()) w.Load();
        w.SetClientSize(W * 15, 308 * 15);
        MainState.CurrentMemberNumber = beam;
        LoadBeamToolState(beam);
        w.DrawBeamTool();
        return w;
    }
    gui::Color At(BeamToolWindow& w, double x, double y) { return w.Surface().Point(x, y); }
};

TEST_F(BeamToolWindowTest, BodySpansTheSupportsAtBothWidths) {
    Beams(1);
    struct Case {
        int W;
        double inLeft, inRight, outLeft, outRight;
    } cases[] = {{1000, 172, 828, 168, 832}, {1010, 174, 836, 170, 840}};
    for (const Case& k : cases) {
        BeamToolWindow& w = Drawn(1, k.W);
        ASSERT_EQ(w.Surface().ScaleWidth(), k.W);
        EXPECT_EQ(At(w, k.inLeft, 150), BodyFill) << k.W;
        EXPECT_EQ(At(w, k.inRight, 150), BodyFill) << k.W;
        EXPECT_NE(At(w, k.outLeft, 150), BodyFill) << k.W;
        EXPECT_NE(At(w, k.outRight, 150), BodyFill) << k.W;
    }
}

TEST_F(BeamToolWindowTest, WithoutNeighboursTheBarsHookAtTheBeamEnds) {
    Beams(1);
    BeamToolWindow& w = Drawn(1, 1000);
    // Montage and straight hooks at xL - c + 5 = 175; empty support groups in light grey at xL - c = 170.
    EXPECT_EQ(At(w, 175, 120), Black);
    EXPECT_EQ(At(w, 175, 195), Black);
    EXPECT_EQ(At(w, 825, 120), Black);
    EXPECT_EQ(At(w, 170, 100), LightGrey);
    EXPECT_EQ(At(w, 830, 100), LightGrey);
    // The bent bars cross the span bottom at y 210.
    EXPECT_EQ(At(w, 500, 210), Black);
    EXPECT_FALSE(w.Arrow[0].Visible());
    EXPECT_FALSE(w.ButFrm1[BoxLeftMontage].Visible());
}

TEST_F(BeamToolWindowTest, CantileverHasNoBentBarsAndHidesItsFreeEnd) {
    Beams(1);
    BeamRecord b = Beam(1);
    b.Set(BeamRecord::EndCondition, std::int16_t{3});
    Put(1, b);
    BeamToolWindow& w = Drawn(1, 1000);
    EXPECT_EQ(At(w, 500, 210), BodyFill);
    EXPECT_FALSE(w.ButFrm1[BoxBent1].Visible());
    EXPECT_FALSE(w.ButFrm1[BoxLeftTop].Visible());
    EXPECT_FALSE(w.Label1[0].Visible());
    EXPECT_FALSE(w.Label1[8].Visible());
    EXPECT_TRUE(w.ButFrm1[BoxRightTop].Visible());
}

TEST_F(BeamToolWindowTest, AnEndOnABeamIsDrawnAsABeamBox) {
    Beams(1);
    BeamRecord b = Beam(1);
    b.Set(BeamRecord::StartCrossBeam1, std::int16_t{7});
    Put(1, b);
    BeamToolWindow& w = Drawn(1, 1000);
    EXPECT_EQ(At(w, 185, 150), gui::RGB(160, 192, 238));
    EXPECT_EQ(w.Layout().ArrowColours[0], gui::RGB(192, 208, 255));
    EXPECT_EQ(w.Layout().ArrowColours[1], gui::RGB(255, 224, 192));
}

TEST_F(BeamToolWindowTest, NeighbourStubsAndAStep) {
    Beams(3);
    BeamToolWindow& w = Drawn(2, 1000);
    EXPECT_EQ(At(w, 50, 110), gui::RGB(128, 128, 128));  // left top stub
    EXPECT_TRUE(w.Arrow[0].Visible());
    EXPECT_TRUE(w.ButFrm1[BoxLeftMontage].Visible());
    EXPECT_EQ(w.ButFrm1[BoxLeftMontage].Left(), 70);
    // The left neighbour 12 cm higher: no top stub, the bottom stub stays.
    model::Model.BeamTable[1].StartLevel = model::Model.BeamTable[1].EndLevel = 12;
    model::Model.BeamTable[1].Depth = 62;
    Drawn(2, 1000);
    EXPECT_NE(At(w, 50, 110), gui::RGB(128, 128, 128));
    EXPECT_EQ(At(w, 50, 210), gui::RGB(128, 128, 128));
    EXPECT_FALSE(w.Arrow[0].Visible());
    EXPECT_FALSE(w.ButFrm1[BoxLeftMontage].Visible());
    EXPECT_TRUE(w.Arrow[2].Visible());
}

TEST_F(BeamToolWindowTest, WidthRatioSplitsTheSupportBars) {
    Beams(2);
    model::Model.BeamTable[1].Width = 25;
    model::Model.BeamTable[2].Width = 40;
    BeamRebarRecord r = Bars3050();
    SetGroup(r, Bars::LeftTop, 4, 16);
    Put(2, r);
    BeamToolOpts.WidthReduction = 1;
    BeamToolWindow& w = BeamToolWindowInstance();
    if (!w.Loaded()) w.Load();
    w.SetClientSize(1000 * 15, 308 * 15);
    MainState.CurrentMemberNumber = 2;
    LoadBeamToolState(2);
    w.DrawBeamTool();
    EXPECT_EQ(BeamTool.Left.ContinuingCount, 3);
    EXPECT_EQ(At(w, 100, 65), Black);  // the split line reaches into the neighbour at y 65
    EXPECT_EQ(w.ButFrm1[BoxLeftTop].Top(), 30);
}

TEST_F(BeamToolWindowTest, DockingNeedsAHighMainWindow) {
    Beams(1);
    MainState.ScreenWidthPx = 1600;
    MainState.ScreenHeightPx = 860;
    ShowBeamTool(1);
    EXPECT_EQ(ToolWindows.ToolKir, 0);
    MainState.ScreenHeightPx = 900;
    ShowBeamTool(1);
    EXPECT_EQ(ToolWindows.ToolKir, 2);
    ASSERT_NE(OpenBeamToolWindowIfLoaded(), nullptr);
    EXPECT_NEAR(OpenBeamToolWindowIfLoaded()->Height(), 308 * 15, 15);
    UnloadBeamTool();
    EXPECT_EQ(ToolWindows.ToolKir, 0);
}

TEST_F(BeamToolWindowTest, KeysStepAlongTheLine) {
    Beams(3);
    BeamToolWindow& w = Drawn(2, 1000);
    w.Activate();
    EXPECT_EQ(BeamTool.CurrentBeam, 2);
    int right = 39, shift = 0;
    w.TextOFF.OnKeyDown(right, shift);  // the Right arrow key steps to the next beam
    EXPECT_EQ(MainState.CurrentMemberNumber, 3);
    EXPECT_EQ(BeamTool.CurrentBeam, 3);
    w.StepBeam(1);  // no beam after the last: nothing happens
    EXPECT_EQ(BeamTool.CurrentBeam, 3);
    int left = 37;
    w.TextOFF.OnKeyDown(left, shift);
    w.Text1[BoxStraight]->OnKeyDown(left, shift);  // a box passes its keys on
    EXPECT_EQ(BeamTool.CurrentBeam, 1);
}

// An activation that loads a beam answers the waiting request for the
// window; one on the beam already loaded leaves the request alone.
TEST_F(BeamToolWindowTest, LoadingTheBeamAnswersTheWaitingRequest) {
    Beams(2);
    BeamToolWindow& w = Drawn(1, 1000);
    w.ForgetLoadedBeam();
    MainEvents.BeamToolRequestTime = 12.5;
    w.Activate();
    EXPECT_EQ(MainEvents.BeamToolRequestTime, 0);
    MainEvents.BeamToolRequestTime = 13.5;
    w.Activate();
    EXPECT_EQ(MainEvents.BeamToolRequestTime, 13.5);
    MainEvents = MainEventState{};
}

TEST_F(BeamToolWindowTest, AClickInTheBarPanelSetsTheGroup) {
    Beams(1);
    BeamToolWindow& w = Drawn(1, 1200);
    w.OpenPanel(BoxLeftTop);
    ASSERT_TRUE(w.FrmBar.Visible());
    EXPECT_EQ(BeamTool.EditGroup, BoxLeftTop + 1);
    // The panel sits right of the box, 15 pixels apart.
    EXPECT_EQ(w.FrmBar.Left(), w.ButFrm1[BoxLeftTop].Left() + 84 + 15);
    const ChoiceCellRect cell = BeamTool.ChoiceCell[8];  // column 2 (14 mm), row 1
    w.PanelMouseMove(static_cast<float>(cell.Left + 5), static_cast<float>(cell.Top + 5));
    EXPECT_EQ(BeamTool.ChoiceHoverCell, 9);
    w.PanelMouseDown(1);
    EXPECT_EQ(BeamTool.Group(BoxLeftTop), (BarGroup{1, 14}));
    EXPECT_EQ(w.Text1[BoxLeftTop]->Text(), "1Ø14");
    EXPECT_TRUE(w.FrmBar.Visible());  // the panel stays open on the new state
    w.PanelMouseMove(-5, -5);
    EXPECT_EQ(BeamTool.ChoiceHoverCell, 0);
}

// The stirrup panel's sliders: the mid spacing takes Xspace1's value and
// becomes the largest value of Xspace2, so that the confinement spacing
// cannot pass it; Xspace2's value is the confinement spacing.
TEST_F(BeamToolWindowTest, TheMidSpacingSliderLimitsTheConfinementSlider) {
    Beams(1);
    BeamToolWindow& w = Drawn(1, 1200);
    w.OpenPanel(BoxStirrup);
    ASSERT_TRUE(w.Xspace1.Visible());
    ASSERT_TRUE(w.Xspace2.Visible());
    const std::int32_t mid = w.Xspace1.SmallValue() + 1;
    ASSERT_LE(mid, w.Xspace1.LargeValue());
    w.Xspace1.SetValue(mid);
    w.Xspace1.OnChange();  // as the engineer's move raises it
    EXPECT_EQ(BeamTool.MidZoneSpacing, mid);
    EXPECT_EQ(w.Xspace2.LargeValue(), mid);
    w.Xspace2.SetValue(mid);
    w.Xspace2.OnChange();
    EXPECT_EQ(BeamTool.ConfinementSpacing, w.Xspace2.Value());
    EXPECT_LE(w.Xspace2.Value(), mid);
}

TEST_F(BeamToolWindowTest, Screenshot) {
    Beams(3);
    BeamRebarRecord r = Bars3050();
    SetGroup(r, Bars::LeftTop, 2, 16);
    SetGroup(r, Bars::RightBottom, 2, 12);
    r.Set(BeamRebarRecord::AsTopLeft, 8.0f);
    r.Set(BeamRebarRecord::AsSpan, 6.0f);
    Put(2, r);
    BeamToolWindow& w = Drawn(2, 1400);
    w.OpenPanel(BoxLeftTop);
    const char* out = std::getenv("ZOV_TOOLKIR_PNG");
    if (out) {
        EXPECT_TRUE(w.Surface().SavePicture(out));
        EXPECT_TRUE(w.FrmBar.Surface().SavePicture(std::string(out) + ".panel.png"));
        w.OpenPanel(BoxStirrup);
        EXPECT_TRUE(w.FrmBar.Surface().SavePicture(std::string(out) + ".stirrups.png"));
    }
    EXPECT_TRUE(w.FrmBar.Visible());
}

}  // namespace
}  // namespace toolwindow_test
