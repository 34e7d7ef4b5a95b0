/*
 * Checks the drawing helpers of the result surfaces and PrepareZoomView, which moves the current
 * sheet to a spare surface. The port supplies five small real pictures, a plan and an overview.
 * Tests read the outcome from pixels, from a recorder attached to a picture, or from the port's
 * counters. The port's current index and the global ResultSurfaces state carry over from one call
 * to the next within a test, so the order of calls matters there.
 */
#include "common/ui/result_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "common/ui/viewer_port.h"
#include "common/picture/bitmap_colours.h"
#include "platform/gui/desktop.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"

namespace common {
namespace {

class SurfacePort : public ViewerPort {
public:
    SurfacePort() {
        for (auto& p : pictures) {
            p = std::make_unique<gui::Picture>(60, 40);
            // In pixel scale the coordinates passed to the helpers are the ones GetPixel reads.
            p->SetScaleMode(gui::vbPixels);
        }
        plan.SetScaleMode(gui::vbPixels);
        overview.SetScaleMode(gui::vbPixels);
    }
    std::array<std::unique_ptr<gui::Picture>, 5> pictures;
    gui::Picture plan{80, 60};
    gui::Picture overview{40, 30};
    std::int32_t current = 0;
    std::vector<ReportListEntry> list;
    bool listVisible = false;
    int listHidden = 0, overviewHidden = 0, zoomButtons = 0;
    std::vector<int> shown;

    gui::Picture* ResultPicture(std::int32_t i) override { return pictures.at(static_cast<std::size_t>(i)).get(); }
    std::int32_t CurrentSheetPicture() const override { return current; }
    void SetCurrentSheetPicture(std::int32_t i) override { current = i; }
    void ShowResultSurface(std::int32_t i, bool) override { shown.push_back(i); }
    // The plan area of 55 x 35 is smaller than the 60 x 40 pictures, so a line can miss the area
    // and still lie on the picture.
    std::int32_t PlanWidth() const override { return 55; }
    std::int32_t PlanHeight() const override { return 35; }
    gui::Picture* PlanPicture() override { return &plan; }
    gui::Picture* OverviewPicture() override { return &overview; }
    PlanViewValues PlanView() const override { return {1.5, -2.5, 20}; }
    void HideOverviewWindow() override { ++overviewHidden; }
    void PlaceZoomButtons() override { ++zoomButtons; }
    bool ReportListVisible() const override { return listVisible; }
    std::vector<ReportListEntry> ReportListEntries() const override { return list; }
    void HideReportList() override { ++listHidden; }
};

class ResultSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResultSurfaces = ResultSurfaceState{};
        // The colour codes are looked up through this state, so the expected colours need its
        // defaults.
        ColourMap = ColourMapState{};
        SetViewerPort(&port);
    }
    void TearDown() override {
        SetViewerPort(nullptr);
        ResultSurfaces = ResultSurfaceState{};
    }
    SurfacePort port;
};

TEST_F(ResultSurfaceTest, ColourCodesAndScaling) {
    EXPECT_EQ(ColorCode(15), gui::RGB(255, 255, 255));
    // Codes above 15 are taken as colours already and come back unchanged, as 0x123456 does below.
    EXPECT_EQ(ColorCode(16), 16);
    EXPECT_EQ(ColorCode(4), gui::RGB(191, 0, 29));
    EXPECT_EQ(ColorCode(1), gui::RGB(68, 204, 255));
    EXPECT_EQ(ColorCode(2), gui::RGB(0, 128, 0));
    EXPECT_EQ(ColorCode(14), gui::RGB(255, 249, 128));
    EXPECT_EQ(ColorCode(0x123456), 0x123456);
    // Each channel is multiplied, then the offset is added, with 255 as the upper limit: 200 x 1.5
    // = 300 becomes 255, while 100 and 50 give 150 and 75.
    EXPECT_EQ(ScaleColour(gui::RGB(200, 100, 50), 1.5, 0), gui::RGB(255, 150, 75));
    EXPECT_EQ(ScaleColour(gui::RGB(10, 20, 30), 1, 5), gui::RGB(15, 25, 35));
}

TEST_F(ResultSurfaceTest, LinesOutsideThePlanAreaAreLeftOut) {
    gui::DrawRecorder rec;
    port.pictures[0]->AttachRecorder(&rec);
    DrawEkrLine(-5, 10, -1, 20, gui::RGB(255, 0, 0));
    // Both ends lie below the plan height of 35, though y = 36 is still on the picture.
    DrawEkrLine(10, 36, 20, 40, gui::RGB(255, 0, 0));
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);
    DrawEkrLine(-5, 10.4, 20.6, 10.4, gui::RGB(255, 0, 0));
    ASSERT_EQ(rec.Count(gui::DrawKind::Line), 1u);
    const gui::DrawRecord line = rec.OfKind(gui::DrawKind::Line)[0];
    // A line that is partly inside is drawn unclipped, its ends rounded to whole pixels: 10.4 to
    // 10 and 20.6 to 21, with -5 kept.
    EXPECT_EQ(line.coords, (std::vector<double>{-5, 10, 21, 10}));
    EXPECT_EQ(line.colour, gui::RGB(255, 0, 0));
    // The recorder is a local that dies before the port's pictures, so it is detached first.
    port.pictures[0]->AttachRecorder(nullptr);
}

