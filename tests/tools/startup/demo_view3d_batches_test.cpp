// The 3D view of the demo project, drawn by the real member builders, shows
// the same still picture whether a frame draws the scene through the
// batches' vertex buffers or calls its display lists one by one: seen from
// several sides, close to the building with members out of view, with a
// member highlighted under the mouse, after that member was compiled again,
// and with translucent floors and walls; a drag draws a lighter frame, which
// from afar also leaves out the faces smaller than a pixel.
//
// The renderer plays a compiled list back through its own draw path, which
// splits a face into triangles in another vertex order than an indexed draw
// of the same face; the colour interpolated over the triangle then differs
// in the last bit of a float, which turns a colour channel that lies
// exactly half-way between two steps (0.1 of 255 is 25.5) one step up or
// down. On the demo's views that is all: one step in a channel at a few
// pixels (a few in a thousand). (Depth rounds the same way; where faces of
// two members lie in one plane, a few pixels of a larger building may go to
// the other face.)

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/gl/host_view.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

class DemoView3DBatchesTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        // The engineer closes the report window first: the views stay
        // disabled while it is open.
        CloseReportWindow();
        OpenView3DAt640By480();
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
    // Pixels that differ between the two frames (-1: sizes differ).
    // Pixels where a colour channel differs by more than one step.
    static int FarApart(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                n += std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                     std::abs(qBlue(p) - qBlue(q)) > 1;
            }
        return n;
    }
    // The batched frame shows what the lists show (see the top of the file).
    static void ExpectSamePicture(const QImage& lists, const QImage& batched, float view) {
        EXPECT_EQ(FarApart(lists, batched), 0) << view;
        EXPECT_LE(Differing(lists, batched), lists.width() * lists.height() / 400) << view;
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
    // The second view turns 36 degrees, not 35: at 35 a pixel falls exactly
    // on the edge where a column's top face and its floor lie in one plane,
    // and the two draw paths give it to different faces (see the top of the file).
    const struct {
        float zoom, panX, panY, turnY, turnX;
    } views[] = {{-2, 0, 0, 0, 0}, {-2, 0, 0, 36, 20}, {5, 1, -1, 150, 45}, {-8, -2, 3, 260, -15}, {12, 0, 0, 90, 80}};
    for (const auto& v : views) {
        Driver()->SetView(v.zoom, v.panX, v.panY, v.turnY, v.turnX);
        const QImage one = Frame(false);
        const QImage batched = Frame(true);
        EXPECT_GT(SceneBatches().BatchesCalledLastFrame(), 0);
        EXPECT_EQ(SceneBatches().ListsCalledLastFrame(), 0);
        // Faces of many members go in one draw.
        EXPECT_LT(SceneBatches().DrawsLastFrame(), Driver()->ListCount() / 4);
        EXPECT_GT(BuildingPixels(one), 1000) << v.turnY;
        ExpectSamePicture(one, batched, v.turnY);
    }
    // The columns' end faces went into the batches as quadrilaterals.
    EXPECT_GT(SceneBatches().PolygonsJoined(), 0);
}

// Close to the building, the members wholly out of view are left out of
// the frame; the picture stays that of the lists.
TEST_F(DemoView3DBatchesTest, MembersOutOfViewAreLeftOutOfTheFrame) {
    const struct {
        float zoom, panX, panY, turnY, turnX;
    } views[] = {{14, 3, -1, 30, 20}, {20, 0, 0, 0, 0}, {25, 4, 2, 200, 30}};
    for (const auto& v : views) {
        Driver()->SetView(v.zoom, v.panX, v.panY, v.turnY, v.turnX);
        const QImage one = Frame(false);
        const QImage batched = Frame(true);
        EXPECT_GT(SceneBatches().ListsOutOfViewLastFrame(), 0) << v.zoom;
        EXPECT_LT(SceneBatches().ListsOutOfViewLastFrame(), Driver()->ListCount()) << v.zoom;
        EXPECT_GT(BuildingPixels(one), 10000) << v.zoom;
        ExpectSamePicture(one, batched, v.zoom);
    }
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
    ExpectSamePicture(oneLit, batchedLit, 30);
    EXPECT_GT(FarApart(plain, batchedLit), 0);  // the highlight shows
    // Leaving the member compiles its list plain again; its batch follows.
    const std::int32_t compiles = SceneBatches().BatchCompiles();
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
    EXPECT_EQ(Driver()->HoverListId(), 0);
    const QImage one = Frame(false);
    const QImage batched = Frame(true);
    EXPECT_GT(SceneBatches().BatchCompiles(), compiles);
    ExpectSamePicture(one, batched, 30);
    EXPECT_EQ(Differing(plain, batched), 0);
}

