/*
 * Builds the real main window and checks what it shares with the rest of the viewer: the plan
 * surface lent to SheetHost, the options callback, the storey list, the load started by Show, and
 * the 3D view. Much of this passes through global state such as MainState, Model and PlanView, so
 * the fixture resets it before each of its tests. Tests that need a load save their settings and
 * set Startup.ExeFolder before calling Show, because the load reads them.
 */
#include "virmon/mainwindow/zov_main.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/controls/left_form.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_services.h"
#include "virmon/startup/main_layout.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/view3d_services.h"
#include "platform/rt/settings.h"
#include "common/helpers/language_state.h"
#include "model/settings/viewer_settings.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

// Keeps the settings and the program folder of a test inside one temporary folder. The folder is a
// member, so it still exists while TearDown runs CloseViewerRun and is removed only afterwards.
class ZovMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        // These globals outlive a test, so without the resets a storey, screen size or draw count
        // of an earlier test would show up in the next one.
        Startup = StartupState{};
        MainState = MainWindowState{};
        PlanView = PlanViewState{};
        ResetProjectModel();
    }
    void TearDown() override { CloseViewerRun(); }
    testing_support::TempFolder dir;
};

TEST_F(ZovMainTest, TheMainWindowIsKnownWhileItExistsAndLendsItsPlanSurface) {
    auto w = std::make_unique<ZovMain>();
    EXPECT_EQ(MainWindow(), w.get());
    MainState.ScreenWidthPx = 1024;
    MainState.ScreenHeightPx = 768;
    LayoutMainWindow(*w);
    EXPECT_EQ(SheetHost.PlanPicture, &w->SCR.Surface());
    // The draw area is the screen width less 43 and 5 pixels: 1024 - 48 = 976.
    EXPECT_EQ(SheetHost.DrawAreaWidth, 1024 - 43 - 5);
    w.reset();
    EXPECT_EQ(MainWindow(), nullptr);
    // SheetHost holds a plain pointer into the window, so it has to be cleared when the window
    // goes; otherwise later drawing would use a destroyed surface.
    EXPECT_EQ(SheetHost.PlanPicture, nullptr);
}

TEST_F(ZovMainTest, PlanColoursOfTheOptionsRedrawOnlyAProjectsPlan) {
    ZovMain w;
    ASSERT_TRUE(OptionsCallbacks.ApplyPlanColours);
    // The last argument says whether a project is there to draw. With false the colours are still
    // taken over, but the draw count stays 0.
    OptionsCallbacks.ApplyPlanColours(gui::RGB(255, 255, 255), gui::RGB(0, 0, 255), false);
    EXPECT_EQ(w.SCR.BackColor(), gui::RGB(255, 255, 255));
    EXPECT_EQ(w.SCR.ForeColor(), gui::RGB(0, 0, 255));
    EXPECT_EQ(PlanView.DrawCount, 0);
    OptionsCallbacks.ApplyPlanColours(gui::RGB(255, 255, 255), gui::RGB(0, 0, 255), true);
    EXPECT_EQ(PlanView.DrawCount, 0);  // nothing changed
    // Only the back colour differs from the call before, and that is enough for one redraw.
    OptionsCallbacks.ApplyPlanColours(gui::RGB(0, 0, 0), gui::RGB(0, 0, 255), true);
    EXPECT_EQ(PlanView.DrawCount, 1);
    // The pixel in the middle of the image shows that the redraw really filled the plan with the
    // new back colour, not just that it was counted.
    EXPECT_EQ(w.SCR.Image().pixel(w.SCR.Image().width() / 2, w.SCR.Image().height() / 2), qRgb(0, 0, 0));
}

TEST_F(ZovMainTest, ChoosingAnEntryOfTheStoreyListDrawsThatPlan) {
    ZovMain w;
    Model.StoreyCount = 2;
    for (const char* entry : {"\xC1\xC1", "1", "2"}) w.ListKAT.AddItem(entry);
    // The list index and the storey number agree for the numbered entries: index 2 is storey 2.
    // Index 0 is the foundation entry, which gives storey -1 and sets FoundationViewByte.
    w.ListKAT.SetListIndex(2);
    w.ListKAT.RaiseClick();
    EXPECT_EQ(Model.CurrentStorey, 2);
    EXPECT_EQ(PlanView.FoundationViewByte, 0);
    const int drawn = PlanView.DrawCount;
    // One choice may draw more than once, so the test keeps the count and later asks only that it
    // has grown.
    EXPECT_GE(drawn, 1);
    w.ListKAT.SetListIndex(0);
    w.ListKAT.RaiseClick();
    EXPECT_EQ(Model.CurrentStorey, -1);
    EXPECT_EQ(PlanView.FoundationViewByte, 1);
    EXPECT_GT(PlanView.DrawCount, drawn);
}

