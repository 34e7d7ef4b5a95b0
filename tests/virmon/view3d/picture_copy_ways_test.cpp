// The three ways a picture of the 3D view copies the view's drawing, tried
// in turn: the view's frame buffer (taken only when it shows something), a
// bitmap of the viewport's pixels beside the project (removed once read)
// and the screen itself (neither checked for content). A view that shows
// nothing still gives its desktop picture: only the first way asks for
// content.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/viewer_settings.h"
#include "platform/gl/host_view.h"
#include "platform/gui/wallpaper.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/picture_output.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/view_driver.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

void Pump(int ms = 60) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// One storey; with `columns`, four columns on X axes 0 and 6, Y axes 0 and
// 5; without, nothing at all to draw.
void Building(bool columns) {
    model::ResetProjectModel();
    Model.StoreyCount = 1;
    Model.ColumnDivisor = Model.BeamDivisor = Model.SlabDivisor = 100;
    Model.StoreyTable[1].Level = 3;
    ViewMembers = ViewMemberTables{};
    ViewMembers.StoreyLevels[1] = 3;
    Model.CurrentStorey = 1;
    if (!columns) return;
    for (int i = 0; i < 2; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = 6.0f * i;
    for (int j = 0; j < 2; ++j) common::Axes.YAxisTable[j + 1].Coefficient2 = 5.0f * j;
    int node = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            ++node;
            Model.NodeTable[node].XAxisId = 1001 + i;
            Model.NodeTable[node].YAxisId = 2001 + j;
            model::ColumnEntry& c = Model.ColumnTable[node];
            c.Number = 100 + node;
            c.SizeX = c.SizeY = 50;
        }
    Model.ColumnCount = Model.ColumnTotal = node;
}

class PictureCopyWays : public ::testing::Test {
protected:
    void Open(bool columns) {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        Building(columns);
        Scene = Scene3DState{};
        View3D = View3DState{};
        ResultSheetCalls = ResultSheetCallState{};
        PictureOutput = PictureOutputState{};
        MainState.ScreenWidthPx = 1024;
        MainState.ScreenHeightPx = 768;
        MainState.PlanScreenTop = 600;
        LoadGlColours();
        View3D.InsufficientMode = false;
        View3D.SizeWidth = 640 * 15;
        View3D.SizeHeight = 480 * 15;
        model::Paths.ProjectBasePath = folder.File("DEMO");
        model::Paths.DataFolder = folder.Path();
        model::Paths.ProgramFolder = folder.Path();
        Command8Press();
        ASSERT_NE(View3DWindow(), nullptr);
        host = View3DWindow()->glxCtl1;
        for (int i = 0; i < 50 && !(Driver() && Driver()->ListCount() > 1); ++i) Pump(20);
        ASSERT_TRUE(Driver());
        host->RequestRedraw();
        Pump(150);
    }
    void TearDown() override {
        gui::SetDesktopPictureCall(nullptr);
        CloseView3D();
    }
    CXXX* Driver() const { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }

    testing_support::TempFolder folder;
    gl::HostView* host = nullptr;
};

// The output picture of the building with the first ways failing: each
// way is tried after the one before it failed, and the picture comes from
// the first that copied (all three failed: no picture).
TEST_F(PictureCopyWays, EachWayIsTriedWhenTheOneBeforeFailed) {
    Open(true);
    struct Case {
        int failing;
        std::vector<std::int32_t> tried;
        int used;
        bool written;
    };
    const Case cases[] = {
        {0, {1}, 1, true},
        {1, {1, 2}, 2, true},
        {2, {1, 2, 3}, 3, true},
        {3, {1, 2, 3}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        std::remove(folder.File("DEMO.SGL").c_str());
        PictureOutput.FailingCopyWays = c.failing;
        EXPECT_EQ(Capture3DView(0), c.written);
        EXPECT_EQ(PictureOutput.CopyWaysTried, c.tried);
        EXPECT_EQ(PictureOutput.CopyWay, c.used);
        EXPECT_EQ(folder.Exists("DEMO.SGL"), c.written);
        // The second way's bitmap is removed once read.
        EXPECT_FALSE(folder.Exists("DEMO.BMP"));
    }
}

// A view with nothing in it shows only its background (the picture's black
// ground grid blends into it adding nothing): the frame buffer's
// copy has no point that differs, so it counts as failed and the bitmap of
// the viewport is taken as it is. The desktop picture (no crop) is that
// plain background with its top line and name: written and handed to the
// desktop. The output picture's crop finds no content: nothing written.
// The automatic picture with every way failing leaves "ImageFoto" at -1.
TEST_F(PictureCopyWays, AViewWithNoContentStillGivesItsDesktopPicture) {
    Open(false);
    // The capture's black ground grid adds nothing to the background.
    Scene.GlColourTable[GlGrid] = GlColour{0, 0, 0};
    host->RequestRedraw();
    Pump(100);
    const QImage frame = host->HostImage().convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) differing += frame.pixel(x, y) != frame.pixel(0, 0);
    ASSERT_EQ(differing, 0) << "the view shows something";

    int calls = 0;
    gui::SetDesktopPictureCall([&calls](const std::string&) {
        ++calls;
        return true;
    });
    EXPECT_TRUE(Capture3DView(2));
    EXPECT_EQ(PictureOutput.CopyWaysTried, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(PictureOutput.CopyWay, 2);
    EXPECT_EQ(calls, 1);
    const QImage picture(QString::fromStdString(folder.File("desktop.bmp")));
    ASSERT_FALSE(picture.isNull());
    // The view's background (0.8, 0.95, 1) = (204, 242, 255) in the far corner.
    const QColor corner = picture.pixelColor(picture.width() - 3, picture.height() - 3);
    EXPECT_EQ(corner.red(), 204);
    EXPECT_EQ(corner.green(), 242);
    EXPECT_EQ(corner.blue(), 255);
    EXPECT_FALSE(folder.Exists("DEMO.BMP"));

    EXPECT_FALSE(Capture3DView(0));
    EXPECT_EQ(PictureOutput.CopyWay, 2);
    EXPECT_FALSE(folder.Exists("DEMO.SGL"));

    rt::SaveSetting(model::SettingsApp, "VIRMON", "ImageFoto", "1");
    PictureOutput.FailingCopyWays = 3;
    EXPECT_FALSE(Capture3DView(10));
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "ImageFoto", ""), "-1");
}

}  // namespace
