#pragma once
// The printing program started on a generated demo project in a temporary
// folder, with a settings store of the test's own and a fixed job date.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/startup/print_startup.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "support/environment.h"

namespace dralip::test {

// What a shell command writes to its standard output (the PDF readers of the tests).
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

class PrintFixture : public ::testing::Test {
protected:
    // The demo building the fixture writes.
    virtual demo::BuildingSpec Spec() const { return {}; }

    void SetUp() override {
        settings = dir.File("settings");
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.c_str());
        program = dir.File("program");
        data = dir.File("data");
        const demo::DemoResult p = demo::WriteProgramFolder(program, data, demo::DefaultDataSource());
        ASSERT_TRUE(p.ok) << p.message;
        const demo::DemoResult r = demo::WriteDemoProject(data, Spec(), "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        base = r.basePath;
        common::Language = common::LanguageState{};
        ClearChapterRegistry();
        ChapterCallObserver = nullptr;
        JobMessage = nullptr;
        JobEnded = nullptr;
        StartProgram();
    }

    // The printing program started on the project, with the job's fixed
    // date and firm (again, after a test changed the project's files).
    void StartProgram() {
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
        Engine.PrintDateText = "17-12-2026";
        Engine.FirmName = "ZOV TEST";
    }

    void TearDown() override {
        ChapterCallObserver = nullptr;
        JobMessage = nullptr;
        ClearChapterRegistry();
        rt::CloseAll();
    }

    testing_support::TempFolder dir;
    std::string settings, program, data, base;
};

}  // namespace dralip::test
