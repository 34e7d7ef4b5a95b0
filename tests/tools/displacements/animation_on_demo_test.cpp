// The displaced-shape displays of the demo project, started as the program
// starts and driven through the main window's commands: the 3D displaced
// frame with its joint read-out and markers, the five-frame animation, the
// time-history animation of the demo's time-history run, and the
// construction-stage shape of the stage files.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QImage>
#include <QString>

#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/displacements/displaced_frame_3d.h"
#include "virmon/displacements/frame_drawing.h"
#include "virmon/displacements/frame_member_drawings.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/displacements/joint_readout.h"
#include "virmon/displacements/line_model.h"
#include "virmon/displacements/stage_shape.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/th_frame.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/mainwindow/animation_timer.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/performance/pushover_window.h"
#include "virmon/pickers/construction_stage_files.h"
#include "virmon/sheets/sheet_state.h"
#include "support/environment.h"

namespace virmon::test {
namespace {

// Pixels of a picture that differ from its ground colour.
int Drawn(const QImage& image, QRgb ground) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF)) ++n;
    return n;
}

void Keep(const QImage& image, const char* name) {
    if (const char* folder = std::getenv("ZOV_KEEP_WINDOW_PNG_DIR"))
        image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

class DisplacementViewsOnDemo : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
        DisplacedFrame = DisplacedFrameState{};
        MainEvents = MainEventState{};
        TimeHistoryFrame = TimeHistoryFrameState{};
    }
    void TearDown() override {
        if (window) window->Timer1.SetEnabled(false);
        CloseTimeHistoryWindow();
        CloseStageWindow();
        CloseConstructionStageFiles();
        StartupFixture::TearDown();
        TimeHistory = TimeHistoryState{};
        TimeHistoryCurves = TimeHistoryCurveState{};
    }
};

TEST_F(DisplacementViewsOnDemo, TheDisplacementViewDrawsTheDisplacedFrameAndReadsItsJoints) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.CombinationCode = 9;  // X earthquake
    RunCommand(56);
    ASSERT_TRUE(window->OglScr.Visible());
    EXPECT_EQ(MainState.OglViewMode, 100);
    EXPECT_EQ(MainState.OglViewSubMode, 5);
    EXPECT_EQ(MainState.OglViewportCreated, 1);
    EXPECT_EQ(MainState.JointHoverArmed, 1);
    const QImage picture = window->OglScr.Image().copy();
    Keep(picture, "displaced_frame_case9");
    const QRgb sky = qRgb(204, 242, 255);
    EXPECT_GT(Drawn(picture, sky), 2000);

    // The joint that moves most along X lies on the top diaphragm; the
    // joints of the first one move less.
    const auto& table = LineModel.JointDisplacementTable;
    int top = 0, first = 0, topDiaphragm = 0;
    for (const FrameLine& l : LineModel.Lines) {
        if (l.N1 >= 1 && l.K1 == 1) first = l.N1;
        if (l.N1 >= 1 && (top == 0 || std::fabs(table[static_cast<std::size_t>(l.N1)][2]) >
                                          std::fabs(table[static_cast<std::size_t>(top)][2]))) {
            top = l.N1;
            topDiaphragm = l.K1;
        }
    }
    ASSERT_GT(top, 0);
    ASSERT_GT(first, 0);
    EXPECT_EQ(topDiaphragm, SeismicResults.DiaphragmCount);
    const JointDisplacementRow t = table[static_cast<std::size_t>(top)];
    EXPECT_GT(std::fabs(t[2]), 0.0);
    EXPECT_LT(std::fabs(table[static_cast<std::size_t>(first)][2]), std::fabs(t[2]));
    // Its displaced place is its own place moved by the drawing's scale.
    for (const FrameLine& l : LineModel.Lines)
        if (l.N1 == top) {
            EXPECT_NEAR(t[5], l.X[0] + DisplacedFrame.LastScale * t[2], 1e-3);
            EXPECT_NEAR(t[7], l.Z[0] - DisplacedFrame.LastScale * t[4], 1e-3);
            break;
        }
    // A line of the frame passes through its picture position.
    bool line = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = rt::CLng(t[0]) + dx, y = rt::CLng(t[1]) + dy;
            if (picture.valid(x, y) && (picture.pixel(x, y) & 0xFFFFFF) != (sky & 0xFFFFFF)) line = true;
        }
    EXPECT_TRUE(line);

    // The mouse over it shows a read-out, as the window's mouse move asks;
    // an open 3D view window first gives way to the picture.
    if (View3D.Visible && View3D.View3DOpened > 0) {
        OglSurfaceMouseMove(*window, 0, t[0], t[1]);
        EXPECT_FALSE(View3D.Visible);
    }
    OglSurfaceMouseMove(*window, 0, t[0], t[1]);
    ASSERT_GE(PickedJoint(), 1);
    EXPECT_TRUE(window->ScrLabel2.Visible());
    EXPECT_EQ(window->ScrLabel2.Caption(), JointReadoutText(PickedJoint()));
    OglSurfaceMouseMove(*window, 0, -100, -100);
    EXPECT_EQ(PickedJoint(), 0);

    // A turn of the view places the joints anew; a second still picture
    // keeps the turn.
    OglSurfaceMouseDown(*window, 1, 100, 100);
    OglSurfaceMouseMove(*window, 1, 160, 110);
    OglSurfaceMouseMove(*window, 0, 2, 2);  // off the building: no read-out in the way
    const JointDisplacementRow turned = table[static_cast<std::size_t>(top)];
    EXPECT_GT(std::hypot(turned[0] - t[0], turned[1] - t[1]), 2);
    RunCommand(56);
    EXPECT_NEAR(table[static_cast<std::size_t>(top)][0], turned[0], 0.5);
    EXPECT_NEAR(table[static_cast<std::size_t>(top)][1], turned[1], 0.5);
    // A right click closes it.
    OglSurfaceMouseDown(*window, 2, 50, 50);
    OglSurfaceMouseUp(*window, 2, 0, 50, 50);
    EXPECT_FALSE(window->OglScr.Visible());
    EXPECT_EQ(MainState.OglViewportCreated, 0);
}

