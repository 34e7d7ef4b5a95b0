// The masonry wall assessment in the main window's report list: the
// illustration and the storey pictures among the lines, the headings, and
// the strengthening offer on the list button.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "support/program_folder.h"
#include "virmon/startup/startup_state.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/startup/main_layout.h"

namespace virmon {
namespace {

TEST(MasonryAssessmentWindow, TheReportListShowsTheAssessmentAndOffersTheStrengthening) {
    testing_support::TempFolder dir;
    MainEvents.ListButtonAction = 0;
    virmon::Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
    {
        ZovMain w;
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        LayoutMainWindow(w);
        w.Show();
        ASSERT_EQ(MainWindow(), &w);
        // The project opened with the window up, as the start-up opens it.
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, "masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls",
                                                     "masonry,existing", "--option", "32.7=10"}));
        common::Language.EnglishFlag = 1;
        w.ZovList1.Move(w.SCR.Left() + 2, w.SCR.Top(), w.SCR.Width(), w.SCR.Height() - 2);
        w.ZovList1.Clear();
        w.ZovList1.SetVisible(true);
        PrepareMasonryStoreyWalls();
        ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
        ReportMasonryWallAssessment(1);
        ReportMasonryStoreyShearCapacity(1);
        const common::ZovList& list = w.ZovList1;
        int headings = 0, pictures = 0;
        for (std::int32_t i = 0; i < list.ListCount(); ++i) {
            if (list.LineAt(i).Fcolor == 12) ++headings;
            if (!list.LineAt(i).Picture.isNull()) ++pictures;
        }
        // The rigidity centre, the seismic forces, the shear stress, the shear
        // capacity and the storey capacity headings.
        EXPECT_GE(headings, 5);
        // The illustration of the low piers beside openings (the options
        // ask for their rule).
        EXPECT_GE(pictures, 1);
        EXPECT_TRUE(w.ZovListButton.Visible());
        EXPECT_EQ(w.ZovListButton.Caption(), "Retrofiting of masonry walls with concrete");
        EXPECT_EQ(MainEvents.ListButtonAction, 2);
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteSnapshot(&w, std::string(d) + "/masonry_assessment_list.png");
    }
    rt::Files.CloseAll();
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
