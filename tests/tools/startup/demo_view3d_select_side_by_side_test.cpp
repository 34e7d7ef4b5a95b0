// A frame of the demo's 3D view selects the faces it draws (members out of
// view, faces that reach no pixel centre, the faces a lighter frame leaves
// out) batch by batch on several threads when the batches hold many faces,
// and only then gives each batch's indices to GL and draws it, in order.
// The picture and every count of the frame are those of the frame selected
// batch after batch, drawing each as it is selected.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include "platform/gl/host_view.h"
#include "tools/demo/demo_building.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_slices.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

struct View {
    float zoom, panX, panY, turnY, turnX;
};

// What a frame drew, besides its picture.
struct Counts {
    std::int64_t batches, lists, draws, outOfView, leftOut, small, unreached, selected;
    bool operator==(const Counts&) const = default;
};

class DemoView3DSelectSideBySideTest : public StartupFixture {
protected:
    // A demo building of several batches of lists, so that each thread
    // selects batches of its own.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.storeys = 12;
        spec.baysX = 6;
        spec.baysY = 5;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        CloseReportWindow();
        OpenView3DAt640By480();
        ASSERT_NE(Driver(), nullptr);
        host = View3DWindow()->glxCtl1;
    }
    void TearDown() override {
        SceneBatches().SetSelectSideBySideFrom(ListBatches::SelectSideBySideFaces);
        CloseView3D();
        StartupFixture::TearDown();
    }
    static CXXX* Driver() { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }
    // The frames of the views in turn (each selects its faces anew), side
    // by side or one batch after another.
    std::vector<QImage> Frames(const std::vector<View>& views, bool sideBySide, std::vector<Counts>& counts) {
        ListBatches& b = SceneBatches();
        b.SetSelectSideBySideFrom(sideBySide ? 0 : std::numeric_limits<std::size_t>::max());
        std::vector<QImage> frames;
        counts.clear();
        (void)host->HostImage();  // the ground grid follows the line width of the frame before
        for (const View& v : views) {
            Driver()->SetView(v.zoom, v.panX, v.panY, v.turnY, v.turnX);
            frames.push_back(host->HostImage());
            counts.push_back(Counts{b.BatchesCalledLastFrame(), b.ListsCalledLastFrame(), b.DrawsLastFrame(),
                                    b.ListsOutOfViewLastFrame(), b.FacesLeftOutLastFrame(),
                                    b.SmallFacesLeftOutLastFrame(), b.UnreachedFacesLastFrame(),
                                    b.BatchesSelectedLastFrame()});
            EXPECT_EQ(b.SelectedSideBySideLastFrame(), sideBySide && b.BatchesSelectedLastFrame() > 1);
        }
        return frames;
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
        QMouseEvent e(type, QPointF(at), host->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(host, &e);
    }
    gl::HostView* host = nullptr;
};

TEST_F(DemoView3DSelectSideBySideTest, StillFramesSelectedSideBySideAreTheFramesSelectedInTurn) {
    // Several batches, so that each thread has its own.
    ASSERT_GT(Driver()->ListCount(), 2 * ListBatches::ListsPerBatch);
    const std::vector<View> views = {{-2, 0, 0, 35, 20},    {5, 1, -1, 150, 45},    {20, 0, 0, 0, 0},
                                     {-120, 0, -40, 60, 10}, {-500, 0, -150, 35, 20}, {-900, 3, -200, 200, 60}};
    std::vector<Counts> inTurn, sideBySide;
    const std::vector<QImage> a = Frames(views, false, inTurn);
    const std::vector<QImage> b = Frames(views, true, sideBySide);
    std::int64_t selectedSideBySide = 0, outOfView = 0, unreached = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(Differing(a[i], b[i]), 0) << views[i].zoom;
        EXPECT_EQ(inTurn[i], sideBySide[i]) << views[i].zoom;
        if (sideBySide[i].selected > 1) ++selectedSideBySide;
        outOfView += sideBySide[i].outOfView;
        unreached += sideBySide[i].unreached;
    }
    // The views select anew, close by with members out of view and from
    // afar with faces that reach no pixel centre.
    EXPECT_EQ(selectedSideBySide, static_cast<std::int64_t>(views.size()));
    EXPECT_GT(outOfView, 0);
    EXPECT_GT(unreached, 50);
}