TEST_F(ResultSurfaceTest, PolygonKindsOnTheNtFamily) {
    gui::DrawRecorder rec;
    port.pictures[0]->AttachRecorder(&rec);
    const std::vector<gui::PointApi> pts = {{1, 1}, {20, 1}, {20, 20}, {1, 20}};
    std::int32_t count = 4;
    FillRegionPolygon(pts, count, 5);
    // The count is passed by reference and this kind lowers it from 4 to 3, so it must be set
    // again before the next call.
    EXPECT_EQ(count, 3);
    const auto polys = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].coords.size(), 6u);  // the first three points
    EXPECT_EQ(port.pictures[0]->FillStyle(), gui::vbFSTransparent);
    EXPECT_EQ(port.pictures[0]->ForeColor(), 0);

    count = 4;
    FillRegionPolygon(pts, count, 9);  // any other kind above 3: its own colour, solid
    EXPECT_EQ(count, 4);
    // The point lies inside the square from 1 to 20, so it shows the fill and not the outline.
    EXPECT_EQ(port.pictures[0]->GetPixel(10, 10), gui::QBColor(9));
    port.pictures[0]->AttachRecorder(nullptr);
}

TEST_F(ResultSurfaceTest, FramedBoxAndOverview) {
    DrawFramedBox(2, 2, 10, 8);
    EXPECT_EQ(port.pictures[0]->GetPixel(5, 5), gui::RGB(0, 27, 53));
    // The corner belongs to the frame, which has a colour of its own; (5, 5) above is the filling.
    EXPECT_EQ(port.pictures[0]->GetPixel(2, 2), gui::RGB(0, 75, 101));

    port.plan.SetBackColor(gui::RGB(10, 200, 30));
    UpdateZoomOverview();
    EXPECT_EQ(port.overviewHidden, 1);
    EXPECT_EQ(ResultSurfaces.OverviewScale, 20);
    EXPECT_EQ(ResultSurfaces.OverviewOffsetY, -2.5);
    // The last pixel of the 40 x 30 overview: the 80 x 60 plan must be scaled to reach it.
    EXPECT_EQ(port.overview.GetPixel(39, 29), gui::RGB(10, 200, 30));
}

TEST_F(ResultSurfaceTest, ZoomViewTogglesTheSpareSurfaceAndInverts) {
    port.pictures[0]->SetBackColor(gui::RGB(0, 0, 0));
    port.pictures[0]->SetPixel(3, 3, gui::RGB(255, 255, 255));
    PrepareZoomView();
    // The zoom view goes to surface 4, or to 3 when 4 is current, so the sheet being left is not
    // overwritten; from 0 the sequence is 4, 3, 4.
    EXPECT_EQ(port.current, 4);
    // The surface that was current before the call is remembered here.
    EXPECT_EQ(ResultSurfaces.OtherSurface, 0);
    EXPECT_EQ(port.pictures[4]->GetPixel(0, 0), gui::RGB(255, 255, 255));  // dark made light
    EXPECT_EQ(port.pictures[4]->GetPixel(3, 3), gui::RGB(0, 0, 0));
    EXPECT_EQ(port.zoomButtons, 1);
    PrepareZoomView();
    EXPECT_EQ(port.current, 3);
    PrepareZoomView();
    EXPECT_EQ(port.current, 4);

    ResultSurfaces.LightBackground = 1;
    port.pictures[3]->SetBackColor(gui::RGB(0, 0, 0));
    PrepareZoomView();  // 4 -> 3, not inverted
    EXPECT_EQ(port.current, 3);
    EXPECT_EQ(ResultSurfaces.ListOnSurface, 0);
}

TEST_F(ResultSurfaceTest, ReportListRenderedOntoTheSurface) {
    QImage pic(10, 6, QImage::Format_RGB32);
    pic.fill(QColor(216, 233, 240));
    pic.setPixel(4, 3, qRgb(0, 0, 255));
    port.listVisible = true;
    port.list = {{"FIRST LINE", {}}, {"/ClipboardPicture/150/300/8", pic}, {"AFTER", {}}};
    // On a light background the colours are not inverted, so the blue pixel can be looked for as
    // it is.
    ResultSurfaces.LightBackground = 1;
    gui::DrawRecorder rec;
    // Attached to surface 4 in advance, because the call below moves there from surface 0.
    port.pictures[4]->AttachRecorder(&rec);
    // Emptied first, so that an image found afterwards must come from this run.
    gui::ClipboardClear();
    PrepareZoomView();
    // The picture line put the list's picture on the clipboard, its report
    // background not yet white: (216, 233, 240) with the blue pixel at (4, 3).
    ASSERT_TRUE(gui::ClipboardHasImage());
    const QImage clip = gui::ClipboardGetImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(clip.size(), QSize(10, 6));
    EXPECT_EQ(clip.pixel(0, 0), qRgb(216, 233, 240));
    EXPECT_EQ(clip.pixel(4, 3), qRgb(0, 0, 255));
    EXPECT_EQ(ResultSurfaces.ListOnSurface, 1);
    EXPECT_EQ(port.listHidden, 1);
    // The picture line is an instruction and is not written as text.
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"FIRST LINE", "AFTER"}));
    // The picture at left 150 / 15 = 10, top max(18, 300 / 15 = 20) = 20, its
    // report background turned white.
    const gui::Picture& s = *port.pictures[4];
    EXPECT_EQ(s.GetPixel(10, 20), gui::RGB(255, 255, 255));
    // The pixel (4, 3) of the picture, moved by its place (10, 20).
    EXPECT_EQ(s.GetPixel(14, 23), gui::RGB(0, 0, 255));
    // The next text starts below the picture (20 + 6).
    const auto texts = rec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // The picture ends at 20 + 6 = 26, and the text starts one pixel further down.
    EXPECT_EQ(texts[1].coords[1], 27);
    port.pictures[4]->AttachRecorder(nullptr);
}

}  // namespace
}  // namespace common
