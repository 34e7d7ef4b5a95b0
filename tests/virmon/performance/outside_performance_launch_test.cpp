// Arming the demo's existing building for the outside performance analysis:
// the performance state reaches the project text and ".SMX" record 1
// through the real save and readers, the pending save mode comes back, the
// result files are open again, and the run button names the levels.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/commands/hand_over.h"
#include "virmon/report/report_window.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "support/environment.h"

namespace virmon {
namespace {

TEST(OutsidePerformanceRunCaption, NamesTheLevelsTheRunCovers) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    struct Case {
        double sds, importance;
        const char* levels;
    };
    for (const Case c : {Case{0.75, 1.5, "(DD1, DD3)"}, Case{0.6, 1.5, "(DD2)"}, Case{0.9, 1.4, "(DD2)"},
                         Case{0.75, 1.41, "(DD1, DD3)"}})
        EXPECT_EQ(OutsidePerformanceRunCaption(c.sds, c.importance), std::string("RUN ZOV-PERFORM ANALYSIS\r") + c.levels)
            << c.sds << " " << c.importance;
    common::Language = common::LanguageState{};
}

class OutsidePerformanceArming : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--assessed"}));
        model::ResultFileContext context;
        context.BasePath = model::Paths.ProjectBasePath;
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        model::DecodePerformanceTargetValue(r.Get(model::VerticalRebarRecord::BuildingValue));
    }
    void TearDown() override {
        rt::Files.CloseAll();
        model::SaveState = model::ProjectSaveState{};
        model::Ductility = model::DuctilityState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(OutsidePerformanceArming, ThePerformanceStateIsSavedAndTheFilesAreOpenAgain) {
    const int level = model::Ductility.PerformanceLevel;
    ASSERT_GE(level, 1);
    ASSERT_EQ(model::Model.OptionFlag2B, 0);
    model::SaveState.ProjectModified = 1;  // a pending edit
    PrepareExternalPerformanceRun();
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::ColumnFileNo));
    ASSERT_TRUE(rt::Files.IsOpen(model::VerticalRebarFileNo));
    model::VerticalRebarRecord r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(model::VerticalRebarRecord::BuildingValue), 200 + level);
    EXPECT_EQ(model::Ductility.AssessmentMethod, 2);
    EXPECT_EQ(PerformanceInputs.PlasticHingeMode, 1);
    // The project text read afresh holds the performance mode and the outside-analysis bit.
    model::ResetProjectModel();
    model::ReadProjectText(model::Paths.ProjectPath);
    EXPECT_EQ(model::Model.OptionFlag2B, 1);
    EXPECT_EQ(model::Model.Nonlinear, 1);
}

