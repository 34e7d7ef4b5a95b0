// The restore of the member tool window for an ordinary beam (not a
// shear-wall panel): its width and height in pixels by the screen's size
// and whether the finite-element results are shown, at the screen's right
// beside the main window.

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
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

class MemberToolBeamRestore : public ::testing::Test {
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
    testing_support::TempFolder folder;
};

TEST_F(MemberToolBeamRestore, TheWidthFollowsTheScreenAndTheFiniteElementResults) {
    ZovMain main;
    MemberTool.SelectedKind = 2;
    MemberTool.SelectedRow = 5;
    Model.BeamTable[5].Number = 105;  // no panel flag: an ordinary beam
    MemberTool.ToolWindowTop = 1200;
    tool1& w = MemberToolWindow();
    struct Case {
        int sw, sh;
        float fea;
        int width, height;  // pixels
    };
    const Case cases[] = {
        // 0.4 x 1920 - 100 = 668, height min(1.15 x 668 = 768, 470) = 470;
        // 668 + 1100 = 1768 < 1920, so 1920 - 1120 = 800; + 30 = 830.
        {1920, 1080, 0, 830, 470},
        // 0.4 x 2400 - 100 = 860; 1960 < 2400: 2400 - 1120 = 1280; 1310.
        {2400, 1200, 0, 1310, 470},
        // 1400..1599: 500 x 470; 1600 is not below 1500, 1500 - 730 = 770
        // exceeds 400: 770; 800.
        {1500, 900, 0, 800, 470},
        // Below 1400: 384 x 435, raised to 400; 1500 >= 1280, 1280 - 730 =
        // 550; 580.
        {1280, 1024, 0, 580, 435},
        // 1024 - 730 = 294 is not above 400: 400 stays; 430. A screen 768
        // high (at most 769) takes 388.
        {1024, 768, 0, 430, 388},
        // With the results: 1920 - 800 = 1120 (1120 + 770 = 1890 does not
        // reach 1920); 1150.
        {1920, 1080, 1, 1150, 470},
        // 1100 - 800 = 300, raised to 400 (not above 900); 430; 700 high:
        // 388.
        {1100, 700, 1, 430, 388},
    };
    for (const Case& c : cases) {
        MainState.ScreenWidthPx = static_cast<std::int16_t>(c.sw);
        MainState.ScreenHeightPx = static_cast<std::int16_t>(c.sh);
        model::ResultFiles.FeaResultsFlag = c.fea;
        w.MaxBut(0);
        const std::string at = std::to_string(c.sw) + " x " + std::to_string(c.sh) + " fea " + std::to_string(c.fea);
        EXPECT_EQ(MemberTool.ToolWindowState, 1) << at;
        EXPECT_NEAR(w.Width(), c.width * 15.0, 0.5) << at;
        EXPECT_NEAR(w.Height(), c.height * 15.0, 0.5) << at;
        // At the screen's right: 1920 - 830 = 1090 pixels past main's left.
        EXPECT_NEAR(w.Left() - main.Left(), (c.sw - c.width) * 15.0, 0.5) << at;
        EXPECT_NEAR(w.Top(), 1200, 0.5) << at;
    }
}

}  // namespace
