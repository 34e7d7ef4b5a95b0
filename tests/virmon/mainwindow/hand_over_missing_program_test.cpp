// The top bar's hand-over pages (2, 4 and 5) when the program they hand the
// project to is not in the program folder: the not-available message, and
// the viewer stays as it was (its 3D view and finite-element window on
// show, no member check, the project not saved, the viewer not ended).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <sys/stat.h>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/gui/dialogs.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/commands/hand_over.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/top_bar_pages.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class HandOverMissingProgram : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        testing_support::SetEnvironment("ZOV_TEST", "1");
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        PlanView = PlanViewState{};
        ToolWindows = ToolWindowState{};
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.File("program");
        ::mkdir(Paths.ProgramFolder.c_str(), 0755);  // empty: none of the programs
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        HandOvers.EndViewer = nullptr;
        CloseView3D();
        PlanView.ToolDockState = 0;
        w.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(HandOverMissingProgram, AMissingProgramLeavesTheWindowsAndTheMembersAsTheyWere) {
    const struct {
        int page;
        const char* program;
    } cases[] = {{2, "GOSKAR"}, {4, "SURNAK"}, {5, "ZOVSCR"}};
    int ended = 0;
    HandOvers.EndViewer = [&ended] { ++ended; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ShowView3D();
        PlanView.ToolDockState = 1;
        ToolWindows.Fea3DShown = 2;
        const int checks = BuildingChecks.MemberSectionRuns;
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK);
        TopBarPageChange(*w, c.page);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_NE(answers.Asked()[0].prompt.find(c.program), std::string::npos);
        EXPECT_TRUE(View3D.Visible);
        ASSERT_NE(View3DWindow(), nullptr);
        EXPECT_TRUE(View3DWindow()->Visible());
        EXPECT_EQ(ToolWindows.Fea3DShown, 2);
        EXPECT_EQ(BuildingChecks.MemberSectionRuns, checks);
        EXPECT_EQ(ended, 0);
    }
}

}  // namespace
}  // namespace virmon
