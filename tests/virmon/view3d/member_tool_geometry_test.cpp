// The member tool window's size and place: the restore of the caption
// strip's maximise button, the strip's auto-hide rule after a resize, and
// what the window leaves behind when it closes.

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

class MemberToolGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        MemberTool = MemberToolState{};
        FeaViewCalls = FeaViewCallState{};
        ToolWindows = ToolWindowState{};
        MainState = MainWindowState{};
        ASSERT_DOUBLE_EQ(gui::TwipsPerPixelX(), 15);
    }
    void TearDown() override {
        tool1& w = MemberToolWindow();
        if (w.Loaded()) w.Unload();
        MainState = MainWindowState{};
    }
    static void Screen(int w, int h) {
        MainState.ScreenWidthPx = static_cast<std::int16_t>(w);
        MainState.ScreenHeightPx = static_cast<std::int16_t>(h);
    }
    testing_support::TempFolder folder;
};

TEST_F(MemberToolGeometry, TheColumnRestoreStandsAboveTheScreensFootInWholeTwips) {
    ZovMain main;
    MemberTool.SelectedKind = 3;
    MemberTool.SelectedRow = 2;
    tool1& w = MemberToolWindow();
    struct Case {
        int sw, sh;
        double left, top, width, height;  // twips, from the main window's corner
    };
    const Case cases[] = {
        // 981..1200 wide: 384 x 440 pixels, left 1100 - 384 = 716 px, top
        // 800 - 438 = 362 px (5430 twips).
        {1100, 800, 716 * 15, 362 * 15, 384 * 15, 440 * 15},
        // Wider: 0.5 x 1922 - 200 = 761 px (below (1400 - 360) / 1.15 = 904),
        // 11415 twips; height 1.15 x 11415 = 13127.25 -> 13127 twips (not
        // 1.15 x 761 = 875 px = 13125); top 1400 x 15 - 13127 = 7873.
        {1922, 1400, (1922 - 761) * 15, 7873, 761 * 15, 13127},
    };
    for (const Case& c : cases) {
        const ToolWindowPlace p = ColumnViewPlace(c.sw, c.sh, 15, 1000, 2000);
        EXPECT_DOUBLE_EQ(p.Left, 1000 + c.left) << c.sw;
        EXPECT_DOUBLE_EQ(p.Top, 2000 + c.top) << c.sw;
        EXPECT_DOUBLE_EQ(p.Width, c.width) << c.sw;
        EXPECT_DOUBLE_EQ(p.Height, c.height) << c.sw;
        // The window takes that place (to the platform's whole pixels).
        Screen(c.sw, c.sh);
        w.MaxBut(0);
        EXPECT_EQ(MemberTool.ToolWindowState, 1) << c.sw;
        EXPECT_NEAR(w.Left() - main.Left(), c.left, 7.5) << c.sw;
        EXPECT_NEAR(w.Top() - main.Top(), c.top, 7.5) << c.sw;
        EXPECT_NEAR(w.Width(), c.width, 7.5) << c.sw;
        EXPECT_NEAR(w.Height(), c.height, 7.5) << c.sw;
    }
}

TEST_F(MemberToolGeometry, ThePanelRestoreMakesRoomForTheLoadCaseStripOfTheFiniteElementResults) {
    ZovMain main;
    main.EKR[0].Move(300, 0, 400, 300);
    main.ResPrn1.Move(10, 0, 200, 30);
    Screen(1600, 1000);
    MemberTool.SelectedKind = 2;
    MemberTool.SelectedRow = 4;
    Model.BeamTable[4].Number = 104;
    Model.BeamTable[4].V15 = 1;  // a shear-wall panel
    tool1& w = MemberToolWindow();
    struct Case {
        float fea;
        double width;  // pixels
    };
    // Without the finite-element results 1600 - 1024 = 576; with them the
    // strip ends at 10 + 200 + 300, so 1600 - (510 + 10) = 1080.
    for (const Case c : {Case{0, 576}, Case{1, 1080}}) {
        model::ResultFiles.FeaResultsFlag = c.fea;
        w.MaxBut(0);
        EXPECT_NEAR(w.Width(), c.width * 15, 0.5) << c.fea;
        EXPECT_NEAR(w.Height(), 440 * 15, 0.5) << c.fea;
        EXPECT_NEAR(w.Left() - main.Left(), (1600 - c.width) * 15, 0.5) << c.fea;
    }
    // Narrower than 981 pixels: the restore does nothing.
    Screen(980, 700);
    const double before = w.Width();
    w.MaxBut(0);
    EXPECT_EQ(w.Width(), before);
}

