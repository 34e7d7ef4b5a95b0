// Every frame of the demo's 3D view leaves out the filled faces that reach
// no pixel centre (the end faces of columns and beams far away, faces seen
// edge-on): the renderer made no fragment of them, so the picture is the
// very same, pixel for pixel, as the one drawn with them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include "platform/gl/host_view.h"
#include "platform/rt/settings.h"
#include "model/settings/viewer_settings.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

class DemoView3DUnreachedTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The insufficient members do not blink: a blink between two frames
        // would change the picture.
        rt::SaveSetting(SettingsApp, "VIRMON", "OpenGlGerOps", "0");
        ASSERT_EQ(Start(), StartOutcome::Started);
        CloseReportWindow();
        OpenView3DAt640By480();
        ASSERT_NE(Driver(), nullptr);
        host = View3DWindow()->glxCtl1;
    }
    void TearDown() override {
        SceneBatches().SetLeaveOutUnreached(true);
        CloseView3D();
        StartupFixture::TearDown();
    }
    static CXXX* Driver() { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }
    QImage Frame(bool leaveOut) {
        SceneBatches().SetLeaveOutUnreached(leaveOut);
        QImage img = host->HostImage();
        unreached = SceneBatches().UnreachedFacesLastFrame();
        SceneBatches().SetLeaveOutUnreached(true);
        return img;
    }
    // The frames compared follow a first one: the ground grid of a frame is
    // drawn with the line width the members of the frame before left.
    void WarmUp() { (void)Frame(true); }
    gl::HostView* host = nullptr;
    std::int64_t unreached = 0;
};

TEST_F(DemoView3DUnreachedTest, FacesThatReachNoPixelCentreLeaveThePictureAsItWas) {
    const struct {
        float zoom, panX, panY, turnY, turnX;
    } views[] = {{-2, 0, 0, 35, 20},     {-2, 0, 0, 0, 0},      {5, 1, -1, 150, 45}, {20, 0, 0, 0, 0},
                 {-120, 0, -40, 60, 10}, {-500, 0, -150, 35, 20}, {-900, 3, -200, 200, 60}};
    std::int64_t farAway = 0;
    WarmUp();
    for (const auto& v : views) {
        Driver()->SetView(v.zoom, v.panX, v.panY, v.turnY, v.turnX);
        const QImage all = Frame(false);
        EXPECT_EQ(unreached, 0);
        const QImage fewer = Frame(true);
        EXPECT_EQ(Differing(all, fewer), 0) << v.zoom << " " << v.turnY;
        if (v.zoom < -100) farAway += unreached;
    }
    // From afar many faces of the demo cover no pixel centre.
    EXPECT_GT(farAway, 50);
}

// The ground grid of a frame is drawn in its own line width, whatever
// width the members' lists left: the first frame of a view (GL's own width)
// is the picture of a later one, after a list that leaves wide lines.
TEST_F(DemoView3DUnreachedTest, TheGroundGridKeepsItsWidthAfterTheMembersLists) {
    const std::int32_t count = Driver()->ListCount();
    ASSERT_GT(count, 1);
    host->SelectContext();
    // One more list after the members, that sets the line width to `width`.
    auto lastListEndsOn = [&](float width) {
        host->SelectContext();
        GlCalls& gl = Gl();
        gl.NewList(static_cast<std::uint32_t>(count + 1), 0x1300);
        gl.LineWidth(width);
        gl.EndList();
        Driver()->SetListCount(count + 1);
    };
    const struct {
        float zoom, panX, panY, turnY, turnX;
    } views[] = {{-2, 0, 0, 35, 20}, {5, 1, -1, 150, 45}, {-120, 0, -40, 60, 10}};
    for (const auto& v : views) {
        Driver()->SetView(v.zoom, v.panX, v.panY, v.turnY, v.turnX);
        lastListEndsOn(1);
        const QImage first = host->HostImage();
        lastListEndsOn(6);
        const QImage later = host->HostImage();
        EXPECT_EQ(Differing(first, later), 0) << v.zoom << " " << v.turnY;
    }
}

// Translucent floors and walls and brick walls drawn too.
TEST_F(DemoView3DUnreachedTest, TranslucentFacesThatReachNoPixelCentreLeaveThePictureAsItWas) {
    Scene.View3DOptions |= OptFloorDrawing | OptBrickDrawing | OptTransparentFloor | OptTransparentBrick |
                           OptPaneDrawing | OptBeamTopFace;
    RestartView3D();
    Pump(100);
    ASSERT_NE(Driver(), nullptr);
    WarmUp();
    for (float zoom : {-2.0f, -300.0f}) {
        Driver()->SetView(zoom, 0, zoom < -100 ? -100.0f : 0.0f, 20, 25);
        const QImage all = Frame(false);
        const QImage fewer = Frame(true);
        EXPECT_EQ(Differing(all, fewer), 0) << zoom;
    }
}

}  // namespace
}  // namespace virmon::test
