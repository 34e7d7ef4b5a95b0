/*
 * Lays out the main window for a given screen size and checks where its surfaces, panels and lists
 * end up, then checks the popup menu and the start values. The layout takes its input from the
 * shared MainState and Language and writes the plan's size and clip outline back into MainState,
 * so both are reset before each test. The screen size and language must be set before
 * LayoutMainWindow is called.
 */
#include "virmon/startup/main_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/language_state.h"
#include "virmon/displacements/displacement_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/project/project_model.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {
namespace {

class MainLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainState = MainWindowState{};
        common::Language = common::LanguageState{};
    }
    // The size travels through MainState, not as an argument of LayoutMainWindow, so it stays in
    // force for a later direct call on another window.
    void Layout(int width, int height) {
        MainState.ScreenWidthPx = static_cast<int16_t>(width);
        MainState.ScreenHeightPx = static_cast<int16_t>(height);
        LayoutMainWindow(w);
    }
    ZovMain w;
};

TEST_F(MainLayoutTest, PlanSurfaceOfA1280By1024Screen) {
    Layout(1280, 1024);
    EXPECT_EQ(w.SCR.Left(), 43);
    EXPECT_EQ(w.SCR.Top(), 75);
    // The surface runs to the right screen edge, 1280 - 43 = 1237, and ends 23 pixels above the
    // bottom: 1024 - 75 - 926. The plan inside is 5 pixels smaller each way, 1232 x 921.
    EXPECT_EQ(w.SCR.Width(), 1237);
    EXPECT_EQ(w.SCR.Height(), 926);
    EXPECT_EQ(MainState.PlanWidth, 1232);
    EXPECT_EQ(MainState.PlanHeight, 921);
    EXPECT_FLOAT_EQ(MainState.PixelScale, 1.0f);
    // The window's own position counts 15 units to a pixel, so the surface's pixel offset is
    // converted before adding: 15 x 75 + 30 = 1155 units below the window's top.
    EXPECT_EQ(MainState.PlanScreenTop, std::lround(15 * 75 + w.Top() + 30));
    EXPECT_EQ(MainState.PlanScreenLeft, std::lround(15 * 43 + w.Left() + 30));
    // Point 3 is the corner opposite the origin; point 5 returns to the origin and closes the
    // outline.
    const PlanPoint corner = MainState.PlanClipOutline[3];
    EXPECT_EQ(corner.X, 1232);
    EXPECT_EQ(corner.Y, 921);
    EXPECT_EQ(MainState.PlanClipOutline[5].X, 0);
    EXPECT_EQ(MainState.PlanClipOutline[5].Y, 0);
    // The result surfaces lie on the plan surface, hidden.
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(w.EKR[i].Left(), 43) << i;
        EXPECT_EQ(w.EKR[i].Width(), 1237) << i;
        EXPECT_EQ(w.EKR[i].Height(), 926) << i;
        EXPECT_FALSE(w.EKR[i].Visible()) << i;
    }
    // Wide enough: panel 1 keeps its designed height.
    EXPECT_NE(w.Frame[1].Height(), 118);
}

TEST_F(MainLayoutTest, PanelsFollowEachOtherDownTheLeftEdge) {
    Layout(1280, 1024);
    EXPECT_EQ(w.Frame[1].Left(), w.Frame[0].Left());
    EXPECT_EQ(w.Frame[1].Top(), w.Frame[0].Height() + w.Frame[0].Top() + 3);
    EXPECT_EQ(w.Frame[10].Top(), w.Frame[1].Top());
    EXPECT_EQ(w.Frame[14].Top(), w.Frame[1].Height() + w.Frame[1].Top() + 4);
    EXPECT_TRUE(w.Frame[14].Visible());
    // The storey list reaches 55 pixels above the screen's bottom, button 15 under it.
    const double listBottomPx = w.Frame[14].Top() + (w.ListKAT.Top() + w.ListKAT.Height()) / 15;
    // The frame's top is in pixels but the list inside it is in units of 15 to a pixel, hence the
    // division above. The target is 1024 - 55 = 969, with one pixel allowed for rounding.
    EXPECT_NEAR(listBottomPx, 1024 - 55, 1);
    EXPECT_EQ(w.Command[15].Top(), w.ListKAT.Top() + w.ListKAT.Height());
    EXPECT_FALSE(w.Command[94].Enabled());
    EXPECT_FALSE(w.Command[5].Enabled());
    EXPECT_EQ(w.TopMenu.Left(), 146);
    EXPECT_EQ(w.TopMenu.Width(), 202);
}

