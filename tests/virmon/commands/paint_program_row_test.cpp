// Row 71: the sheet on show goes to the system's paint program as a bitmap.
// The paint program is looked up on the PATH: the older one ("PBRUSH.EXE",
// found as "pbrush") before the newer one ("mspaint.exe", found as
// "mspaint"), whatever folder each is in.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "support/temp_folder.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/viewer_startup.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class PaintProgramRow : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        if (const char* p = std::getenv("PATH")) oldPath = p;
        MainState = MainWindowState{};
        Commands = CommandStateValues{};
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.File("program");
        for (const char* f : {"program", "first", "second"}) ::mkdir(dir.File(f).c_str(), 0755);
        w = std::make_unique<ZovMain>();
        MainState.CurrentSheet = 2;
    }
    void TearDown() override {
        testing_support::SetEnvironment("PATH", oldPath.c_str());
        w.reset();
        CloseViewerRun();
    }
    // A stand-in paint program that writes its name and its arguments.
    void WriteStub(const std::string& folder, const std::string& name) {
        const std::string program = dir.File(folder) + "/" + name;
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$(/usr/bin/basename \"$0\")\" \"$@\" > '" << seen
                               << ".part'\n/bin/mv '" << seen << ".part' '" << seen << "'\n";
        ::chmod(program.c_str(), 0755);
    }
    std::vector<std::string> Seen() {
        for (int i = 0; i < 100 && !rt::FileExists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<std::string> lines;
        std::ifstream in(seen);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    testing_support::TempFolder dir;
    std::string oldPath;
    std::string seen = dir.File("seen.txt");
    std::unique_ptr<ZovMain> w;
};

TEST_F(PaintProgramRow, TheOlderPaintProgramIsTakenBeforeTheNewerOneAndGetsTheSheetsBitmap) {
    const std::string picture = Paths.ProgramFolder + "/SCREEN.BMP";
    const struct {
        std::vector<std::pair<const char*, const char*>> stubs;  // folder, name
        const char* started;
    } cases[] = {
        {{{"first", "mspaint"}}, "mspaint"},
        // The older one wins although the newer one comes first on the PATH.
        {{{"first", "mspaint"}, {"second", "pbrush"}}, "pbrush"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started);
        for (const auto& [folder, name] : c.stubs) WriteStub(folder, name);
        testing_support::SetEnvironment("PATH", (dir.File("first") + ":" + dir.File("second")).c_str());
        for (const std::string& f : {seen, picture})
            if (rt::FileExists(f)) rt::Kill(f);
        RunCommand(71);
        EXPECT_EQ(Seen(), (std::vector<std::string>{c.started, picture}));
        // The picture of sheet 2 as a bitmap.
        std::ifstream in(picture, std::ios::binary);
        char magic[2] = {0, 0};
        in.read(magic, 2);
        EXPECT_EQ(std::string(magic, 2), "BM");
    }
}

// Neither paint program there: the not-available message, no bitmap
// written and nothing started.
TEST_F(PaintProgramRow, WithoutAPaintProgramNothingIsSavedOrStarted) {
    testing_support::SetEnvironment("PATH", (dir.File("first") + ":" + dir.File("second")).c_str());
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    RunCommand(71);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].prompt.find("mspaint"), std::string::npos);
    EXPECT_FALSE(rt::FileExists(Paths.ProgramFolder + "/SCREEN.BMP"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(rt::FileExists(seen));
}

}  // namespace
}  // namespace virmon
