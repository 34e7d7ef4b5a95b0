// A headless print that writes nothing is a failure: the job says so, and
// the program ends with a non-zero status and the reason on standard error.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../print_fixture.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;

class HeadlessJobTest : public PrintFixture {};

// A tab without chapters prints nothing, in every kind of output.
TEST_F(HeadlessJobTest, AJobThatPrintsNothingFailsWithItsReason) {
    for (const char* name : {"EMPTY.PRN", "EMPTY.GPR", "EMPTY.pdf"}) {
        const std::string path = dir.File(name);
        std::string message;
        EXPECT_FALSE(RunHeadlessJob(path, 9, message)) << name;
        EXPECT_NE(message.find("print nothing"), std::string::npos) << name << ": " << message;
    }
    // A file of an earlier run is not taken for this job's output.
    const std::string old = dir.File("OLD.pdf");
    testing_support::WriteFile(old, "%PDF-1.4 earlier run");
    std::string message;
    EXPECT_FALSE(RunHeadlessJob(old, 9, message));
    EXPECT_FALSE(fs::exists(old));
}

TEST_F(HeadlessJobTest, TheProgramEndsNonZeroWithTheReason) {
    const std::string bin = std::string(ZOV_BINARY_DIR) + "/bin/dralip";
    fs::copy_file(bin, program + "/dralip", fs::copy_options::overwrite_existing);
    const std::string out = dir.File("NOTHING.PRN");
    const std::string run = "ZOV_SETTINGS_DIR='" + settings + "' QT_QPA_PLATFORM=offscreen ZOV_PRINT='" + out + "' ZOV_PRINT_TAB=9 '" +
                            program + "/dralip' 2>&1; echo rc=$?";
    const std::string text = CommandOutput(run);
    EXPECT_NE(text.find("rc=1"), std::string::npos) << text;
    EXPECT_NE(text.find("print nothing"), std::string::npos) << text;
    // The general chapters still print and end with status 0.
    const std::string general = dir.File("GENERAL.PRN");
    const std::string ok = CommandOutput("ZOV_SETTINGS_DIR='" + settings + "' QT_QPA_PLATFORM=offscreen ZOV_PRINT='" + general + "' '" +
                                         program + "/dralip' 2>&1; echo rc=$?");
    EXPECT_NE(ok.find("rc=0"), std::string::npos) << ok;
}

}  // namespace
}  // namespace dralip::test