// Pressed away from the building and held there: the view stays as it is
// and its frame is lighter (faces that look away and faces smaller than a
// pixel left out as well).
TEST_F(DemoView3DSelectSideBySideTest, LighterFramesOfADragSelectedSideBySideAreTheFramesSelectedInTurn) {
    ASSERT_GT(Driver()->ListCount(), 2 * ListBatches::ListsPerBatch);
    ListBatches& batches = SceneBatches();
    const std::vector<View> views = {{-2, 0, 0, 35, 20}, {-120, 0, -40, 60, 10}, {-500, 0, -150, 35, 20}};
    auto dragFrames = [&](bool sideBySide, std::vector<Counts>& counts) {
        batches.SetSelectSideBySideFrom(sideBySide ? 0 : std::numeric_limits<std::size_t>::max());
        std::vector<QImage> frames;
        counts.clear();
        const QPoint corner(3, 3);
        for (const View& v : views) {
            Driver()->SetView(v.zoom, v.panX, v.panY, v.turnY, v.turnX);
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, corner);
            Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, corner);
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, corner);
            EXPECT_EQ(Driver()->DragState(), 1);
            frames.push_back(host->HostImage());
            counts.push_back(Counts{batches.BatchesCalledLastFrame(), batches.ListsCalledLastFrame(),
                                    batches.DrawsLastFrame(), batches.ListsOutOfViewLastFrame(),
                                    batches.FacesLeftOutLastFrame(), batches.SmallFacesLeftOutLastFrame(),
                                    batches.UnreachedFacesLastFrame(), batches.BatchesSelectedLastFrame()});
            EXPECT_EQ(batches.SelectedSideBySideLastFrame(), sideBySide && batches.BatchesSelectedLastFrame() > 1);
            Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, corner);
        }
        return frames;
    };
    std::vector<Counts> inTurn, sideBySide;
    const std::vector<QImage> a = dragFrames(false, inTurn);
    const std::vector<QImage> b = dragFrames(true, sideBySide);
    ASSERT_EQ(a.size(), b.size());
    std::int64_t leftOut = 0, small = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(Differing(a[i], b[i]), 0) << views[i].zoom;
        EXPECT_EQ(inTurn[i], sideBySide[i]) << views[i].zoom;
        EXPECT_GT(sideBySide[i].selected, 1) << views[i].zoom;
        leftOut += sideBySide[i].leftOut;
        small += sideBySide[i].small;
    }
    EXPECT_GT(leftOut, 0);
    EXPECT_GT(small, 0);
}

// The scene built in slices finds the state each batch starts in from what
// each batch's state calls do, found side by side, strung together in
// order; the scene built at once builds batch after batch, each from the
// state the one before left. With translucent floors and walls and brick
// walls the lists switch blending and polygon modes on and off, and some
// batches start in a state the batch before them left: the batches start
// and end in the same states, and draw the same picture.
TEST_F(DemoView3DSelectSideBySideTest, BatchStartsFoundSideBySideAreTheStartsFoundInTurn) {
    Scene.View3DOptions |= OptFloorDrawing | OptBrickDrawing | OptTransparentFloor | OptTransparentBrick |
                           OptPaneDrawing | OptBeamTopFace;
    RestartView3D();
    FinishView3DScene();
    Driver()->SetView(-120, 0, -40, 60, 10);
    (void)host->HostImage();  // keeps the view for the drivers that follow
    const SavedView view = View3D.SavedView3D;
    struct Built {
        std::vector<std::vector<BatchStateCall>> starts, ends;
        QImage picture;
        std::int64_t draws = 0, batches = 0;
    };
    auto build = [&](bool inSlices) {
        SceneBatches().Reset(nullptr);
        View3D.SavedView3D = view;
        View3D.ViewState = 2;
        View3DWindow()->Restart(inSlices);
        EXPECT_EQ(SlicedBuildPending(), inSlices);
        FinishView3DScene();
        Built s;
        s.picture = host->HostImage();
        s.draws = SceneBatches().DrawsLastFrame();
        s.batches = SceneBatches().BatchesCalledLastFrame();
        for (std::size_t k = 0; k < SceneBatches().BatchCount(); ++k) {
            s.starts.push_back(SceneBatches().BatchStartState(k));
            s.ends.push_back(SceneBatches().BatchEndState(k));
        }
        return s;
    };
    const Built atOnce = build(false);
    const Built inSlices = build(true);
    ASSERT_GT(atOnce.starts.size(), 2u);
    EXPECT_EQ(inSlices.starts, atOnce.starts);
    EXPECT_EQ(inSlices.ends, atOnce.ends);
    EXPECT_EQ(Differing(inSlices.picture, atOnce.picture), 0);
    EXPECT_EQ(inSlices.draws, atOnce.draws);
    EXPECT_EQ(inSlices.batches, atOnce.batches);
    // Some batch starts in a state other than the frame's start: what the
    // batch before it left.
    bool carried = false;
    for (std::size_t k = 1; k < atOnce.starts.size(); ++k) carried = carried || atOnce.starts[k] != atOnce.starts[0];
    EXPECT_TRUE(carried);
}

}  // namespace
}  // namespace virmon::test