TEST_F(ZovMainTest, ALoadWithoutACurrentProjectEndsWithoutShowingTheWindow) {
    // A program folder with only empty library files: no working folder
    // file, no data folder.
    Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
    gui::DialogResponder responder;  // any message would fail the test
    ZovMain w;
    w.Show();
    EXPECT_EQ(w.Outcome(), StartOutcome::Stopped);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.Loaded());
    EXPECT_TRUE(responder.Asked().empty());
    // The screen size is already stored when the load stops, so even a stopped load leaves
    // MainState filled.
    EXPECT_EQ(MainState.ScreenWidthPx, gui::Application::ScreenWidthPx());
}

TEST_F(ZovMainTest, ToolWindowStripsParkAgainstTheUsableScreenOfTheLoad) {
    // A fixed window of 900 x 600 pixels ("Zov4MinPix" 1 with "Xpixel" and
    // "Ypixel"), smaller than the platform's screen.
    rt::SaveSetting(SettingsApp, "Settings", "Zov4MinPix", "1");
    rt::SaveSetting(SettingsApp, "Settings", "Xpixel", "900");
    rt::SaveSetting(SettingsApp, "Settings", "Ypixel", "600");
    // Were the platform's screen no larger than 900 x 600, the test could not tell the set size
    // from the real one.
    ASSERT_GT(gui::Application::ScreenWidthPx(), 900);
    ASSERT_GT(gui::Application::ScreenHeightPx(), 600);
    Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
    gui::DialogResponder responder;
    {
        // The window lives only in this block; the usable screen it stored must outlast it for the
        // strip below.
        ZovMain w;
        w.Show();
    }
    ASSERT_EQ(MainState.ScreenWidthPx, 900);
    ASSERT_EQ(MainState.ScreenHeightPx, 600);
    // A tool window with its strip, 300 x 595 pixels, the pointer far away.
    gui::Form tool;
    // Form positions are in twips, 15 to a pixel: the tool window covers x from 100 to 400 pixels,
    // so the pointer at (10, 10) lies outside it.
    tool.Move(100 * 15.0, 0, 300 * 15.0, 595 * 15.0);
    common::LeftForm strip{tool};
    strip.ScreenPointer = [] { return QPoint(10, 10); };
    strip.ReadProperties(common::PropertyStore{});
    strip.Move(0, 0, 29 * 15.0, 595 * 15.0);
    strip.SyncSize();
    // 595 + 10 > 600: the strip is as tall as the usable screen.
    EXPECT_EQ(strip.MaximiseState(), 1);
    strip.PollTick();
    strip.PollTick();
    // The bound of 400 ticks keeps a slide that never ends from hanging the test; the position
    // check then fails instead.
    for (int k = 0; k < 400 && strip.Sliding(); ++k) strip.SlideTick();
    // Parked with 32 pixels showing at the usable screen's right edge:
    // (900 - 32) x 15 = 13020 twips.
    EXPECT_EQ(tool.Left(), 13020.0);
    // These are static members shared by every strip, so the 600-pixel height would otherwise
    // reach later tests.
    common::LeftForm::ScreenWidthPx = common::LeftForm::ScreenHeightPx = 0;
}

TEST_F(ZovMainTest, TheLoadTranslatesTheDesignTextsOfTheStatusBarAndTheTitleLabels) {
    // Turkish at design; English once the load has read "ZOVlanguage".
    {
        ZovMain w;
        EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "CODE");
        EXPECT_EQ(w.StatusBar1.Panels(2).Text(), "TDY 1997  ");
        EXPECT_EQ(w.StatusBar1.Panels(3).Text(), "GUCLU KOLON KONTROLU  ");
        EXPECT_EQ(w.StatusBar1.Panels(4).Text(), "YUKSEK SUNEK YAPI");
        EXPECT_EQ(w.TopLab[0].Caption(), "YAPI  ANALIZ  SONUCLARI");
        EXPECT_EQ(w.OglScr.BackColor(), gui::Color{0xFFF2CC});
        EXPECT_FALSE(w.LineMOVE.Visible());
        EXPECT_EQ(w.LineMOVE.BorderWidth(), 3);
        EXPECT_EQ(w.LineMOVE.DrawMode(), gui::vbXorPen);
    }
    // Saved only after the first window is checked, so that the design texts are seen before any
    // load reads the language.
    rt::SaveSetting(SettingsApp, "Settings", "ZOVlanguage", "1");
    Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);  // no project: the load stops after the texts
    gui::DialogResponder responder;
    ZovMain w;
    w.Show();
    EXPECT_EQ(w.StatusBar1.Panels(3).Text(), "STRONG COLUMN CHECK   ");
    EXPECT_EQ(w.StatusBar1.Panels(4).Text(), "HIGH DUCTILITY CLASS");
    EXPECT_EQ(w.TopLab[0].Caption(), "BUILDING ANALYSIS RESULTS");
    EXPECT_EQ(w.TopLab[1].Caption(), "project");
    EXPECT_EQ(w.ListKAT.FontSize(), 8.25);
    // SetUp does not reset the language, so English would stay on for the tests that follow.
    common::Language.EnglishFlag = 0;
}

