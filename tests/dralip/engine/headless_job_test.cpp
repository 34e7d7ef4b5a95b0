// A headless print that writes nothing is a failure: the job says so, and
// the program ends with a non-zero status and the reason on standard error.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../print_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "platform/rt/codepage.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;

class HeadlessJobTest : public PrintFixture {};

// The performance tab prints nothing for a new building, in every kind of output.
TEST_F(HeadlessJobTest, AJobThatPrintsNothingFailsWithItsReason) {
    for (const char* name : {"EMPTY.PRN", "EMPTY.GPR", "EMPTY.pdf"}) {
        const std::string path = dir.File(name);
        std::string message;
        EXPECT_FALSE(RunHeadlessJob(path, 4, message)) << name;
        EXPECT_NE(message.find("print nothing"), std::string::npos) << name << ": " << message;
    }
    // A file of an earlier run is not taken for this job's output.
    const std::string old = dir.File("OLD.pdf");
    testing_support::WriteFile(old, "%PDF-1.4 earlier run");
    std::string message;
    EXPECT_FALSE(RunHeadlessJob(old, 4, message));
    EXPECT_FALSE(fs::exists(old));
}

// The dialog has the tabs 0 to 5: another number is an error that names
// them, in the language of the run, and prints nothing.
TEST_F(HeadlessJobTest, ATabThatDoesNotExistIsAnErrorThatNamesTheTabs) {
    for (const int tab : {6, 9, -1}) {
        const std::string n = std::to_string(tab);
        const std::pair<int, std::string> languages[] = {
            {1, "ZOV_PRINT_TAB: there is no tab " + n +
                    "; the tabs are 0 BUILDING PUBLIC INPUT, 1 BUILDING TEXT OUTPUT, 2 BUILDING GRAPHIC OUTPUT, 3 FEA3D "
                    "OUTPUT, 4 BUILDING PERFORMANCE, 5 STORY LAY-OUT"},
            {0, "ZOV_PRINT_TAB: " + n +
                    " numaralı sekme yok; sekmeler 0 YAPI GENEL BILGISI, 1 YAPI TEXT OUTPUT, 2 YAPI GRAFIK OUTPUT, 3 "
                    "FEA3D OUTPUT, 4 YAPI PERFORMANSI, 5 KAT APLIKASYON CIZIMI"},
        };
        for (const auto& [english, expected] : languages) {
            SCOPED_TRACE(n + (english ? " English" : " Turkish"));
            const std::string path = dir.File("NOTAB.PRN");
            std::string message;
            common::Language.EnglishFlag = english;
            EXPECT_FALSE(RunHeadlessJob(path, tab, message));
            EXPECT_EQ(message, expected);
            EXPECT_FALSE(fs::exists(path));
        }
    }
}

TEST_F(HeadlessJobTest, TheProgramEndsNonZeroWithTheReason) {
    const std::string bin = std::string(ZOV_BINARY_DIR) + "/bin/dralip";
    fs::copy_file(bin, program + "/dralip", fs::copy_options::overwrite_existing);
    const std::string out = dir.File("NOTHING.PRN");
    auto run = [&](const std::string& tab) {
        return CommandOutput("ZOV_SETTINGS_DIR='" + settings + "' QT_QPA_PLATFORM=offscreen ZOV_PRINT='" + out +
                             "' ZOV_PRINT_TAB=" + tab + " '" + program + "/dralip' 2>&1; echo rc=$?");
    };
    const std::string text = run("4");
    EXPECT_NE(text.find("rc=1"), std::string::npos) << text;
    EXPECT_NE(text.find("print nothing"), std::string::npos) << text;
    // A tab the dialog does not have: the message names the tabs (the
    // demo's report is Turkish), as text of the terminal.
    const std::string none = run("6");
    EXPECT_NE(none.find("rc=1"), std::string::npos) << none;
    EXPECT_NE(none.find(rt::ToUnicode("dralip: ZOV_PRINT_TAB: 6 numaralı sekme yok; sekmeler 0 YAPI GENEL BILGISI,")),
              std::string::npos)
        << none;
    EXPECT_NE(none.find("5 KAT APLIKASYON CIZIMI"), std::string::npos) << none;
    // The general chapters still print and end with status 0.
    const std::string general = dir.File("GENERAL.PRN");
    const std::string ok = CommandOutput("ZOV_SETTINGS_DIR='" + settings + "' QT_QPA_PLATFORM=offscreen ZOV_PRINT='" + general + "' '" +
                                         program + "/dralip' 2>&1; echo rc=$?");
    EXPECT_NE(ok.find("rc=0"), std::string::npos) << ok;
}

}  // namespace
}  // namespace dralip::test