// Under the dead load the building settles: ".DIS" holds the vertical
// displacements positive downwards, so every joint of the displaced frame
// stands at or below its own level, and the top storey's joints sink most.
TEST_F(DisplacementViewsOnDemo, UnderTheDeadLoadTheJointsSinkByTheirVerticalDisplacements) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.CombinationCode = 1;
    RunCommand(56);
    ASSERT_TRUE(window->OglScr.Visible());
    const auto& table = LineModel.JointDisplacementTable;
    int joints = 0, sunk = 0;
    double topSinking = 0, firstSinking = 0;
    for (const FrameLine& l : LineModel.Lines) {
        if (l.N1 < 1 || static_cast<std::size_t>(l.N1) >= table.size()) continue;
        const JointDisplacementRow& j = table[static_cast<std::size_t>(l.N1)];
        ++joints;
        EXPECT_GE(j[4], 0.0f) << l.N1;
        EXPECT_LE(j[7], l.Z[0] + 1e-4f) << l.N1;
        if (j[7] < l.Z[0] - 1e-4f) ++sunk;
        if (l.K1 == SeismicResults.DiaphragmCount) topSinking = std::max<double>(topSinking, j[4]);
        if (l.K1 == 1) firstSinking = std::max<double>(firstSinking, j[4]);
    }
    ASSERT_GT(joints, 0);
    EXPECT_GT(sunk, 0);
    EXPECT_GT(topSinking, firstSinking);
}

