// The main window's column plastic-hinge command of a linear TBDY2018
// analysis: it draws the column plastic-hinge strain capacity sheet on its
// sheet picture.

#include <gtest/gtest.h>

#include <memory>

#include "common/helpers/materials.h"
#include "platform/gui/colors.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/linear_demo_fixture.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/startup/viewer_startup.h"

namespace {

class ColumnHingeCommand : public ::testing::Test, public perftest::LinearDemo {
protected:
    void SetUp() override {
        setenv("ZOV_SETTINGS_DIR", dir.File("settings").c_str(), 1);
        ASSERT_TRUE(Open({"--capacity-curves", "--code", "TBDY2018"}, 1));
        virmon::MainState = virmon::MainWindowState{};
        w = std::make_unique<virmon::ZovMain>();
    }
    void TearDown() override {
        w.reset();
        virmon::CloseViewerRun();
        Close();
        // The project's values go with it.
        model::Options = model::OptionsState{};
        model::Paths = model::ProjectPaths{};
        model::ResultFiles = model::ResultFileState{};
        model::SeismicResults = model::SeismicResultsState{};
        common::Materials = common::MaterialState{};
        virmon::PerformanceInputs = virmon::PerformanceInputState{};
        virmon::SheetHost = virmon::SheetHostState{};
        model::ResetProjectModel();
    }
    std::unique_ptr<virmon::ZovMain> w;
};

TEST_F(ColumnHingeCommand, ALinearTbdyAnalysisGetsTheStrainSheet) {
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_EQ(virmon::PerformanceInputs.PlasticHingeMode, 0);
    w->EKR[0].Move(43, 75, 1000, 600);
    for (int i = 0; i <= 4; ++i) virmon::SheetHost.ResultPictures[i] = &w->EKR[i].Surface();
    virmon::MainState.CurrentMemberKind = 3;
    virmon::MainState.CurrentMemberNumber = 1;
    virmon::RunCommand(74);
    EXPECT_EQ(virmon::MainState.CurrentSheet, 1);
    // The X top table's box, filled.
    EXPECT_EQ(w->EKR[1].Surface().GetPixel(480, 150), gui::RGB(0, 55, 111));
}

}  // namespace
