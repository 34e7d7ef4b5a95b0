// The first frames of a newly built scene of the demo's 3D view: the
// batches' vertex buffers are filled by the first frame, their index
// buffers by the first frame that draws every face of a batch (a frame
// that leaves out the faces reaching no pixel centre draws its own
// indices). The frame that draws every face, right after one that left
// some out, is the very same picture, pixel for pixel: for the whole
// building, for one storey alone, and with a member highlighted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include "platform/gl/host_view.h"
#include "platform/rt/settings.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

class DemoView3DFirstFramesTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The insufficient members do not blink between two frames.
        rt::SaveSetting(SettingsApp, "VIRMON", "OpenGlGerOps", "0");
        ASSERT_EQ(Start(), StartOutcome::Started);
        CloseReportWindow();
        OpenView3DAt640By480();
        WaitForLists();
        ASSERT_NE(Driver(), nullptr);
    }
    void TearDown() override {
        SceneBatches().SetLeaveOutUnreached(true);
        if (View3DWindow()) View3DWindow()->Command1[2].SetValue(gui::vbUnchecked);
        CloseView3D();
        StartupFixture::TearDown();
    }
    void WaitForLists() {
        for (int i = 0; i < 100 && !(Driver() && Driver()->ListCount() > 1); ++i) Pump(20);
        if (Driver()) host = View3DWindow()->glxCtl1;
    }
    static CXXX* Driver() { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }
    QImage Frame(bool leaveOut) {
        SceneBatches().SetLeaveOutUnreached(leaveOut);
        QImage img = host->HostImage();
        SceneBatches().SetLeaveOutUnreached(true);
        return img;
    }
    // A scene built anew (its batches by Prepare, their index buffers not
    // filled yet) in the view `turnY`: its first frame leaves out faces,
    // the next draws them all through the batches' own index buffers.
    void ExpectFirstFramesAlike(const char* what, float turnY) {
        Driver()->SetView(-2, 0, 0, turnY, 20);
        const QImage fewer = Frame(true);
        EXPECT_GT(SceneBatches().BatchesSelectedLastFrame(), 0) << what;
        const QImage all = Frame(false);
        EXPECT_GT(SceneBatches().BatchesCalledLastFrame(), 0) << what;
        EXPECT_EQ(SceneBatches().BatchesSelectedLastFrame(), 0) << what;
        EXPECT_EQ(Differing(fewer, all), 0) << what;
        const QRgb back = all.pixel(1, 1);
        int building = 0;
        for (int y = 0; y < all.height(); y += 2)
            for (int x = 0; x < all.width(); x += 2) building += all.pixel(x, y) != back;
        EXPECT_GT(building, 500) << what;
    }
    void Mouse(QPoint at) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), host->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(host, &e);
    }
    gl::HostView* host = nullptr;
};

TEST_F(DemoView3DFirstFramesTest, TheFrameOfEveryFaceAfterTheFirstFrameIsTheSamePicture) {
    const struct {
        const char* what;
        std::int32_t limited, only, storey;
        float turnY;
    } cases[] = {{"the whole building", 0, 0, 1, 35}, {"storey 2 alone", 1, 1, 2, 150}, {"storey 1 and none above", 1, 0, 1, 260}};
    for (const auto& c : cases) {
        View3D.StoreyLimitedView = c.limited;
        Scene.View3DOptions = (Scene.View3DOptions & ~OptOnlySelectedStorey) | (c.only ? OptOnlySelectedStorey : 0);
        model::Model.CurrentStorey = c.storey;
        RestartView3D();
        WaitForLists();
        ASSERT_NE(Driver(), nullptr) << c.what;
        ExpectFirstFramesAlike(c.what, c.turnY);
    }
}

TEST_F(DemoView3DFirstFramesTest, AHighlightedMemberInTheFirstFramesIsTheSamePicture) {
    RestartView3D();
    WaitForLists();
    ASSERT_NE(Driver(), nullptr);
    Driver()->SetView(-2, 0, 0, 30, 15);
    // Select mode: the member under the mouse is drawn highlighted, the
    // other batches through their buffers.
    View3DWindow()->Command1[2].SetValue(gui::vbChecked);
    ASSERT_EQ(Driver()->InteractionMode(), 3);
    const QImage plain = Frame(true);
    const QRgb back = plain.pixel(1, 1);
    QPoint hit(-1, -1);
    for (int r = 0; r < plain.height() / 2 && hit.x() < 0; r += 3)
        for (int dx = -r; dx <= r && hit.x() < 0; dx += 3) {
            const QPoint p(plain.width() / 2 + dx, plain.height() / 2 + r);
            if (plain.valid(p) && plain.pixel(p) != back) hit = p;
        }
    ASSERT_GE(hit.x(), 0);
    Mouse(hit);
    ASSERT_GT(Driver()->HoverListId(), 0);
    const QImage fewer = Frame(true);
    const QImage all = Frame(false);
    EXPECT_GT(SceneBatches().BatchesCalledLastFrame(), 0);
    EXPECT_EQ(SceneBatches().BatchesSelectedLastFrame(), 0);
    EXPECT_EQ(Differing(fewer, all), 0);
    EXPECT_GT(Differing(plain, all), 0);  // the highlight shows
}

}  // namespace
}  // namespace virmon::test