TEST_F(DisplacementViewsOnDemo, TheAnimationRendersFiveFramesAndReleasesTheView) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    window->Slider1.SetValue(10);
    MainState.CombinationCode = 0;  // none chosen: the dead load
    RunCommand(57);
    EXPECT_EQ(MainState.CombinationCode, 1);
    EXPECT_EQ(MainState.AnimationKind, 1);
    EXPECT_TRUE(window->Timer1.Enabled());
    EXPECT_EQ(window->Timer1.Interval(), 10);
    window->Timer1.SetEnabled(false);
    EXPECT_EQ(MainState.CurrentSheet, 4);
    EXPECT_TRUE(window->EKR[4].Visible());
    EXPECT_EQ(MainState.OglViewportCreated, 0);
    EXPECT_EQ(MainState.OglViewMode, 0);
    EXPECT_FALSE(window->OglScr.Visible());
    EXPECT_EQ(MainState.JointHoverArmed, 0);
    const QRgb sky = qRgb(204, 242, 255);
    QImage frames[5];
    for (int k = 0; k <= 4; ++k) {
        frames[k] = window->EKR[k].Image().copy();
        EXPECT_GT(Drawn(frames[k], sky), 2000) << k;
    }
    Keep(frames[4], "animation_dead_load_frame4");
    // Undeformed to fully displaced: every frame differs from the next.
    for (int k = 0; k < 4; ++k) EXPECT_NE(frames[k], frames[k + 1]) << k;
    // The timer cycles the pictures back from the last.
    AnimationTick(*window, 10);
    EXPECT_EQ(MainState.CurrentSheet, 3);
    EXPECT_TRUE(window->EKR[3].Visible());
    EXPECT_FALSE(window->EKR[4].Visible());

    // The earthquake sways to both sides: its middle frame is the undeformed one.
    MainState.CombinationCode = 9;
    RunCommand(57);
    window->Timer1.SetEnabled(false);
    EXPECT_EQ(window->EKR[2].Image(), frames[0]);
    EXPECT_NE(window->EKR[0].Image(), window->EKR[4].Image());
    Keep(window->EKR[0].Image(), "animation_case9_frame0");

    // The end: the plan back, the pictures hidden, the timer stopped.
    CloseDisplacementView();
    EXPECT_EQ(MainState.AnimationKind, 0);
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_FALSE(window->Timer1.Enabled());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(window->EKR[k].Visible()) << k;
    EXPECT_TRUE(window->SCR.Visible());
}

class TimeHistoryAnimationOnDemo : public DisplacementViewsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.analysisMethod = 2;
        return s;
    }
};

TEST_F(TimeHistoryAnimationOnDemo, TheTimeHistoryCommandPlaysTheLineModelAtTheRecordsPace) {
    testing_support::SetEnvironment("ZOV_TEST", "1");
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    window->Slider1.SetValue(300);
    RunCommand(81);
    window->Timer1.SetEnabled(false);
    THform* f = CurrentTimeHistoryWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(MainState.TimeHistoryPlaying, 1);
    EXPECT_EQ(MainState.AnimationKind, 3);
    EXPECT_EQ(MainState.SliderValue, 300);
    EXPECT_EQ(window->Slider1.Value(), 10);
    EXPECT_TRUE(LineModel.Built);
    const int increment = MainEvents.HistoryFrameStep;
    EXPECT_GE(increment, 1);
    EXPECT_EQ(window->Timer1.Interval(), rt::CLng(increment * 1000 * TimeHistory.TimeStep));
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 0);
    // Step 0 on the second picture of the pair: the building at rest.
    EXPECT_TRUE(window->EKR[2].Visible());
    EXPECT_FALSE(window->EKR[1].Visible());
    const QImage rest = window->EKR[2].Image().copy();
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_GT(Drawn(rest, black), 1000);

    // A tick advances by the increment and draws on the other picture: the
    // building moved by the motion of its diaphragms at that step.
    TimeHistory.TimeHistoryStep = 234 - increment;
    AnimationTick(*window, 10);
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 234);
    EXPECT_TRUE(window->EKR[1].Visible());
    EXPECT_FALSE(window->EKR[2].Visible());
    const QImage moving = window->EKR[1].Image().copy();
    Keep(moving, "time_history_step234");
    EXPECT_NE(moving, rest);
    EXPECT_EQ(f->Label1[5].Caption(), "Time:" + common::FormatNum(234 * TimeHistory.TimeStep, "###0.00"));
    // Past the last step it starts again at 0, the building at rest.
    TimeHistory.TimeHistoryStep = TimeHistory.TimeHistoryStepCount;
    AnimationTick(*window, 10);
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 0);
    EXPECT_EQ(window->EKR[2].Image(), rest);

    // Leaving for another case closes the curve window and gives the slider back.
    MainState.CombinationCode = 1;
    CloseDisplacementView();
    EXPECT_EQ(CurrentTimeHistoryWindow(), nullptr);
    EXPECT_EQ(window->Slider1.Value(), 300);
    EXPECT_EQ(MainState.AnimationKind, 0);
}

