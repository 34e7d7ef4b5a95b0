/*
 * Drives the construction stages window for a deck slab through its global state and checks what
 * comes back: texts, geometry, the sliding strip and the window's lifetime. Screen width, language
 * and saved locks go into the globals first, then ShowLgpSlabStages or ShowSlabResults opens or
 * refreshes the single window that OpenStagesWindow returns. ToolWindows.Tool5 tracks it
 * alongside: 0 with no window, 1 loaded but hidden, 2 shown. Because window and globals outlive a
 * test, each test starts from a closed window and fresh state.
 */
#include "virmon/design/construction_stages_window.h"

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/snapshot.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/main_layout.h"
#include "virmon/startup/view_reset.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon::test {
namespace {

class StagesWindowTest : public ::testing::Test {
protected:
    // The window is closed before the globals go back to their defaults, so that none left open by
    // an earlier test faces a reset ToolWindows. It may also be called with nothing open.
    void SetUp() override {
        CloseStagesWindow();
        ToolWindows = ToolWindowState{};
        common::Language = common::LanguageState{};
        model::Settings = model::ViewerSettings{};
        model::Model = model::ProjectModel{};
        MainState = MainWindowState{};
        // Wide enough for a fixed strip, which starts to slide below 1201 pixels; tests that need
        // a narrow screen set their own width.
        MainState.ScreenWidthPx = 1280;
        MainState.PlanScreenTop = 900;
        model::Model.FloorCount = 3;
        model::Model.FloorTable[1].V13 = 650;  // a deck of light-gauge profiles
        model::Model.FloorTable[2].V13 = 12;   // solid, 12 cm
        model::Model.FloorTable[3].V13 = 905;
    }
    // Only the window and the language are put back here; the other globals keep the test's values
    // until the next SetUp.
    void TearDown() override {
        CloseStagesWindow();
        common::Language = common::LanguageState{};
    }
};

TEST_F(StagesWindowTest, TextsInBothLanguagesAndTheLayoutOfEachTab) {
    struct Case {
        int english;
        const char* labels[3];
        const char* tabs[3];
    };
    const Case cases[] = {
        {0, {"HNP montaj durumu", "HNP beton dökümü durumu", "HNP beton dökümü sonrası durumu"},
         {"1. Aşama", "2. Aşama", "3. Aşama"}},
        {1, {"HNP montage case", "HNP concrete casting case", "HNP live load case"}, {"1. Step", "2. Step", "3. Step"}},
    };
    for (const Case& c : cases) {
        CloseStagesWindow();
        common::Language.EnglishFlag = c.english;
        ShowLgpSlabStages(1);
        ConstructionStagesWindow* w = OpenStagesWindow();
        ASSERT_NE(w, nullptr);
        const gui::Label* labels[3] = {&w->Label1, &w->Label2, &w->Label3};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(labels[k]->Caption(), c.labels[k]) << c.english;
            EXPECT_EQ(w->SSTab1.TabCaption(k), c.tabs[k]) << c.english;
        }
        // The strip keeps its Turkish caption and runs the window's height.
        EXPECT_EQ(w->LeftForm1.Caption(), "HNP inşaat aşamaları hesabı");
        EXPECT_EQ(w->LeftForm1.Height(), w->ScaleHeight());
    }
    // The window still open is the one of the last case, so the geometry below and the picture are
    // those of the English texts.
    ConstructionStagesWindow& w = *OpenStagesWindow();
    EXPECT_EQ(w.Width(), 8460);
    EXPECT_EQ(w.SSTab1.Left(), 33);
    EXPECT_EQ(w.SSTab1.Width(), 526);
    // Each stage on its own tab, in twips of the tab control.
    EXPECT_EQ(w.List2.ContainerOf(), &w.SSTab1.Page(1));
    EXPECT_EQ(w.List3.ContainerOf(), &w.SSTab1.Page(2));
    EXPECT_EQ(w.Picture2.ContainerOf(), &w.SSTab1.Page(1));
    EXPECT_EQ(w.Label2.Width(), 5340);
    EXPECT_EQ(w.Picture1.Top(), 2790);
    EXPECT_EQ(w.List1.Top(), 645);
    EXPECT_EQ(w.Label1.ForeColor(), 0x00000080u);
    EXPECT_TRUE(w.Label1.FontBold());
    EXPECT_EQ(w.List1.FontName(), "Courier Zov");
    EXPECT_EQ(w.Picture2.FontName(), "Arial");
    w.List1.AddItem("Mmontaj = 0.42 tm   Wx = 61.3 cm3");
    w.SSTab1.SetTab(0);
    // Only the writing of the picture is asserted; its content is not compared with anything.
    ASSERT_TRUE(gui::WriteSnapshot(&w, std::string(ZOV_BINARY_DIR) + "/tool5.png"));
}

