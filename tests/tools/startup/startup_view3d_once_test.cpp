// The start-up on the demo project builds the docked 3D view's scene once
// and draws it once, after the plan is on screen and answering: the shows,
// placements and redraw requests of the start-up draw no scene of their
// own. The picture is that of the scene built at once. Later a return from
// a sheet draws nothing again, a restart of the view with nothing changed
// compiles no list again, and a member rebuilt highlighted builds its one
// batch again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include "platform/gl/host_view.h"
#include "platform/rt/settings.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

// Runs the window's events until the docked view has drawn its scene.
bool PumpUntilDrawn(std::int32_t paintsBefore) {
    QElapsedTimer t;
    t.start();
    while (!(View3DSceneComplete() && View3D.ScenePaints > paintsBefore) && t.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return View3DSceneComplete() && View3D.ScenePaints > paintsBefore;
}

// The insufficient members do not blink (a blink draws a frame of its own),
// and the project's storey picture is kept by a first start-up (which draws
// a 3D picture of its own, once per analysed project).
class StartupView3DOnceTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        rt::SaveSetting(SettingsApp, "VIRMON", "OpenGlGerOps", "0");
        ASSERT_EQ(Start(), StartOutcome::Started);
        FinishView3DScene();
        Pump(50);
        window.reset();
        CloseViewerRun();
        CloseView3D();
        ResetStates();
        Startup.ExeFolder = program;
    }
};

TEST_F(StartupView3DOnceTest, TheFirstScreenBuildsAndDrawsTheSceneOnceAfterThePlan) {
    const std::int64_t compiled = SceneBatches().ListsCompiled();
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The plan is drawn and the window's events run before the scene is made.
    EXPECT_GT(PlanView.DrawCount, 0);
    EXPECT_TRUE(window->Visible());
    ASSERT_NE(View3DWindow(), nullptr);
    EXPECT_TRUE(View3D.Visible);
    EXPECT_FALSE(View3DSceneComplete());
    EXPECT_EQ(View3D.ScenePaints, 0);
    // The view's window has painted nothing of its own: its first picture
    // is the scene's.
    EXPECT_TRUE(View3DWindow()->PaintingHeld());
    const std::int32_t redraws = View3D.RedrawRequests;
    ASSERT_TRUE(PumpUntilDrawn(0));
    EXPECT_FALSE(View3DWindow()->PaintingHeld());
    EXPECT_GT(View3D.RedrawRequests, redraws);
    // Whatever the window's events still bring (placement, activation).
    Pump(300);
    EXPECT_EQ(View3D.SceneBuilds, 1);
    EXPECT_EQ(View3D.ScenePaints, 1);
    // Nothing of the scene was compiled into GL: the frame drew its batches.
    EXPECT_EQ(SceneBatches().ListsCompiled(), compiled);
    EXPECT_GT(SceneBatches().BatchesCalledLastFrame(), 0);
}

// A view closed before its held scene is built leaves no hold on painting:
// opened again, it draws its scene.
TEST_F(StartupView3DOnceTest, AViewClosedBeforeItsSceneIsBuiltPaintsWhenOpenedAgain) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_NE(View3DWindow(), nullptr);
    ASSERT_TRUE(View3DWindow()->PaintingHeld());
    CloseReportWindow();
    CloseView3D();
    Command8Press();
    ASSERT_NE(View3DWindow(), nullptr);
    ASSERT_TRUE(PumpUntilDrawn(View3D.ScenePaints));
    EXPECT_FALSE(View3DWindow()->PaintingHeld());
}

TEST_F(StartupView3DOnceTest, TheSceneBuiltInSlicesDrawsThePictureOfTheSceneBuiltAtOnce) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_TRUE(PumpUntilDrawn(0));
    gl::HostView* host = View3DWindow()->glxCtl1;
    const QImage sliced = host->HostImage();
    // Every copy and batch forgotten: the restart builds the scene at once.
    host->SelectContext();
    SceneBatches().Reset(nullptr);
    View3DWindow()->Restart();
    Pump(100);
    ASSERT_NE(View3DWindow()->Driver(), nullptr);
    EXPECT_GT(View3DWindow()->Driver()->ListCount(), 1);
    const QImage atOnce = host->HostImage();
    EXPECT_EQ(Differing(sliced, atOnce), 0);
}