// While the mouse drags the view, frames leave out the faces of closed
// solids that look away; the picture differs from the still one only at a
// few pixels on the edges of such solids (a hidden face drawn first kept a
// pixel that the face in front reached at the same depth). After the
// release the still frame is drawn again.
TEST_F(DemoView3DBatchesTest, ADragDrawsALighterFrameAndTheStillFrameFollowsTheRelease) {
    Driver()->SetView(-2, 0, 0, 35, 20);
    const QImage still = Frame(true);
    EXPECT_EQ(SceneBatches().FacesLeftOutLastFrame(), 0);
    EXPECT_GT(SceneBatches().SolidFaces(), 0);
    // Pressed away from the building and not yet moved: the view stays as it is.
    const QPoint corner(3, 3);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, corner);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, corner);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, corner);
    ASSERT_EQ(Driver()->DragState(), 1);
    ASSERT_EQ(Driver()->PivotListId(), 0);
    const QImage dragged = host->HostImage();
    EXPECT_GT(SceneBatches().FacesLeftOutLastFrame(), 0);
    EXPECT_EQ(Driver()->RotationY(), 35);
    const int pixels = still.width() * still.height();
    // Most of those pixels lie where the members meet the ground, under the
    // ground grid's thin lines.
    EXPECT_LE(FarApart(still, dragged), pixels / 4000);
    EXPECT_LE(Differing(still, dragged), pixels / 400);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, corner);
    ASSERT_EQ(Driver()->DragState(), 0);
    const QImage after = host->HostImage();
    EXPECT_EQ(SceneBatches().FacesLeftOutLastFrame(), 0);
    EXPECT_EQ(Differing(still, after), 0);
}

// Seen from afar, a drag's frame leaves out the faces smaller than a pixel
// as well (the end faces of columns and beams): they showed at a pixel or
// none, so the picture hardly changes. The still frame after the release
// draws them again.
TEST_F(DemoView3DBatchesTest, AFarDragLeavesOutFacesSmallerThanAPixel) {
    const QPoint corner(3, 3);
    std::int64_t small[2] = {0, 0};
    const struct {
        float zoom, panY;
    } views[] = {{-2, 0}, {-500, -150}};
    for (int i = 0; i < 2; ++i) {
        Driver()->SetView(views[i].zoom, 0, views[i].panY, 35, 20);
        const QImage still = Frame(true);
        EXPECT_EQ(SceneBatches().SmallFacesLeftOutLastFrame(), 0);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, corner);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, corner);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, corner);
        ASSERT_EQ(Driver()->DragState(), 1);
        const QImage dragged = host->HostImage();
        small[i] = SceneBatches().SmallFacesLeftOutLastFrame();
        EXPECT_GT(SceneBatches().FacesLeftOutLastFrame(), small[i]);
        EXPECT_LE(Differing(still, dragged), still.width() * still.height() / 2000) << views[i].zoom;
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, corner);
        const QImage after = host->HostImage();
        EXPECT_EQ(SceneBatches().FacesLeftOutLastFrame(), 0);
        EXPECT_EQ(Differing(still, after), 0);
    }
    // From afar many more faces are smaller than a pixel.
    EXPECT_GT(small[1], small[0] + 50);
}

// While the wheel zooms, frames are lighter as in a drag; once the wheel
// has rested the still frame is drawn again, the full one.
TEST_F(DemoView3DBatchesTest, WheelFramesAreLighterUntilTheWheelRests) {
    Driver()->SetView(-500, 0, -150, 35, 20);
    const QPoint at(320, 240);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
    QWheelEvent e(QPointF(at), host->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(host, &e);
    ASSERT_TRUE(Driver()->Wheeling());
    const QImage wheeling = host->HostImage();
    EXPECT_GT(SceneBatches().SmallFacesLeftOutLastFrame(), 0);
    EXPECT_GT(SceneBatches().FacesLeftOutLastFrame(), SceneBatches().SmallFacesLeftOutLastFrame());
    // The rest ends the lighter frames and asks for a still one.
    QElapsedTimer rest;
    rest.start();
    while (Driver()->Wheeling() && rest.elapsed() < 5000) Pump(20);
    EXPECT_FALSE(Driver()->Wheeling());
    EXPECT_GE(rest.elapsed(), CXXX::WheelRestMs - 50);
    const QImage still = host->HostImage();
    EXPECT_EQ(SceneBatches().FacesLeftOutLastFrame(), 0);
    EXPECT_EQ(Differing(still, Frame(true)), 0);
    ExpectSamePicture(Frame(false), still, -500);
    EXPECT_LE(Differing(still, wheeling), still.width() * still.height() / 2000);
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
        ExpectSamePicture(one, batched, turn);
    }
}

}  // namespace
}  // namespace virmon::test
