// The frame drawing as a mode of the main window: the moment-diagram
// command arms the axis pick over the plan and shows the frame panel, an
// opened frame swaps the panels, and the frame labels are written only
// inside the picture.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/commands/run_command.h"
#include "virmon/displacements/frame_window.h"
#include "common/ui/result_surface.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/startup/viewer_startup.h"
#include "support/environment.h"

namespace virmon {
namespace {

// Runs the frame drawing against a real ZovMain window while the plan and the result picture are
// plain in-memory pictures of 800 x 600. Nearly all the state involved is global, so SetUp puts it
// back to defaults before the window is built, and each test then drives commands or free
// functions and reads the globals and panels afterwards.
class FrameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window exists, so settings looked up through this variable land in the
        // temporary folder.
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        SheetMouse = SheetMouseState{};
        PlanView = PlanViewState{};
        FrameWindow = FrameWindowState{};
        CombinationPicker = CombinationPickerState{};
        FrameDrawing = FrameDrawingState{};
        Sheets = SheetState{};
        // With the English flag at 0 the status bar speaks Turkish, which the axis pick test
        // compares literally.
        common::Language.EnglishFlag = 0;
        model::ResetProjectModel();
        model::Paths = model::ProjectPaths{};
        model::Paths.ProgramFolder = dir.File("program");
        model::Paths.ProjectBasePath = dir.File("DEMO");
        w = std::make_unique<ZovMain>();
        // SheetHost keeps plain pointers to pictures owned by the fixture; TearDown must clear
        // them before the fixture is destroyed, or they would dangle into the next test.
        SheetHost.PlanPicture = &plan;
        SheetHost.ResultPictures[0] = &frame;
    }
    void TearDown() override {
        // The window goes first, while the pictures and the host's pointers to them are still
        // valid.
        w.reset();
        CloseViewerRun();
        SheetHost = SheetHostState{};
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
    gui::Picture plan{800, 600};
    gui::Picture frame{800, 600};
};

TEST_F(FrameWindowTest, TheMomentDiagramCommandArmsTheAxisPickAndShowsTheFramePanel) {
    // A combination other than 1, so that the check below proves the command sets it back to 1.
    MainState.CombinationCode = 9;
    // An unusual position for panel 0: panel 8 must take over exactly this 5, 80 when it appears.
    w->Frame[0].Move(5, 80);
    w->Frame[8].SetVisible(false);
    w->Command[12].SetEnabled(true);
    w->Command[12].RaiseClick();
    EXPECT_EQ(MainState.CombinationCode, 1);
    EXPECT_EQ(CombinationPicker.LastBasicCombination, 1);
    EXPECT_EQ(PlanView.PlanPickMode, 3);
    EXPECT_EQ(FrameWindow.AxisPick, 1);
    EXPECT_EQ(FrameWindow.FrameMode, 1);
    EXPECT_EQ(MainState.FrameDrawingOn, 0);
    // The drawing area stays hidden while an axis is being picked; opening a frame brings it back.
    EXPECT_FALSE(w->EKR[0].Visible());
    EXPECT_TRUE(w->Frame[8].Visible());
    EXPECT_EQ(w->Frame[8].Left(), 5);
    EXPECT_EQ(w->Frame[8].Top(), 80);
    EXPECT_FALSE(w->Command[75].Enabled());  // pushover only in performance mode
    EXPECT_EQ(w->StatusBar1.Panels(6).Text(), "Aks secin");
}

TEST_F(FrameWindowTest, AnOpenedFrameSwapsThePanelsAndTheWheelActsOnIt) {
    ShowFrameDrawing();
    w->Frame[0].Move(5, 80);
    // Both arguments are variables because the call may change them: the direction 7 comes back as
    // 2.
    std::int32_t direction = 7, axis = 1;  // no such axis: a frame of the title only
    ShowFrameWindow(direction, axis, 0);
    EXPECT_EQ(direction, 2);
    EXPECT_TRUE(w->EKR[0].Visible());
    EXPECT_FALSE(w->Frame[8].Visible());
    EXPECT_TRUE(w->Frame[9].Visible());
    EXPECT_EQ(w->Frame[9].Left(), 5);
    EXPECT_EQ(MainState.ActiveSurface, 2);
    EXPECT_EQ(SheetMouse.FrameDiagramShown, 1);
    EXPECT_EQ(MainState.FrameDrawingOn, 1);
    EXPECT_EQ(SheetHost.ResultPictureIndex, 0);
    // No axis matched, so no beams were collected, yet the panels and flags have still switched
    // over.
    EXPECT_TRUE(FrameDrawing.Beams.empty());
}

TEST_F(FrameWindowTest, LabelsAreWrittenOnlyInsideThePicture) {
    gui::Picture& p = *SheetHost.ResultPictures[0];
    SheetHost.ResultPictureIndex = 0;
    p.SetBackColor(gui::RGB(0, 0, 0));
    const int H = p.PixelHeight();
    Sheets.DiagramLabelCount = 0;
    // Ten characters, long enough to reach into the picture although the text starts 49 pixels
    // left of it; one pixel further left the label is dropped whole.
    AddDiagramLabel("AAAAAAAAAA", -49, 40, 14, 12);   // drawn
    AddDiagramLabel("BBBBBBBBBB", -50, 80, 14, 12);   // not
    AddDiagramLabel("CCC", 200, 0, 14, 12);    // not: above the picture
    AddDiagramLabel("DDD", 300, H - 1, 14, 12);  // drawn
    DrawFrameTexts();
    // Counts pixels of exactly colour 14 in a half-open rectangle. The top, bottom and left are
    // clamped to the picture, but x2 is not, so callers keep it within the width.
    auto inked = [&](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = std::max(0, y1); y < std::min(H, y2); ++y)
            for (int x = std::max(0, x1); x < x2; ++x)
                if (p.GetPixel(x, y) == gui::QBColor(14)) ++n;
        return n;
    };
    // The text stands above its label's Y: for Y = 40 the ink is sought in rows 28 to 40.
    EXPECT_GT(inked(0, 28, 10, 41), 0);
    EXPECT_EQ(inked(0, 68, 10, 81), 0);
    EXPECT_EQ(inked(195, 0, 230, 20), 0);
    EXPECT_GT(inked(300, H - 14, 320, H), 0);
}