TEST_F(StagesWindowTest, PlacedAtTheRightEdgeWithTheStripOptionsOfTheScreen) {
    struct Case {
        int screen;
        int locks;
        bool slides, locked;
    };
    const Case cases[] = {
        {1280, 0, false, false},
        {1200, 0, true, false},   // narrower than 1201 pixels: the strip slides
        {1024, 16, true, true},   // the saved lock pins it
        {1600, 16 + 4, false, true},
    };
    for (const Case& c : cases) {
        CloseStagesWindow();
        MainState.ScreenWidthPx = static_cast<std::int16_t>(c.screen);
        // Width and locks must be in place before the window is shown, since showing it sets both
        // strip options. Bit 16 is the lock of this strip: 16 + 4 locks it as 16 does, and it is
        // taken even where the strip does not slide.
        model::Settings.LftFrmLock = c.locks;
        ShowLgpSlabStages(1);
        ConstructionStagesWindow& w = *OpenStagesWindow();
        EXPECT_EQ(ToolWindows.Tool5, 2);
        // The window's right edge meets the screen's, at 15 twips a pixel: 1280 x 15 - 8460 =
        // 10740, and 1024 x 15 - 8460 = 6900.
        EXPECT_EQ(w.Left(), c.screen * 15 - 8460) << c.screen;
        EXPECT_EQ(w.Top(), 900);
        EXPECT_EQ(w.LeftForm1.RightMoveOps(), c.slides) << c.screen;
        EXPECT_EQ(ToolWindows.Tool5RightMove, c.slides);
        EXPECT_EQ(w.LeftForm1.MoveLockOps(), c.locked) << c.screen;
    }
    // The window still open from a narrow screen, shown again on a wide one:
    // its strip no longer slides.
    CloseStagesWindow();
    // The last case left 20 in the locks; they are cleared so that only the width differs between
    // the two showings.
    model::Settings.LftFrmLock = 0;
    MainState.ScreenWidthPx = 1024;
    ShowLgpSlabStages(1);
    ASSERT_TRUE(OpenStagesWindow()->LeftForm1.RightMoveOps());
    MainState.ScreenWidthPx = 1600;
    ShowLgpSlabStages(1);
    EXPECT_FALSE(OpenStagesWindow()->LeftForm1.RightMoveOps());
    EXPECT_FALSE(ToolWindows.Tool5RightMove);
}

TEST_F(StagesWindowTest, UnloadKeepsTheStripLockOnlyWhenTheStripSlides) {
    struct Case {
        bool slides, locked;
        int before, after;
    };
    // Bit 16 alone changes, and the other locks survive: 4 with a locked strip gives 4 + 16 = 20,
    // and 18 with an unlocked one gives 2. In the last case 16 stays although the strip is
    // unlocked, because it does not slide.
    const Case cases[] = {
        {true, true, 4, 20},
        {true, false, 16 + 2, 2},
        {false, true, 2, 2},     // a strip that does not slide leaves the locks
        {false, false, 16, 16},
    };
    for (const Case& c : cases) {
        ShowLgpSlabStages(1);
        ConstructionStagesWindow& w = *OpenStagesWindow();
        // Set after the showing, which would overwrite both options from the screen width and the
        // saved locks.
        w.LeftForm1.SetRightMoveOps(c.slides);
        w.LeftForm1.SetMoveLockOps(c.locked);
        model::Settings.LftFrmLock = c.before;
        UnloadToolWindow(ToolWindowId::Tool5);
        EXPECT_EQ(ToolWindows.Tool5, 0);
        EXPECT_EQ(OpenStagesWindow(), nullptr);
        EXPECT_EQ(model::Settings.LftFrmLock, c.after) << c.slides << c.locked << c.before;
    }
}

// The calls build on each other: slabs 3 and 2 are tried while the window is shown, so an
// unchanged 2 in Tool5 proves that they left it alone.
TEST_F(StagesWindowTest, TheSlabSheetShowsItForADeckAndHidesItForOtherSlabs) {
    ShowSlabResults(1, 0);
    ASSERT_NE(OpenStagesWindow(), nullptr);
    EXPECT_EQ(ToolWindows.Tool5, 2);
    EXPECT_TRUE(OpenStagesWindow()->Visible());
    // Code 905 leaves the picture and the window as they are.
    ShowSlabResults(3, 0);
    EXPECT_EQ(ToolWindows.Tool5, 2);
    // The sheet-only mode never touches it.
    ShowSlabResults(2, 1);
    EXPECT_EQ(ToolWindows.Tool5, 2);
    // A solid slab's sheet hides it and keeps it loaded.
    ShowSlabResults(2, 0);
    EXPECT_EQ(ToolWindows.Tool5, 1);
    ASSERT_NE(OpenStagesWindow(), nullptr);
    EXPECT_FALSE(OpenStagesWindow()->Visible());
    // A narrow screen has no second picture.
    CloseStagesWindow();
    MainState.ScreenWidthPx = 790;
    ShowSlabResults(1, 0);
    EXPECT_EQ(OpenStagesWindow(), nullptr);
}

TEST_F(StagesWindowTest, BackToThePlanUnloadsASlidingWindowAndHidesAFixedOne) {
    struct Case {
        int screen;
        bool unloaded;
    };
    // 1024 lies below the 1201 pixel limit and gives a sliding strip, 1280 a fixed one.
    const Case cases[] = {{1024, true}, {1280, false}};
    for (const Case& c : cases) {
        MainState.ScreenWidthPx = static_cast<std::int16_t>(c.screen);
        MainState.ScreenHeightPx = 1024;
        ZovMain main;
        LayoutMainWindow(main);
        ShowLgpSlabStages(1);
        CloseToolViews(1);
        EXPECT_EQ(ToolWindows.Tool5, c.unloaded ? 0 : 1) << c.screen;
        EXPECT_EQ(OpenStagesWindow() == nullptr, c.unloaded) << c.screen;
        if (!c.unloaded) {
            EXPECT_FALSE(OpenStagesWindow()->Visible());
        }
        // A fixed window is only hidden by CloseToolViews and would otherwise stay loaded beyond
        // its case.
        CloseStagesWindow();
    }
}

}  // namespace
}  // namespace virmon::test