TEST_F(ZovMainTest, ActivationHidesThe3DViewOnlyOverADisabledPlan) {
    ZovMain w;
    const struct {
        int opened;
        bool planEnabled, hidden;
    } rows[] = {{1, false, true}, {1, true, false}, {0, false, false}};
    for (const auto& r : rows) {
        // The previous row may have hidden the view, so each row starts again from a visible one.
        View3D = View3DState{};
        View3D.View3DOpened = r.opened;
        View3D.Visible = true;
        w.SCR.SetEnabled(r.planEnabled);
        MainWindowActivated(w);
        EXPECT_EQ(View3D.Visible, !r.hidden) << r.opened << r.planEnabled;
    }
    View3D = View3DState{};
}

TEST_F(ZovMainTest, RebarTableButtonsCarryTheirPaddedTooltipTexts) {
    ZovMain w;
    struct Case {
        int index;
        const char* tr;
        const char* en;
    };
    const Case cases[] = {
        {86, "panel  donati tablosu", "panel rebar table    "},
        {32, "kolon donati tablosu", "column rebar table"},
    };
    for (const Case& c : cases) {
        // The button shows the Turkish text and carries the English one in its Tag. Both are
        // compared with their blanks, so trimming either text breaks the match.
        EXPECT_EQ(w.Command[c.index].ToolTipText(), c.tr) << c.index;
        EXPECT_EQ(w.Command[c.index].Tag(), c.en) << c.index;
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST(ZovMainTopBar, TheBarMinimisesTheWindowAndSitsAboveThePlan) {
    ZovMain w;
    EXPECT_EQ(w.ZovTopBar1.Height(), gui::PixelsToTwips(75));  // 75 pixels, in its twips host
    EXPECT_EQ(w.TopBarHost.Height(), 75);
    std::int16_t code = 1;
    w.ZovTopBar1.OnButtonClick(code);
    EXPECT_EQ(w.WindowState(), gui::vbMinimized);
    code = 7;  // any other code does nothing
    // Back to normal first, so that a code 7 that wrongly minimised the window would be noticed.
    w.SetWindowState(gui::vbNormal);
    w.ZovTopBar1.OnButtonClick(code);
    EXPECT_EQ(w.WindowState(), gui::vbNormal);
}

TEST_F(ZovMainTest, APictureLineReadFromTheReportListGoesToTheHiddenPictureAndTheClipboard) {
    ZovMain w;
    QImage picture(20, 45, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    w.ZovList1.Clear();
    w.ZovList1.AddItem("plain");
    w.ZovList1.AddItem("with picture", 0, picture, 10, 1);
    // Text is put on the clipboard beforehand so that its absence later proves the clearing.
    gui::ClipboardSetText("the user's text");
    // x = margin 60 + 10 px * 15 = 210 twips; y = line 1 * nearest(15 * 1.5 * 10) = 225.
    EXPECT_EQ(w.ZovList1.List(1), "/ClipboardPicture/210/225/10/");
    EXPECT_EQ(w.SCRimg.PictureImage().size(), picture.size());
    // The mask drops the alpha byte, leaving only red, green and blue to compare.
    EXPECT_EQ(w.SCRimg.PictureImage().pixel(5, 5) & 0xFFFFFFu, qRgb(10, 200, 30) & 0xFFFFFFu);
    EXPECT_FALSE(gui::ClipboardHasText()) << "the clipboard was cleared";
    EXPECT_EQ(gui::ClipboardGetImage().size(), picture.size());
}

}  // namespace
}  // namespace virmon
