// The start and end of the displaced-shape displays on the main window: the
// hinge display's start, which renders nothing, and what the end of the
// displays closes by the case chosen.

#include <gtest/gtest.h>

#include <memory>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/displacements/line_model.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/th_frame.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/pushover_window.h"

namespace virmon {
namespace {

class AnimationControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        LineModel = DisplacedLineModel{};
        TimeHistory = TimeHistoryState{};
        TimeHistoryCurves = TimeHistoryCurveState{};
        model::ResetProjectModel();
        w = std::make_unique<ZovMain>();
        w->SCR.Move(10, 20, 300, 200);
    }
    void TearDown() override {
        CloseTimeHistoryWindow();
        CloseStageWindow();
        w.reset();
    }
    std::unique_ptr<ZovMain> w;
};

TEST_F(AnimationControlTest, TheHingeDisplayStartsTheTimerWithoutRendering) {
    MainEvents.HingeAnimation = 1.0;
    LineModel.MaxHingeStep = 7;
    MainState.CombinationCode = 9;
    w->Slider1.SetValue(250);
    MainEvents.CollapseCounter = 3;
    StartAnimation();
    EXPECT_EQ(MainState.AnimationKind, 1);
    EXPECT_EQ(MainState.CurrentSheet, 4);
    EXPECT_EQ(MainEvents.SwayOffset, -9);
    EXPECT_EQ(MainEvents.CollapseCounter, 0);
    EXPECT_EQ(MainEvents.SwayLimit, 7);
    EXPECT_TRUE(w->Timer1.Enabled());
    EXPECT_EQ(w->Timer1.Interval(), 250);
    // Picture 4 covers the plan; no viewport was made.
    EXPECT_TRUE(w->EKR[4].Visible());
    EXPECT_EQ(w->EKR[4].Left(), 10);
    EXPECT_EQ(w->EKR[4].Width(), 300);
    EXPECT_TRUE(w->EKR[4].AutoRedraw());
    EXPECT_FALSE(OglSurface.OglEkr);
    EXPECT_EQ(MainState.OglViewportCreated, 0);
    w->Timer1.SetEnabled(false);
}

TEST_F(AnimationControlTest, WithoutACaseNoFrameIsDrawn) {
    MainState.CombinationCode = 0;
    StepAnimation(1);
    EXPECT_FALSE(w->OglScr.Visible());
    EXPECT_FALSE(OglSurface.OglEkr);
}

TEST_F(AnimationControlTest, TheEndOfTheDisplaysByTheCaseChosen) {
    for (int k = 0; k <= 4; ++k) w->EKR[k].SetVisible(true);
    // The pushover window on screen (a curve without steps draws nothing)
    // and the joint marker with its label on the first picture.
    model::SeismicResults = model::SeismicResultsState{};
    DrawPushoverCurve(1);
    ASSERT_NE(OpenPushoverWindow(), nullptr);
    ASSERT_TRUE(OpenPushoverWindow()->Visible());
    w->Label2.SetVisible(true);
    w->Shape2.SetVisible(true);
    // No animation: the pictures 1..4 and the pushover window go, the timer,
    // the plan and the marker stay as they are.
    w->Timer1.SetEnabled(true);
    w->SCR.SetVisible(false);
    MainState.CurrentSheet = 3;
    CloseDisplacementView();
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(w->EKR[k].Visible()) << k;
    EXPECT_TRUE(w->EKR[0].Visible());
    EXPECT_TRUE(w->Timer1.Enabled());
    EXPECT_FALSE(w->SCR.Visible());
    EXPECT_EQ(MainState.CurrentSheet, 3);
    EXPECT_FALSE(OpenPushoverWindow()->Visible());
    EXPECT_TRUE(w->Label2.Visible());
    EXPECT_TRUE(w->Shape2.Visible());
    // An animation: it ends with the plan back and the marker hidden.
    MainState.AnimationKind = 1;
    CloseDisplacementView();
    EXPECT_EQ(MainState.AnimationKind, 0);
    EXPECT_FALSE(w->Timer1.Enabled());
    EXPECT_TRUE(w->SCR.Visible());
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_FALSE(w->Label2.Visible());
    EXPECT_FALSE(w->Shape2.Visible());
    ClosePushoverWindow();

    // The curve window stays while the time-history case is chosen, and
    // goes with any other, giving the slider its saved value back.
    ShowTimeHistoryWindow(false);
    MainState.SliderValue = 420.4;
    MainState.CombinationCode = 50;
    CloseDisplacementView();
    EXPECT_NE(CurrentTimeHistoryWindow(), nullptr);
    MainState.CombinationCode = 3;
    CloseDisplacementView();
    EXPECT_EQ(CurrentTimeHistoryWindow(), nullptr);
    EXPECT_EQ(w->Slider1.Value(), 420);
    // The stage window stays while the stages are chosen.
    ShowStageWindow();
    ASSERT_NE(MainState.SequenceStopped, 0);
    MainState.CombinationCode = 16;
    CloseDisplacementView();
    EXPECT_NE(CurrentStageWindow(), nullptr);
    MainState.CombinationCode = 1;
    CloseDisplacementView();
    EXPECT_EQ(CurrentStageWindow(), nullptr);
}