class StageShapeOnDemo : public DisplacementViewsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.constructionStages = true;
        return s;
    }
};

TEST_F(StageShapeOnDemo, TheStagesBuildTheBuildingUpAndSettleIt) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(OpenConstructionStageFiles(Paths.ProjectBasePath, 0, 0));
    MainState.CombinationCode = 16;
    RunCommand(56);
    ASSERT_TRUE(window->EKR[0].Visible());
    const QImage top = window->EKR[0].Image().copy();
    Keep(top, "construction_stage_top");
    const QRgb black = qRgb(0, 0, 0);
    const int n = Model.StoreyCount;
    ASSERT_GE(n, 2);
    // Stage by stage the building grows; the last stage is the one drawn.
    gui::Picture p(top.width(), top.height());
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::RGB(0, 0, 0));
    int before = 0;
    for (int k = 1; k <= n; ++k) {
        DrawConstructionStagePicture(p, k, MainState.PlanWidth, MainState.PlanHeight);
        const int drawn = Drawn(p.Image(), black);
        EXPECT_GT(drawn, before) << k;
        before = drawn;
    }
    EXPECT_EQ(p.Image(), top);
    // The stage file's settlements reach the drawing: without the files the
    // building stands undeformed.
    CloseConstructionStageFiles();
    DrawConstructionStagePicture(p, n, MainState.PlanWidth, MainState.PlanHeight);
    EXPECT_NE(p.Image(), top);
    ASSERT_TRUE(OpenConstructionStageFiles(Paths.ProjectBasePath, 0, 0));

    // The stage window's list draws the stage picked (storey 1: the first stage).
    RunCommand(57);
    StageWindow* s = CurrentStageWindow();
    ASSERT_NE(s, nullptr);
    s->Timer1.SetEnabled(false);
    EXPECT_EQ(MainState.SequenceStopped, 2);
    s->ListKAT.SetListIndex(0);
    s->ListClick();
    DrawConstructionStagePicture(p, 1, MainState.PlanWidth, MainState.PlanHeight);
    EXPECT_EQ(window->EKR[0].Image(), p.Image());
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The frame drawing at a step of the demo's time-history run: the
// columns' forces at the step from the member files, the title's time.
TEST_F(TimeHistoryAnimationOnDemo, TheFrameDrawingAtATimeHistoryStepShowsTheStepsForces) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(TimeHistory.DisplacementFilePresent);
    TimeHistory.TimeHistoryStep = std::min(234, TimeHistory.TimeHistoryStepCount);
    MainState.CombinationCode = 50;
    std::int32_t direction = 2, axis = 1;  // the front X line
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(FrameDrawing.Choice.Case, 50);
    ASSERT_FALSE(FrameDrawing.Columns.empty());
    Keep(window->EKR[0].Image(), "frame_time_history_step");
    // The ratio: R times the largest peak moment of the frame's columns
    // (slots 21, 22 of the X set on this second-family frame) over 0.7 of
    // the storey height above them, R the X behaviour factor.
    double largest = 0;
    for (const FrameColumn& c : FrameDrawing.Columns) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c.Row, r);
        const int k = model::MemberStorey(Model.ColumnTable[c.Row].Number, Model.ColumnDivisor);
        const double h7 = 0.7 * (FrameDrawing.Levels[static_cast<std::size_t>(k) + 1] - FrameDrawing.Levels[static_cast<std::size_t>(k)]);
        for (int slot : {21, 22})
            for (auto a : {model::VerticalMemberRecord::TopMomentX, model::VerticalMemberRecord::BottomMomentX})
                largest = std::max(largest, std::fabs(r.Get(a, slot)) / h7);
    }
    // The panels of the frame's beams, over 0.7 of the height from their base.
    for (const FrameBeam& fb : FrameDrawing.Beams) {
        model::BeamRecord br;
        rt::Get(model::BeamFileNo, fb.Row, br);
        const int p = br.Get(model::BeamRecord::PanelRecord);
        if (p < 1) continue;
        model::VerticalMemberRecord w;
        rt::Get(model::PanelFileNo, p, w);
        const int k = model::MemberStorey(Model.BeamTable[fb.Row].Number, Model.BeamDivisor);
        const int base = w.Get(model::VerticalMemberRecord::BottomStorey);
        const double h7 = 0.7 * (FrameDrawing.Levels[static_cast<std::size_t>(k) + 1] -
                                 FrameDrawing.Levels[static_cast<std::size_t>(base) + 1]);
        if (h7 <= 0) continue;
        for (int slot : {21, 22})
            for (auto a : {model::VerticalMemberRecord::TopMomentX, model::VerticalMemberRecord::BottomMomentX})
                largest = std::max(largest, std::fabs(w.Get(a, slot)) / h7);
    }
    ASSERT_GT(largest, 0);
    EXPECT_NEAR(FrameWindow.Kept.MomentRatio, Model.BehaviourFactorX * largest, 1e-3 * FrameWindow.Kept.MomentRatio);
    // The columns' lines: N, Tx and Ty of the step, summed over the degrees
    // of freedom from ".TH2c" (the first column of the frame checked).
    const int first = FrameDrawing.Columns.front().Row;
    ColumnForcesAtStep(first);
    using F = model::MemberForceRecord;
    const F at = TimeHistory.VerticalStepForces;
    ASSERT_NE(at.Get(F::Force(6)), 0.0f);
    std::vector<std::string> lines;
    for (int i = 1; i <= Sheets.DiagramLabelCount; ++i) {
        std::string t = Sheets.DiagramLabels[i].LabelText;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        if (t.rfind("N =", 0) == 0 || t.rfind("Tx=", 0) == 0 || t.rfind("Ty=", 0) == 0) lines.push_back(t);
    }
    ASSERT_GE(lines.size(), 3 * FrameDrawing.Columns.size());
    // The value labels are written "####0.##" in the force unit.
    const double u = model::Options.ForceUnitFactor;
    const std::string n = "N =" + common::FormatNum(at.Get(F::Force(1)) * u, "####0.##");
    const std::string tx = "Tx=" + common::FormatNum(at.Get(F::Force(6)) * u, "####0.##");
    const std::string ty = "Ty=" + common::FormatNum(at.Get(F::Force(7)) * u, "####0.##");
    bool found = false;
    for (std::size_t i = 0; i + 2 < lines.size() && !found; ++i)
        found = lines[i] == n && lines[i + 1] == tx && lines[i + 2] == ty;
    EXPECT_TRUE(found) << n << " " << tx << " " << ty;
    // The bands of the step's end moments are drawn (band colour of the last pass on black).
    const gui::Picture& drawn = window->EKR[0].Surface();
    int band = 0;
    for (int y = 60; y < drawn.PixelHeight(); ++y)
        for (int x = 0; x < drawn.PixelWidth(); ++x)
            if (drawn.GetPixel(x, y) == common::ColorCode(14)) ++band;
    EXPECT_GT(band, 50);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