// A storey change of the docked view that follows the plan's storey, and a
// restart of the view, build their scene between the window's events: the
// window answers and the view keeps the picture it showed meanwhile; then
// the view draws the picture of the scene built at once. The foundation
// plan's view (drawn without slabs and with brick walls whatever the
// options say, which stay as they were) too.
TEST_F(StartupView3DOnceTest, AStoreyChangeAndARestartBuildBetweenTheEventsAndDrawTheSamePicture) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_TRUE(PumpUntilDrawn(0));
    CloseReportWindow();
    // Opened again by its button, the view stands docked beside the plan.
    Command8Press();
    Command8Press();
    ASSERT_GT(PlanView.ToolDockState, 0);
    ASSERT_TRUE(PumpUntilDrawn(View3D.ScenePaints));
    gl::HostView* host = View3DWindow()->glxCtl1;
    (void)host->HostImage();
    View3D.StoreyLimitedView = 1;
    const std::int32_t options = Scene.View3DOptions;
    struct Change {
        bool restart;          // a restart of the view, or a storey change
        std::int32_t storey;   // the storey shown (-1 the foundation plan)
        std::int32_t options;  // the options the scene is drawn with
    };
    const Change changes[] = {{false, 2, options},
                              {false, -1, (options & ~OptFloorDrawing) | OptBrickDrawing},
                              {false, 1, options},
                              {true, 1, options}};
    for (const Change& c : changes) {
        const std::int32_t builds = View3D.SceneBuilds, paints = View3D.ScenePaints;
        model::Model.CurrentStorey = c.storey;
        if (c.restart) {
            RestartView3D();
        } else {
            std::int32_t storey = c.storey;
            DrawStoreyPlan(storey);
        }
        EXPECT_EQ(Scene.View3DOptions, options);
        ASSERT_FALSE(View3DSceneComplete()) << c.storey;
        // The window's events run while the scene is made, and the view
        // draws no frame of its own meanwhile.
        bool answered = false;
        QTimer::singleShot(0, [&] { answered = true; });
        for (int i = 0; i < 50 && !answered; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(answered) << c.storey;
        if (!View3DSceneComplete()) {
            EXPECT_EQ(View3D.ScenePaints, paints) << c.storey;
        }
        EXPECT_EQ(Scene.View3DOptions, options);
        // A restart with nothing changed draws nothing again.
        if (c.restart) {
            for (int i = 0; i < 6000 && !View3DSceneComplete(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
            Pump(50);
            EXPECT_EQ(View3D.ScenePaints, paints);
        } else {
            ASSERT_TRUE(PumpUntilDrawn(paints)) << c.storey;
        }
        EXPECT_EQ(View3D.SceneBuilds, builds + 1) << c.storey;
        const QImage sliced = host->HostImage();
        // The same scene built at once.
        Scene.View3DOptions = c.options;
        View3DWindow()->Restart();
        Scene.View3DOptions = options;
        const QImage atOnce = host->HostImage();
        EXPECT_EQ(Differing(sliced, atOnce), 0) << c.storey;
    }
}

TEST_F(StartupView3DOnceTest, AReturnARestartAndAMemberRebuildRedoOnlyWhatChanged) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_TRUE(PumpUntilDrawn(0));
    Pump(100);
    CloseReportWindow();
    Pump(100);
    CXXX* d = View3DWindow()->Driver();
    ASSERT_NE(d, nullptr);
    const std::int32_t lists = d->ListCount();
    ASSERT_GT(lists, 1);
    // The view hidden and shown again, asked to draw: the picture it shows stays.
    std::int32_t paints = View3D.ScenePaints;
    HideView3D();
    Pump(50);
    ShowView3D();
    RequestView3DRedraw();
    Pump(200);
    EXPECT_EQ(View3D.ScenePaints, paints);
    // A restart with nothing changed: every list compiled again as it was.
    const std::int32_t builds = View3D.SceneBuilds, batches = SceneBatches().BatchCompiles();
    const std::int64_t unchanged = SceneBatches().ListsUnchanged();
    RestartView3D();
    Pump(200);
    d = View3DWindow()->Driver();
    EXPECT_EQ(View3D.SceneBuilds, builds + 1);
    EXPECT_GE(SceneBatches().ListsUnchanged() - unchanged, lists - 1);
    EXPECT_EQ(SceneBatches().BatchCompiles(), batches);
    EXPECT_EQ(View3D.ScenePaints, paints);
    // One column's list compiled anew with other calls (as a member's list
    // is when it changes): its batch alone is built again, and the frame
    // is drawn. Compiled again by its builder, it is as it was.
    std::int32_t id = 2, kind = 0, row = 0;
    while (id < lists && ListRecordOf(id).Kind != PickKind::Column) ++id;
    ASSERT_EQ(ListRecordOf(id).Kind, PickKind::Column);
    View3DWindow()->glxCtl1->SelectContext();
    GlCalls& gl = Gl();
    gl.NewList(static_cast<std::uint32_t>(id), glc::Compile);
    gl.Begin(glc::Quads);
    gl.Color3f(1, 0, 0);
    gl.Vertex3f(0, 0, 0);
    gl.Vertex3f(1, 0, 0);
    gl.Vertex3f(1, 1, 0);
    gl.Vertex3f(0, 1, 0);
    gl.End();
    gl.EndList();
    (void)View3DWindow()->glxCtl1->HostImage();
    EXPECT_EQ(SceneBatches().BatchCompiles(), batches + 1);
    EXPECT_GT(View3D.ScenePaints, paints);
    std::string label;
    d->DecodePickId(id, 1, kind, row, label);
    (void)View3DWindow()->glxCtl1->HostImage();
    EXPECT_EQ(SceneBatches().BatchCompiles(), batches + 2);
}

}  // namespace
}  // namespace virmon::test