TEST_F(MainLayoutTest, ANarrowScreenShortensTheBuildingPanel) {
    Layout(900, 700);
    EXPECT_EQ(w.Frame[1].Height(), 118);
    EXPECT_EQ(w.SCR.Width(), 900 - 43);
}

TEST_F(MainLayoutTest, TurkishTextsTakeTheTurkishCharacterSetEnglishOnesKeepTheirs) {
    Layout(1280, 1024);
    EXPECT_EQ(w.SCR.Font().charset, 162);
    EXPECT_EQ(w.EKR[4].Font().charset, 162);
    EXPECT_EQ(w.List1.Font().charset, 162);

    // A new window is needed because the first one's fonts have already been changed to 162; only
    // an untouched one can show that the English layout leaves the character set at 0.
    ZovMain english;
    common::Language.EnglishFlag = 1;
    LayoutMainWindow(english);
    EXPECT_EQ(english.SCR.Font().charset, 0);
    EXPECT_EQ(english.List1.Font().charset, 0);
}

TEST_F(MainLayoutTest, PopupMenuEntriesAndTheirCommands) {
    SetStartValues();
    common::Language.EnglishFlag = 1;
    BuildPlanPopupMenu(w);
    ASSERT_EQ(w.PopMenu1.ListCount(), 7);
    EXPECT_EQ(w.PopMenu1.Item(1), "Public Seismic Report");
    EXPECT_EQ(w.PopMenu1.Item(7), "Building Commentary");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(MainState.PopMenuCodes[k], k);
    // The last entry breaks the run of equal row and code, so a command must be looked up by its
    // code and not by its row.
    EXPECT_EQ(MainState.PopMenuCodes[7], 15);

    common::Language.EnglishFlag = 0;
    // Building again on the same menu must replace the entries, not append to them: the count
    // stays 7 instead of reaching 14.
    BuildPlanPopupMenu(w);
    ASSERT_EQ(w.PopMenu1.ListCount(), 7);
    EXPECT_EQ(w.PopMenu1.Item(1), "Genel Deprem Raporu");
}

TEST_F(MainLayoutTest, StartValuesBeforeAnyFileIsRead) {
    // Values other than the defaults are put in first, so the test proves that SetStartValues
    // overwrites them.
    Model.StoreyCount = 12;
    Model.CurrentStorey = 5;
    SetStartValues();
    EXPECT_EQ(Model.StoreyCount, 1);
    EXPECT_EQ(Model.CurrentStorey, 1);
    EXPECT_EQ(Model.BeamDivisor, 100);
    EXPECT_EQ(Model.DesignMethod, 1);
    EXPECT_FLOAT_EQ(Model.Setting2_7, 1.0f);
    // atan(1) / 45 is one degree in radians, so the angles are stored in radians: -114.3 degrees
    // is about -1.995.
    EXPECT_NEAR(Displacements.DisplacedViewAngles[1], -114.3 * std::atan(1.0) / 45, 1e-12);
    EXPECT_NEAR(Displacements.DisplacedViewAngles[3], -8.4 * std::atan(1.0) / 45, 1e-12);
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \xC7 escape.
    EXPECT_EQ(RebarOptions.DefaultMeshName, "\xC7" "ESAN");
    EXPECT_EQ(View3D.LightAngle, 60);
}

}  // namespace
}  // namespace virmon