class PushoverShapeOnDemo : public DisplacementViewsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.pushoverPoint = true;
        return s;
    }
    void TearDown() override {
        ClosePushoverWindow();
        DisplacementViewsOnDemo::TearDown();
    }
};

// The 3D displacement view takes the pushover of the case's direction while
// pushover results are on show, and nothing of it otherwise; the end of the
// displays hides the pushover window.
TEST_F(PushoverShapeOnDemo, TheDisplacementViewRedrawsThePushoverOfItsDirection) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::SeismicResults.PushoverY.Count, 0);
    PushoverWindow = PushoverWindowState{};
    // Nonlinear results put the hinge display on at start-up; the
    // combination window's Hinge box, unticked, takes it off.
    EXPECT_EQ(MainEvents.HingeAnimation, model::Model.Nonlinear >= 1 ? 1.0 : 0.0);
    MainEvents.HingeAnimation = 0;
    MainState.CombinationCode = 11;  // Y earthquake, no pushover on show
    RunCommand(56);
    EXPECT_EQ(OpenPushoverWindow(), nullptr);
    // The pushover command draws the X curve, which puts the pushover on
    // show (the hinge display on): the view of a Y case draws the Y curve.
    RunCommand(75);
    ASSERT_NE(OpenPushoverWindow(), nullptr);
    EXPECT_EQ(OpenPushoverWindow()->Caption(), "X yonu Pushover");
    EXPECT_EQ(MainEvents.HingeAnimation, 1.0);
    MainState.CombinationCode = 12;
    RunCommand(56);
    EXPECT_TRUE(OpenPushoverWindow()->Visible());
    EXPECT_EQ(OpenPushoverWindow()->Caption(), "Y yonu Pushover");
    // A gravity case: the view closes the pushover window and draws no curve.
    MainState.CombinationCode = 1;
    RunCommand(56);
    EXPECT_FALSE(OpenPushoverWindow()->Visible());
}