TEST_F(FrameWindowTest, TheZoomViewTakesTheFrameAndAcceptsAPressAtOnce) {
    gui::Picture& p = *SheetHost.ResultPictures[0];
    p.SetBackColor(gui::RGB(0, 0, 0));
    // Green over a black background, so a green pixel in the overview can only have come from this
    // picture.
    p.FillRect({0, 0, p.PixelWidth(), p.PixelHeight()}, gui::Brush::MakeSolid(gui::RGB(0, 200, 0)));
    // Zoom off and a different mode must both end in mode 1, the state that takes a press.
    for (double mode : {0.0, 2.0}) {
        ZoomWindow.ZoomMode = mode;
        // A leftover offset, which the call has to clear.
        common::ResultSurfaces.OverviewOffsetX = 33;
        SetFrameZoomView(12.5);
        EXPECT_EQ(ZoomWindow.ZoomMode, 1);
        EXPECT_EQ(common::ResultSurfaces.OverviewScale, 12.5);
        EXPECT_EQ(common::ResultSurfaces.OverviewOffsetX, 0);
        EXPECT_EQ(common::ResultSurfaces.OverviewOffsetY, 0);
    }
    // The overview shows the frame picture.
    const gui::Picture& overview = ZoomOverviewWindow().SCR.Surface();
    EXPECT_EQ(overview.GetPixel(overview.PixelWidth() / 2, overview.PixelHeight() / 2), gui::RGB(0, 200, 0));
}

}  // namespace
}  // namespace virmon
