// The report summary window opens where the tool windows open: at the
// plan's top-left corner on the screen.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/member_tool_window.h"
#include "support/environment.h"

namespace {

TEST(ReportWindowPlace, TheSummaryOpensAtTheToolWindowCorner) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("").c_str());
    model::ResetProjectModel();
    model::Paths.ProjectBasePath.clear();
    model::SeismicResults = model::SeismicResultsState{};
    auto main = std::make_unique<virmon::ZovMain>();
    main->Move(300, 450, 9000, 7000);
    const virmon::MemberToolState kept = virmon::MemberTool;
    virmon::MemberTool.ToolWindowLeft = 1830;
    virmon::MemberTool.ToolWindowTop = 2415;
    virmon::ShowReportWindow({"SUMMARY"});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(w->Left(), 1830);
    EXPECT_DOUBLE_EQ(w->Top(), 2415);
    virmon::CloseReportWindow();
    virmon::MemberTool = kept;
    main.reset();
    common::Language = common::LanguageState{};
}

}  // namespace