// The thermal case of a demo whose project has a temperature change of
// 20 degrees, shared by its three storeys in steps of 20 / 3: a joint on the
// diaphragm of storey s takes T = 20 s / 3 (20 at the top), and moves by its
// lever from the diaphragm's centre times T times 0.00001 plus the shift of
// the diaphragm, not by the case's block of ".DIS".
class ThermalShapeOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.thermalChange = 20;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
        DisplacedFrame = DisplacedFrameState{};
        MainEvents = MainEventState{};
    }
};

TEST_F(ThermalShapeOnDemo, TheJointsMoveWithTheTemperatureOfTheirStorey) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.StoreyCount, 3);
    const SeismicResultsState& sr = SeismicResults;
    ASSERT_GE(sr.DiaphragmCount, 1);
    for (std::int32_t k = 1; k <= sr.DiaphragmCount; ++k) {
        const std::int32_t storey = sr.DiaphragmStorey[k];
        EXPECT_NEAR(DiaphragmBlocks.ThermalTable[k].ThermalStrain, 20.0 * storey / 3, 1e-4) << k;
    }
    MainState.CombinationCode = 15;
    LoadJointDisplacements();
    // What each joint's ends should move by (a joint on two diaphragms is left out).
    std::map<std::int32_t, std::array<double, 2>> wanted;
    std::map<std::int32_t, bool> mixed;
    std::int32_t top = 0;
    for (const FrameLine& l : LineModel.Lines) {
        if (l.Kind == LineInfillStrut) continue;
        const std::int32_t N[2] = {l.N1, l.N2}, K[2] = {l.K1, l.K2};
        for (int e = 0; e < 2; ++e) {
            if (N[e] < 1 || K[e] < 1) continue;
            const ThermalRow& t = DiaphragmBlocks.ThermalTable[K[e]];
            const double T = 20.0 * sr.DiaphragmStorey[K[e]] / 3;
            const std::array<double, 2> d = {(l.X[e] - sr.CentreX[K[e]]) * T * 0.00001 + t.ThermalShiftX,
                                             (l.Y[e] - sr.CentreY[K[e]]) * T * 0.00001 + t.ThermalShiftY};
            const auto it = wanted.find(N[e]);
            if (it != wanted.end() && (std::fabs(it->second[0] - d[0]) > 1e-7 || std::fabs(it->second[1] - d[1]) > 1e-7))
                mixed[N[e]] = true;
            wanted[N[e]] = d;
            if (sr.DiaphragmStorey[K[e]] == 3) top = N[e];
        }
    }
    ASSERT_GT(top, 0);
    BuildDisplacedFrame(1, 2);
    int checked = 0, moved = 0;
    for (const auto& [joint, d] : wanted) {
        if (mixed[joint]) continue;
        const JointDisplacementRow& row = LineModel.JointDisplacementTable[static_cast<std::size_t>(joint)];
        EXPECT_NEAR(row[2], d[0], 1e-6) << joint;
        EXPECT_NEAR(row[3], d[1], 1e-6) << joint;
        ++checked;
        if (std::fabs(d[0]) + std::fabs(d[1]) > 1e-6) ++moved;
    }
    EXPECT_GT(checked, 10);
    EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace virmon::test