TEST_F(AnimationControlTest, TheTimeHistoryTickStartsAgainPastTheLastStep) {
    TimeHistory.TimeHistoryStepCount = 10;
    TimeHistory.TimeHistoryStep = 4;
    MainEvents.HistoryFrameStep = 3;
    MainState.AnimationKind = 3;
    TimeHistoryAnimationTick();
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 7);
    TimeHistoryAnimationTick();
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 10);
    TimeHistoryAnimationTick();
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 0);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Each time-history frame flips the picture pair: with AnimationFrame 1 the
// first frame (flag 0 becomes 1) draws and shows EKR(2) and hides EKR(1),
// the next (flag 1 becomes 0) draws EKR(1) and hides EKR(2). The window
// is not touched while the time history does not play.
TEST_F(AnimationControlTest, TheTimeHistoryFrameFlipsThePicturePair) {
    model::SeismicResults = model::SeismicResultsState{};
    model::SeismicResults.DiaphragmCount = 1;
    TimeHistory.DofCount = 3;
    TimeHistory.TimeHistoryStepCount = 1;
    TimeHistory.History.assign(3 * 4, 0.0);
    TimeHistoryFrame = TimeHistoryFrameState{};
    TimeHistoryFrame.AnimationFrame = 1;
    TimeHistoryFrameModel frame;
    frame.MaxX = 4;
    frame.MinY = -3;
    frame.TopLevel = 3;
    MainState.PlanWidth = 395;
    MainState.PlanHeight = 295;
    MainState.TimeHistoryPlaying = 0;
    w->EKR[1].SetVisible(true);
    DrawTimeHistoryFrame(1, frame);
    EXPECT_EQ(TimeHistoryFrame.AnimationBufferFlag, 1);
    EXPECT_TRUE(w->EKR[2].Visible());
    EXPECT_FALSE(w->EKR[1].Visible());
    DrawTimeHistoryFrame(1, frame);
    EXPECT_EQ(TimeHistoryFrame.AnimationBufferFlag, 0);
    EXPECT_TRUE(w->EKR[1].Visible());
    EXPECT_FALSE(w->EKR[2].Visible());
    EXPECT_EQ(CurrentTimeHistoryWindow(), nullptr);
    TimeHistoryFrame = TimeHistoryFrameState{};
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The play speed from the time the first frame took, t, and the time step dt:
// increment = t / dt rounded (halves to the even neighbour), at least 1;
// interval = increment x 1000 x dt ms.
TEST(TimeHistoryPlaySpeed, AFrameTakesAsManyStepsAsItsTimeAndTheTimerLastsThem) {
    const struct {
        double t, dt;
        std::int32_t increment, interval;
    } rows[] = {
        {0.05, 0.01, 5, 50},     // 0.05 / 0.01 = 5: 5 x 1000 x 0.01 = 50 ms
        {0.001, 0.01, 1, 10},    // 0.1 rounds to 0, at least 1: 10 ms
        {0.126, 0.02, 6, 120},   // 6.3 -> 6: 6 x 20 = 120 ms
        {1.25, 0.5, 2, 1000},    // 2.5 -> 2 (even): 2 x 500 = 1000 ms
        {1.75, 0.5, 4, 2000},    // 3.5 -> 4 (even): 4 x 500 = 2000 ms
        {0.05, 0.0, 1, 1000},    // no time step: 1 s, 0.05 -> 0, at least 1: 1000 ms
    };
    for (const auto& r : rows) {
        const TimeHistoryPlaySpeed s = TimeHistoryPlaySpeedOf(r.t, r.dt);
        EXPECT_EQ(s.Increment, r.increment) << r.t << " " << r.dt;
        EXPECT_EQ(s.IntervalMs, r.interval) << r.t << " " << r.dt;
    }
}

// With the curve window open while the time history plays, each frame moves
// its read-outs and cursor to the frame's step: step 3 of dt = 0.5 reads
// "Time:" + 1.5 as "###0.00" = "Time:1.50", the top X motion history(1, 3)
// = 0.25 as "###0.0000000" = "0.2500000", and the cursor stands at
// 3 x CurveStepWidth + 10. Closed (not playing), the read-outs stay.
TEST_F(AnimationControlTest, ATimeHistoryFrameMovesTheOpenCurveWindowsReadOutsToItsStep) {
    model::SeismicResults = model::SeismicResultsState{};
    model::SeismicResults.DiaphragmCount = 1;
    TimeHistory.TimeStep = 0.5;
    TimeHistory.DofCount = 3;
    TimeHistory.TimeHistoryStepCount = 4;
    TimeHistory.History.assign(4 * 5, 0.0);
    TimeHistory.D(1, 3) = 0.25;
    TimeHistoryCurves.CurveStepWidth = 7;
    TimeHistoryFrame = TimeHistoryFrameState{};
    TimeHistoryFrame.AnimationFrame = 1;
    TimeHistoryFrameModel frame;
    frame.MaxX = 4;
    frame.MinY = -3;
    frame.TopLevel = 3;
    MainState.PlanWidth = 395;
    MainState.PlanHeight = 295;
    THform& f = ShowTimeHistoryWindow(false);
    f.Label1[5].SetCaption("-");
    f.Label1[2].SetCaption("-");
    MainState.TimeHistoryPlaying = 0;
    DrawTimeHistoryFrame(3, frame);
    EXPECT_EQ(f.Label1[5].Caption(), "-");
    EXPECT_EQ(f.Label1[2].Caption(), "-");
    MainState.TimeHistoryPlaying = 1;
    DrawTimeHistoryFrame(3, frame);
    EXPECT_EQ(f.Label1[5].Caption(), "Time:1.50");
    EXPECT_EQ(f.Label1[2].Caption(), "0.2500000");
    EXPECT_DOUBLE_EQ(f.Line1.X1(), 3 * 7 + 10);
    EXPECT_DOUBLE_EQ(f.Line1.X2(), 3 * 7 + 10);
    TimeHistoryFrame = TimeHistoryFrameState{};
    MainState.TimeHistoryPlaying = 0;
}

}  // namespace
}  // namespace virmon
