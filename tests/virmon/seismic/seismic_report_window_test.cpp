// The seismic report in the main window: the report list over the plan
// picture with the font of the screen's width, the list's command button
// enabled, and the status bar's analysis text put back after the seismic
// files are read again.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/program_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/startup/main_layout.h"
#include "virmon/startup/startup_state.h"

namespace virmon {
namespace {

TEST(SeismicReportWindow, FontByTheScreenWidthButtonAndStatusText) {
    testing_support::TempFolder dir;
    common::Language.EnglishFlag = 1;
    Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
    {
        ZovMain w;
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 900;
        LayoutMainWindow(w);
        w.Show();
        ASSERT_EQ(MainWindow(), &w);
        // 1020 pixels: the plan picture is 1020 - 43 = 977 wide, the screen
        // itself not under 1000, so the font is 11; on 800 pixels 8.
        struct Case {
            int screen;
            double font;
        } cases[] = {{1020, 11}, {800, 8}};
        for (const Case& c : cases) {
            testing_support::TempFolder project;
            ASSERT_TRUE(testing_report::OpenDemoForReport(project, {"--code", "TDY2007"}));
            model::Paths.ProgramFolder = Startup.ExeFolder;
            common::Language.EnglishFlag = 1;
            MainState.ScreenWidthPx = static_cast<std::int16_t>(c.screen);
            MainState.ScreenHeightPx = 900;
            LayoutMainWindow(w);
            w.Command[5].SetEnabled(false);
            w.StatusBar1.Panels(2).SetText("before");
            SeismicReport();
            EXPECT_EQ(w.ZovList1.FontSize(), c.font) << c.screen;
            EXPECT_TRUE(w.Command[5].Enabled()) << c.screen;
            EXPECT_TRUE(w.ZovList1.Visible());
            // The demo's analysis is the product's own, linear, under TS500
            // (code 0) with no transfer program: the reader's text is the
            // three pieces with no blank between them.
            const std::string text = "LINEAR ANALYSIS /DesignCode:TS500t";
            EXPECT_EQ(model::SeismicResults.AnalysisStatusText, text);
            EXPECT_EQ(w.StatusBar1.Panels(2).Text(), text);
            rt::Files.CloseAll();
            SeismicValues = SeismicValueState{};
        }
    }
    MainState = MainWindowState{};
    Startup = StartupState{};
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