TEST_F(MemberToolGeometry, TheStripSlidesRightOnlyWhenTheWindowWouldCoverThePictures) {
    ZovMain main;
    main.EKR[0].Move(300, 0, 400, 300);
    main.ResPrn1.Move(10, 0, 200, 30);  // the strip's end + 9: 519 px
    Model.BeamTable[4].Number = 104;
    Model.BeamTable[4].V15 = 1;
    Model.BeamTable[5].Number = 105;
    tool1& w = MemberToolWindow();
    w.Show();
    struct Case {
        int kind, row;
        float fea;
        int screen;
        double left;  // twips
        int width;    // pixels
        bool slides;
    };
    const Case cases[] = {
        {3, 2, 0, 1600, 3000, 600, true},   // 600 + 1070 reaches 1600
        {3, 2, 0, 1600, 3000, 500, false},  // 1570 stays below
        {3, 2, 0, 1600, 60, 600, false},    // at the screen's left edge
        {2, 5, 1, 1600, 3000, 600, true},   // a beam of the finite-element results
        {2, 5, 1, 1600, 3000, 500, false},
        {2, 5, 1, 1700, 3000, 700, false},  // screens wider than 1690
        {2, 5, 0, 1700, 3000, 700, true},   // 1770 reaches 1700
        {2, 4, 0, 1600, 3000, 1100, true},  // a panel: 1100 + 519 reaches 1600
        {2, 4, 0, 1600, 3000, 1000, false},
    };
    int height = 400;  // a new size each time, so that every move resizes
    for (const Case& c : cases) {
        Screen(c.screen, 1000);
        MemberTool.SelectedKind = c.kind;
        MemberTool.SelectedRow = c.row;
        model::ResultFiles.FeaResultsFlag = c.fea;
        w.LeftForm1.SetRightMoveOps(!c.slides);
        w.Move(c.left, 1500, c.width * 15.0, ++height * 15.0);
        gui::DoEvents();
        EXPECT_EQ(w.LeftForm1.RightMoveOps(), c.slides) << c.kind << " " << c.row << " " << c.width;
        w.LeftForm1.SetRightMoveOps(false);
    }
}

TEST_F(MemberToolGeometry, ClosingClearsTheSwitchesAndKeepsTheStripLockOfTheMemberKind) {
    Screen(1600, 1000);
    tool1& w = MemberToolWindow();
    struct Case {
        int kind;
        bool slides, locked;
        std::int32_t before, after;
    };
    const Case cases[] = {
        {2, true, true, 1, 1 | 4},   // bit 2 ^ 2 set
        {3, true, false, 8 | 2, 2},  // bit 2 ^ 3 cleared
        {3, false, true, 2, 2},      // a strip that does not slide keeps the word
    };
    for (const Case& c : cases) {
        MemberTool.SelectedKind = c.kind;
        w.Show();
        ShowToolWindow(ToolWindowId::Tool1);
        ToolWindows.Tool1Mode = 3;
        model::Settings.LftFrmLock = c.before;
        w.LeftForm1.SetRightMoveOps(c.slides);
        w.LeftForm1.SetMoveLockOps(c.locked);
        w.Unload();
        EXPECT_EQ(model::Settings.LftFrmLock, c.after) << c.kind;
        EXPECT_EQ(ToolWindows.Tool1, 0);
        EXPECT_EQ(ToolWindows.Tool1Mode, 0);
    }
}

TEST_F(MemberToolGeometry, TheStripsMaximiseButtonTogglesFullScreen) {
    ZovMain main;
    Screen(1600, 1000);
    MemberTool.SelectedKind = 3;
    tool1& w = MemberToolWindow();
    w.Show();
    ASSERT_TRUE(w.LeftForm1.ButtonMax());
    const QRect m = w.LeftForm1.ButtonRect(common::LeftForm::MaxBtn);
    w.LeftForm1.MouseDownAt(1, 0, m.center().x(), m.center().y());
    w.LeftForm1.MouseUpAt(1, 0, m.center().x(), m.center().y());
    // Case 1: the whole screen at the main window's corner.
    EXPECT_EQ(MemberTool.ToolWindowState, 0);
    EXPECT_NEAR(w.Width(), 1600 * 15, 0.5);
    EXPECT_NEAR(w.Left(), main.Left(), 0.5);
}

}  // namespace