// With the project armed and no level file, button 8 of the report window
// starts the outside analysis: a stand-in program in a temporary program
// folder (a blank in its name) receives the project path as its one
// argument, and the viewer ends.
TEST_F(OutsidePerformanceArming, TheArmedButtonHandsTheProjectPathToTheAnalysisAsOneArgument) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    PrepareExternalPerformanceRun();
    ASSERT_EQ(model::Model.OptionFlag2B, 1);
    ASSERT_GE(model::Model.Nonlinear, 1);
    const std::string folder = dir.File("program files");
    for (const std::string& d : {folder, folder + "/WorkShop", folder + "/WorkShop/Perform"}) mkdir(d.c_str(), 0755);
    const std::string seen = dir.File("arguments.txt");
    const std::string program = folder + "/WorkShop/Perform/Quindral";
    {
        std::ofstream out(program);
        out << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen << ".part'\nmv '" << seen << ".part' '" << seen << "'\n";
    }
    chmod(program.c_str(), 0755);
    const std::string keptFolder = model::Paths.ProgramFolder;
    model::Paths.ProgramFolder = folder;
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    ShowReportWindow({});
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    w->CommandClick(8);
    std::string got;
    for (int i = 0; i < 100 && got.empty(); ++i) {
        std::ifstream in(seen);
        std::getline(in, got);
        if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(got, "1|" + model::Paths.ProjectPath);
    EXPECT_EQ(ended, 1);
    HandOvers.EndViewer = nullptr;
    model::Paths.ProgramFolder = keptFolder;
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// Buttons 5 and 8 of the armed project hand it to the outside analysis
// without writing it: the files are closed and the program is started on
// the project text as it stands, however much was changed in the viewer
// (the project's file time stays); button 5 tells the next start to list the
// nonlinear hinge report ("10"), button 8 to produce the results ("1") and
// gives the changes up.
TEST_F(OutsidePerformanceArming, ButtonsFiveAndEightHandTheProjectOverUnwritten) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    const std::string folder = dir.File("programs");
    for (const std::string& d : {folder, folder + "/WorkShop", folder + "/WorkShop/Perform"}) mkdir(d.c_str(), 0755);
    const std::string keptFolder = model::Paths.ProgramFolder;
    model::Paths.ProgramFolder = folder;
    for (const int index : {5, 8}) {
        SCOPED_TRACE(index);
        if (!rt::Files.IsOpen(model::ColumnFileNo)) {
            model::ResultFileContext context;
            context.BasePath = model::Paths.ProjectBasePath;
            model::ResultFiles = model::ResultFileState{};
            ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        }
        PrepareExternalPerformanceRun();
        ASSERT_EQ(model::Model.OptionFlag2B, 1);
        ASSERT_GE(model::Model.Nonlinear, 1);
        ASSERT_TRUE(rt::Files.IsOpen(model::ColumnFileNo));
        const std::string seen = dir.File("arguments" + std::to_string(index) + ".txt");
        {
            std::ofstream out(folder + "/WorkShop/Perform/Quindral");
            out << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen << ".part'\nmv '" << seen << ".part' '" << seen << "'\n";
        }
        chmod((folder + "/WorkShop/Perform/Quindral").c_str(), 0755);
        const std::filesystem::path project = model::Paths.ProjectPath;
        const auto before = std::filesystem::last_write_time(project) - std::chrono::hours(1);
        std::filesystem::last_write_time(project, before);
        model::SaveState.ProjectModified = 1;  // an edit the save would write
        int ended = 0;
        HandOvers.EndViewer = [&] { ++ended; };
        ShowReportWindow({});
        ReportWindow* w = OpenReportWindow();
        ASSERT_NE(w, nullptr);
        w->CommandClick(index);
        std::string got;
        for (int i = 0; i < 100 && got.empty(); ++i) {
            std::ifstream in(seen);
            std::getline(in, got);
            if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(got, "1|" + model::Paths.ProjectPath);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(std::filesystem::last_write_time(project), before);
        EXPECT_FALSE(rt::Files.IsOpen(model::ColumnFileNo));
        EXPECT_EQ(rt::GetSetting("Melvora V14.0", "Perform", "RunVirmon"), index == 5 ? "10" : "1");
        if (index == 8) {
            EXPECT_EQ(model::SaveState.ProjectModified, 0);
        }
        HandOvers.EndViewer = nullptr;
        CloseReportWindow();
    }
    model::Paths.ProgramFolder = keptFolder;
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// The levels of the run follow SDS of DD2, not the SDS of the project's own
// ground-motion level: SDS 0.9 at DD2 and 0.5 at DD3, the project at DD3,
// I = 1.5: the run covers DD1 and DD3. With RunVirmon 3, the working folder
// and those two level files present, button 8 shows the report and starts
// nothing.
TEST_F(OutsidePerformanceArming, TheLevelsOfTheRunFollowTheSdsOfDD2) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    PrepareExternalPerformanceRun();
    // A use class of I = 1.5 that the spectrum takes as it is (the importance
    // in use, which decides the levels of the run).
    model::Model.ImportanceFactor = 1.5;
    model::Model.EffectiveImportance = 1.5;
    model::Model.SpectralAccelerationS = 0.9f;
    model::Model.Setting11_9 = 0.5f;
    model::Model.Setting11_6Tens = 3;
    EXPECT_TRUE(OutsidePerformanceCoversTwoLevels(0.9, 1.5));
    mkdir(OutsidePerformanceFolder().c_str(), 0755);
    EXPECT_EQ(OutsidePerformanceFolder(), model::Paths.DataFolder + "/DEMO_OSData");
    const std::string base = model::Paths.ProjectBasePath;
    for (const int n : {1, 3})
        std::ofstream(base + "_DD" + std::to_string(n) + ".PERF") << "";
    rt::SaveSetting("Melvora V14.0", "Perform", "RunVirmon", "3");
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    const std::int32_t reports = PerformanceReports.ExternalRuns;
    // The empty level files are read as corrupt: each says so.
    gui::DialogResponder dialogs;
    for (int k = 0; k < 8; ++k) dialogs.AnswerMsgBox(gui::vbOK);
    ShowReportWindow({});
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    w->CommandClick(8);
    EXPECT_EQ(PerformanceReports.ExternalRuns, reports + 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(rt::GetSetting("Melvora V14.0", "Perform", "RunVirmon"), "3");
    HandOvers.EndViewer = nullptr;
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

}  // namespace
}  // namespace virmon
