// The main window's column plastic-hinge command of a linear TBDY2018
// analysis: it draws the column plastic-hinge strain capacity sheet on its
// sheet picture.

#include <gtest/gtest.h>

#include <memory>

#include "common/helpers/materials.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/linear_demo_fixture.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/startup/viewer_startup.h"
#include "support/environment.h"

namespace {

class ColumnHingeCommand : public ::testing::Test, public perftest::LinearDemo {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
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

// Row 74 picks the sheet by the project's capacity results (its nonlinear
// analysis), then by the seismic code: the plastic-hinge moment check, the
// strain sheet of TBDY2018 / IBC2015, else the capacity curve. The demo's
// assessment method leaves the performance inputs' hinge mode at 0, so a
// nonlinear project must still get the hinge moment check.
TEST_F(ColumnHingeCommand, TheCapacityResultsThenTheCodeChooseTheColumnSheet) {
    ASSERT_EQ(virmon::PerformanceInputs.PlasticHingeMode, 0);
    w->EKR[0].Move(43, 75, 1000, 600);
    for (int i = 0; i <= 4; ++i) virmon::SheetHost.ResultPictures[i] = &w->EKR[i].Surface();
    struct Case {
        int nonlinear, code;
        const char* title;
    };
    const Case cases[] = {
        {1, 6, " COLUMN PLASTIC HINGE MOMENT CHECK"},
        {1, 4, " COLUMN PLASTIC HINGE MOMENT CHECK"},
        {0, 6, " COLUMN PLASTIC HINGE STRAIN CHORDS CAPACITY"},
        {0, 8, " COLUMN PLASTIC HINGE STRAIN CHORDS CAPACITY"},
        {0, 4, " COLUMN CAPACITY MOMENT "},
    };
    for (const Case& c : cases) {
        model::Model.Nonlinear = c.nonlinear;
        common::Materials.SeismicCodeIndex = c.code;
        virmon::MainState.CurrentMemberKind = 3;
        virmon::MainState.CurrentMemberNumber = 1;
        gui::DrawRecorder rec;
        w->EKR[1].Surface().AttachRecorder(&rec);
        virmon::RunCommand(74);
        w->EKR[1].Surface().AttachRecorder(nullptr);
        bool found = false;
        for (const std::string& t : rec.Texts()) found = found || t.find(c.title) != std::string::npos;
        EXPECT_TRUE(found) << c.nonlinear << " " << c.code << " " << c.title;
        virmon::RunCommand(63);
    }
}

}  // namespace
