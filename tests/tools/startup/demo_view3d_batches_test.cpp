// The 3D view of the demo project, drawn by the real member builders, shows
// the same still picture whether a frame calls the scene's display lists
// through their batches or one by one: seen from several sides, with a
// member highlighted under the mouse, after that member was compiled again,
// and with translucent floors and walls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include "platform/gl/host_view.h"
#include "tests/tools/startup/startup_fixture.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class DemoView3DBatchesTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        // The engineer closes the report window first: the views stay
        // disabled while it is open.
        CloseReportWindow();
        View3D.SizeWidth = 640 * 15;
        View3D.SizeHeight = 480 * 15;
        if (View3D.ViewState != 0) Command8Press();
        Command8Press();
        WaitForLists();
        ASSERT_NE(Driver(), nullptr);
        host = View3DWindow()->glxCtl1;
    }
    void TearDown() override {
        // The window outlives the test: leave its selection button up.
        if (View3DWindow()) View3DWindow()->Command1[2].SetValue(gui::vbUnchecked);
        CloseView3D();
        StartupFixture::TearDown();
    }
    void WaitForLists() {
        for (int i = 0; i < 100 && !(Driver() && Driver()->ListCount() > 1); ++i) Pump(20);
        if (!Driver()) return;
        host = View3DWindow()->glxCtl1;
        host->RequestRedraw();
        Pump(150);
    }
    static CXXX* Driver() { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }
    QImage Frame(bool batched) {
        Driver()->SetBatchedLists(batched);
        QImage img = host->HostImage();
        Driver()->SetBatchedLists(true);
        return img;
    }
    // Pixels that differ between the two frames.
    static int Differing(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    static int BuildingPixels(const QImage& img) {
        const QRgb back = img.pixel(1, 1);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != back;
        return n;
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
        QMouseEvent e(type, QPointF(at), host->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(host, &e);
    }
    gl::HostView* host = nullptr;
};

TEST_F(DemoView3DBatchesTest, BatchesDrawTheSameStillPictureFromEverySide) {
    const struct {
        float zoom, panX, panY, turnY, turnX;
    } views[] = {{-2, 0, 0, 0, 0}, {-2, 0, 0, 35, 20}, {5, 1, -1, 150, 45}, {-8, -2, 3, 260, -15}, {12, 0, 0, 90, 80}};
    for (const auto& v : views) {
        Driver()->SetView(v.zoom, v.panX, v.panY, v.turnY, v.turnX);
        const QImage one = Frame(false);
        const QImage batched = Frame(true);
        EXPECT_GT(SceneBatches().BatchesCalledLastFrame(), 0);
        EXPECT_EQ(SceneBatches().ListsCalledLastFrame(), 0);
        EXPECT_GT(BuildingPixels(one), 1000) << v.turnY;
        EXPECT_EQ(Differing(one, batched), 0) << v.turnY;
    }
    // The columns' end faces went into the batches as quadrilaterals.
    EXPECT_GT(SceneBatches().PolygonsJoined(), 0);
}

TEST_F(DemoView3DBatchesTest, AHighlightedMemberAndItsRebuiltListDrawAsBefore) {
    Driver()->SetView(-2, 0, 0, 30, 15);
    const QImage plain = Frame(true);
    // Select mode: the member under the mouse is compiled again highlighted.
    View3DWindow()->Command1[2].SetValue(gui::vbChecked);
    ASSERT_EQ(Driver()->InteractionMode(), 3);
    QPoint hit(-1, -1);
    const QRgb back = plain.pixel(1, 1);
    for (int r = 0; r < plain.height() / 2 && hit.x() < 0; r += 3)
        for (int dx = -r; dx <= r && hit.x() < 0; dx += 3) {
            const QPoint p(plain.width() / 2 + dx, plain.height() / 2 + r);
            if (plain.valid(p) && plain.pixel(p) != back) hit = p;
        }
    ASSERT_GE(hit.x(), 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, hit);
    ASSERT_GT(Driver()->HoverListId(), 0);
    const QImage oneLit = Frame(false);
    const QImage batchedLit = Frame(true);
    EXPECT_EQ(Differing(oneLit, batchedLit), 0);
    EXPECT_GT(Differing(plain, batchedLit), 0);  // the highlight shows
    // Leaving the member compiles its list plain again; its batch follows.
    const std::int32_t compiles = SceneBatches().BatchCompiles();
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
    EXPECT_EQ(Driver()->HoverListId(), 0);
    const QImage one = Frame(false);
    const QImage batched = Frame(true);
    EXPECT_GT(SceneBatches().BatchCompiles(), compiles);
    EXPECT_EQ(Differing(one, batched), 0);
    EXPECT_EQ(Differing(plain, batched), 0);
}

TEST_F(DemoView3DBatchesTest, TranslucentFloorsAndWallsDrawAsBefore) {
    Scene.View3DOptions |= OptFloorDrawing | OptBrickDrawing | OptTransparentFloor | OptTransparentBrick |
                           OptPaneDrawing | OptBeamTopFace;
    RestartView3D();
    WaitForLists();
    ASSERT_NE(Driver(), nullptr);
    for (float turn : {20.0f, 200.0f}) {
        Driver()->SetView(-2, 0, 0, turn, 25);
        const QImage one = Frame(false);
        const QImage batched = Frame(true);
        EXPECT_GT(SceneBatches().BatchesCalledLastFrame(), 0);
        EXPECT_EQ(Differing(one, batched), 0) << turn;
    }
}

}  // namespace
}  // namespace virmon::test
