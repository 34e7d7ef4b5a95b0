/*
 * Starts, steps and ends the animated displacement pictures of the main window, which share the
 * five picture boxes EKR and Timer1. StartAnimation draws five phases, one per box, before it
 * enables the timer, while StartTimeHistory draws and times one frame to find the playing speed.
 * Both record what is running in MainState.AnimationKind, and CloseDisplacementView relies on that
 * value to decide whether there is an animation to undo. Time-history frames are drawn from a
 * private copy of the line model, which is rebuilt when the lines appear to have changed.
 */
#include "virmon/displacements/animation_control.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QWidget>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "virmon/displacements/displaced_frame_3d.h"
#include "virmon/displacements/line_model.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/displacements/view_projection.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/pushover_window.h"
#include "virmon/pickers/combination_window.h"

namespace virmon {

namespace {

constexpr std::int32_t DisplacedViewOwner = 5;
constexpr std::int32_t TimeHistoryCaseIndex = 50;
constexpr std::int32_t StageCaseIndex = 16;
constexpr int TimeHistorySliderValue = 10;
constexpr double EyeDistance = 1000;

void ShowPicker(bool visible) {
    if (!MainState.KombineState) return;
    if (CombinationWindow* c = CurrentCombinationWindow()) c->SetVisible(visible);
}

int SliderValue(const ZovMain& w) { return w.Slider1.Value(); }

// Waits until `ms` milliseconds have passed since `start`, re-reading the
// slider; no window events run meanwhile.
void WaitFrom(const ZovMain& w, double start) {
    while ((rt::MonotonicSeconds() - start) * 1000 < SliderValue(w))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The model the time-history frame drew last, kept while the line model stays.
struct KeptFrameModel {
    TimeHistoryFrameModel Model;
    // Only compared with the current address and never read through, so it may outlive the lines
    // it pointed to.
    const FrameLine* Lines = nullptr;
    std::size_t Count = 0;
    bool Made = false;
};
KeptFrameModel Kept;

// The step the frame drawing of the time-history case starts at.
constexpr std::int32_t TimeHistoryFrameStartStep = 100;

// The curve window along the bottom of the screen at the main window's
// left, at least a third of the screen wide.
void PlaceTimeHistoryWindow(const ZovMain& w, THform& f) {
    // Screen sizes are kept in pixels but the form is placed in twips. At 15 twips per pixel, a
    // screen 1920 pixels wide gives a least width of 28800 / 3 = 9600.
    const double twips = gui::PixelsToTwips(1);
    const double third = MainState.ScreenWidthPx * twips / 3;
    if (third > f.Width()) f.SetWidth(third);
    f.Move(w.Left(), MainState.ScreenHeightPx * twips + w.Top() - f.Height());
}

}  // namespace

// Codes below 9 run from rest to the full shape: 0, 0.25, 0.5, 0.75, 1. Codes from 9 on swing
// through both sides: 1, 0.5, 0, -0.5, -1.
double AnimationPhase(std::int32_t c, int k) {
    if (c < 9) return k / 4.0;
    return -(k - 2) / 2.0;
}

void StepAnimation(double phase) {
    if (MainState.CombinationCode == 0) return;
    DrawDisplacedFrame3D(phase);
    ZovMain* w = MainWindow();
    if (!w) return;
    // The focus moves only to a picture that is on the screen and can take it.
    const QWidget* p = w->OglScr.Widget();
    if (p && p->isVisible() && p->isEnabled()) w->OglScr.SetFocus();
}

void StartAnimation() {
    ZovMain* w = MainWindow();
    if (!w) return;
    ShowPicker(false);
    // Remembers the sheet now on the screen, or -1 for none, before CurrentSheet is reset.
    int previous = w->EKR[std::clamp(MainState.CurrentSheet, 0, 4)].Visible() ? MainState.CurrentSheet : -1;
    MainState.CurrentSheet = 0;
    MainState.AnimationKind = 1;
    MainEvents.CollapseCounter = 0;
    MainEvents.SwayLimit = LineModel.MaxHingeStep;
    // The timer stays off until all the sheets are drawn, as the loop below changes CurrentSheet
    // itself.
    w->Timer1.SetEnabled(false);
    w->Timer1.SetInterval(SliderValue(*w));

    if (MainEvents.HingeAnimation == 1.0) {
        // The timer draws every frame of the hinge display itself.
        ShowPicker(true);
        MainState.CurrentSheet = 4;
        gui::PictureBox& e = w->EKR[4];
        e.Move(w->SCR.Left(), w->SCR.Top(), w->SCR.Width(), w->SCR.Height());
        e.SetAutoRedraw(true);
        e.SetVisible(true);
        MainEvents.SwayOffset = -9;
        w->Timer1.SetEnabled(true);
        return;
    }

    // StepAnimation draws nothing for code 0, so the first combination is taken.
    if (MainState.CombinationCode == 0) MainState.CombinationCode = 1;
    double start = rt::MonotonicSeconds();
    for (int k = 0; k <= 4; ++k) {
        MainState.CurrentSheet = k;
        // While the displaced view owns the OpenGL display in mode 100, the sheets are drawn
        // without being switched on the screen.
        if (!(MainState.OglViewMode == 100 && MainState.OglViewSubMode == DisplacedViewOwner)) {
            w->EKR[k].SetVisible(true);
            for (int i = 0; i <= 4; ++i)
                if (i != k) w->EKR[i].SetVisible(false);
        }
        StepAnimation(AnimationPhase(MainState.CombinationCode, k));
        // The old sheet is hidden only after the first new phase is drawn; setting -1 makes this
        // happen once.
        if (MainState.OglViewMode >= 1 && previous != -1) {
            w->EKR[previous].SetVisible(false);
            previous = -1;
        }
        // The slider time counts from the start of the drawing, so a phase drawn in 60 ms with the
        // slider at 200 waits another 140 ms. One that took longer than the slider time is not
        // held back.
        WaitFrom(*w, start);
        start = rt::MonotonicSeconds();
    }
    if (MainState.OglViewMode >= 1) w->EKR[MainState.CurrentSheet].SetVisible(true);
    // The viewport is given up only after the loop, since the checks above still read its mode.
    // The surface is unloaded before its owner lets it go.
    if (MainState.OglViewportCreated >= 1) {
        if (OglSurface.OglEkr) OglSurface.OglEkr->Unload();
        OglSurface.OglEkr.reset();
        w->OglScr.SetVisible(false);
        MainState.OglViewMode = 0;
        MainState.OglViewSubMode = 0;
        MainState.OglViewportCreated = 0;
    }
    ShowPicker(true);
    w->Timer1.SetEnabled(true);
}

void CloseDisplacementView() {
    ZovMain* w = MainWindow();
    // The curve window stays open when the time-history case itself is selected. Otherwise the
    // slider gets back the value that StartTimeHistory saved before changing it.
    if (MainState.TimeHistoryPlaying == 1 && MainState.CombinationCode != TimeHistoryCaseIndex) {
        CloseTimeHistoryWindow();
        if (w) w->Slider1.SetValue(static_cast<std::int32_t>(rt::RoundEven(MainState.SliderValue)));
    }
    if (MainState.SequenceStopped != 0 && MainState.CombinationCode != StageCaseIndex) CloseStageWindow();
    // The two windows above are closed even without a main window; everything from here on needs
    // it.
    if (!w) return;
    for (int k = 1; k <= 4; ++k) {
        w->EKR[k].SetAutoRedraw(false);
        w->EKR[k].SetVisible(false);
    }
    HidePushoverWindow();
    // With no animation running, the timer and the SCR picture are left alone. This is also the
    // state ShowTimeHistoryFrameSteps leaves behind.
    if (MainState.AnimationKind == 0) return;
    MainState.AnimationKind = 0;
    w->Timer1.SetEnabled(false);
    w->SCR.SetVisible(true);
    MainState.CurrentSheet = 0;
    w->Label2.SetVisible(false);
    w->Shape2.SetVisible(false);
}

// Copies the lines, limits and diaphragm centres by value, so the result stays usable after
// LineModel changes.
TimeHistoryFrameModel TimeHistoryModelOfLines() {
    TimeHistoryFrameModel m;
    const DisplacedLineModel& lm = LineModel;
    m.Lines.reserve(lm.Lines.size());
    for (const FrameLine& l : lm.Lines) {
        TimeHistoryFrameLine t;
        t.K1 = l.K1;
        t.K2 = l.K2;
        for (int e = 0; e < 2; ++e) {
            const std::size_t i = static_cast<std::size_t>(e);
            t.X[e] = l.X[i];
            t.Y[e] = l.Y[i];
            t.Z[e] = l.Z[i];
        }
        t.Kind = l.Kind;
        t.CurveRise = l.CurveRise;
        m.Lines.push_back(t);
    }
    m.MinX = lm.MinX;
    m.MaxX = lm.MaxX;
    m.MinY = lm.MinY;
    m.MaxY = lm.MaxY;
    const model::SeismicResultsState& s = model::SeismicResults;
    const std::int32_t n = std::clamp(s.DiaphragmCount, 0, 1111);
    // One slot more than the count, because diaphragms are numbered from 1; slot 0 stays 0.
    m.ReferenceX.assign(static_cast<std::size_t>(n) + 1, 0.0);
    m.ReferenceY.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int32_t c = 1; c <= n; ++c) {
        m.ReferenceX[static_cast<std::size_t>(c)] = s.CentreX[c];
        m.ReferenceY[static_cast<std::size_t>(c)] = s.CentreY[c];
    }
    const model::ProjectModel& pm = model::Model;
    // A storey count outside the table's 0 to 99 gives a top level of 0 instead of an index out of
    // range.
    m.TopLevel = pm.StoreyCount >= 0 && pm.StoreyCount <= 99 ? pm.StoreyTable[pm.StoreyCount].Level : 0.0;
    m.Project = [](double x, double y, double z, double& px, double& py) { ProjectPoint(x, y, z, px, py); };
    return m;
}

void DrawAnimationFrame(std::int32_t step) {
    const DisplacedLineModel& lm = LineModel;
    // The copy is reused while the address, the count and the X limits of the lines are unchanged.
    // A change that leaves all of these alike is picked up only after Made is cleared, as
    // StartTimeHistory does.
    if (!Kept.Made || Kept.Lines != lm.Lines.data() || Kept.Count != lm.Lines.size() || Kept.Model.MinX != lm.MinX ||
        Kept.Model.MaxX != lm.MaxX) {
        Kept.Model = TimeHistoryModelOfLines();
        Kept.Lines = lm.Lines.data();
        Kept.Count = lm.Lines.size();
        Kept.Made = true;
    }
    // The view taken at its eye distance once per frame.
    DisplacedView.ViewDistance = EyeDistance;
    DrawTimeHistoryFrame(step, Kept.Model);
}

void TimeHistoryAnimationTick() {
    TimeHistoryState& h = TimeHistory;
    h.TimeHistoryStep += MainEvents.HistoryFrameStep;
    // Past the last step the record starts again at 0. With an increment of 3 and 10 steps the
    // frames are 0, 3, 6, 9, 0.
    if (h.TimeHistoryStep > h.TimeHistoryStepCount) h.TimeHistoryStep = 0;
    DrawAnimationFrame(h.TimeHistoryStep);
}

void ShowTimeHistoryFrameSteps() {
    ZovMain* w = MainWindow();
    if (!w) return;
    PlaceTimeHistoryWindow(*w, ShowTimeHistoryWindow(true));
    TimeHistoryState& h = TimeHistory;
    // Begins at step 100, or at the last step of a shorter record: 40 steps give 40, and none
    // gives 0.
    h.TimeHistoryStep = std::min(TimeHistoryFrameStartStep, std::max(h.TimeHistoryStepCount, 0));
    MainState.AnimationKind = 0;
}

// Skips as many steps as pass while one frame is drawn, so slow drawing does not slow the record.
// A frame of 0.032 s at a step of 0.01 s gives an increment of 3 and an interval of 30 ms; a frame
// of 0.002 s rounds to 0 and is raised to 1, giving 10 ms. A time step that is not positive counts
// as 1 s.
TimeHistoryPlaySpeed TimeHistoryPlaySpeedOf(double frameSeconds, double timeStep) {
    const double dt = timeStep > 0 ? timeStep : 1;
    TimeHistoryPlaySpeed speed;
    speed.Increment = std::max<std::int32_t>(rt::CLng(frameSeconds / dt), 1);
    speed.IntervalMs = rt::CLng(speed.Increment * 1000 * dt);
    return speed;
}

void StartTimeHistory() {
    ZovMain* w = MainWindow();
    if (!w) return;
    gui::SetScreenMousePointer(gui::vbArrowHourglass);
    if (MainState.SequenceStopped != 0) CloseStageWindow();
    // A curve window that is already playing has its own timer stopped and its check boxes hidden
    // before it is shown again.
    if (MainState.TimeHistoryPlaying == 1)
        if (THform* t = CurrentTimeHistoryWindow()) {
            for (int i = 0; i <= 2; ++i) t->Check1[i].SetVisible(false);
            t->Check1[2].SetValue(false);
            t->Timer1.SetEnabled(false);
        }
    PlaceTimeHistoryWindow(*w, ShowTimeHistoryWindow(false));
    gui::DoEvents();

    // Must come before the slider is set below, since CloseDisplacementView restores this value.
    MainState.SliderValue = SliderValue(*w);
    MainState.AnimationKind = 3;
    MainState.CurrentSheet = 1;
    TimeHistoryFrame.AnimationFrame = 1;
    TimeHistoryFrame.AnimationBufferFlag = 0;
    // Loaded before the first frame is drawn further down.
    LoadJointDisplacements();
    w->EKR[1].SetAutoRedraw(true);
    w->EKR[2].SetAutoRedraw(true);
    for (int k = 0; k <= 4; ++k) {
        w->EKR[k].Move(w->SCR.Left(), w->SCR.Top(), w->SCR.Width(), w->SCR.Height());
        w->EKR[k].SetVisible(false);
    }
    w->EKR[1].SetVisible(true);
    TimeHistoryState& h = TimeHistory;
    h.TimeHistoryStep = 0;
    MainEvents.HistoryFrameStep = 1;
    w->Slider1.SetValue(TimeHistorySliderValue);
    // Forces a fresh copy of the line model, so the first frame's measured time includes building
    // it.
    Kept.Made = false;
    // The frame timed, so that the record plays at its own speed.
    const double start = rt::MonotonicSeconds();
    DrawAnimationFrame(h.TimeHistoryStep);
    const TimeHistoryPlaySpeed speed = TimeHistoryPlaySpeedOf(rt::MonotonicSeconds() - start, h.TimeStep);
    // Replaces the provisional increment of 1; both it and the interval are set before the timer
    // starts.
    MainEvents.HistoryFrameStep = speed.Increment;
    w->Timer1.SetInterval(speed.IntervalMs);
    w->Timer1.SetEnabled(true);
    gui::SetScreenMousePointer(gui::vbDefault);
}

}  // namespace virmon
