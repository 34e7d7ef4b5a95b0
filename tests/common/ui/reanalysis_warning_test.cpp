/*
 * Checks when WarnIfReanalysisNeeded asks for a new analysis, by giving the project's files chosen
 * write times. File creates a file with its time, and Warning makes the call and returns the
 * message shown. The files stay in the temporary folder between calls, so each step of a test
 * builds on the times set before it.
 */
#include "common/ui/reanalysis_warning.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/helpers/language_state.h"
#include "platform/gui/dialogs.h"
#include "support/temp_folder.h"

namespace common {
namespace {

namespace fs = std::filesystem;

class ReanalysisWarningTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language = LanguageState{};
        base = dir.File("PRJ");
    }
    void TearDown() override { Language = LanguageState{}; }
    // A file whose last-write time is `seconds` after a fixed moment.
    void File(const std::string& ext, int seconds) {
        const fs::path p = base + ext;
        // The temporary stream is closed at the end of this statement; a later close could
        // overwrite the time set next.
        std::ofstream(p) << "x";
        fs::last_write_time(p, fs::file_time_type(std::chrono::seconds(1700000000 + seconds)));
    }
    // The prompt of the one message shown, or "" when none was shown.
    std::string Warning() {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK);
        WarnIfReanalysisNeeded(base);
        if (answers.Asked().empty()) return "";
        EXPECT_EQ(answers.Asked().size(), 1u);
        const gui::DialogQuestion& q = answers.Asked()[0];
        EXPECT_EQ(q.buttons, gui::vbOKOnly | gui::vbCritical);
        // Kept for the test to read after the call; a run without a message leaves the earlier
        // title.
        title = q.title;
        return q.prompt;
    }
    testing_support::TempFolder dir;
    std::string base;
    std::string title;
};

const std::string SizeText = "Analiz sonrası eleman boyutlarında değişim nedeniyle,\rmutlaka yeniden analiz yapılmalıdır.";
const std::string OptionText =
    "Analiz sonrası, analiz opsiyonlarında değişim nedeniyle,\rmutlaka yeniden analiz yapılmalıdır.";

TEST_F(ReanalysisWarningTest, ComparesTheFileTimes) {
    File(".ZO4", 0);
    File(".EAR", 10);
    File(".OPS", 20);
    // The options file is newer than the results here, yet no message comes: the .ZO4 time is what
    // is compared with them.
    EXPECT_EQ(Warning(), "");
    File(".ZO4", 10);  // as old as the results
    EXPECT_EQ(Warning(), "");
    File(".ZO4", 30);
    EXPECT_EQ(Warning(), SizeText);
    EXPECT_EQ(title, "ÖNEMLİ UYARI");
    // Now .ZO4 and .OPS have the same time, which selects the option text instead of the size
    // text.
    File(".OPS", 30);
    EXPECT_EQ(Warning(), OptionText);
    Language.EnglishFlag = 1;
    EXPECT_EQ(Warning(), "After analysis, due to the change in analysis option,\rre-analysis should be made to do.");
    EXPECT_EQ(title, "WARNING IMPORTANT");
}

TEST_F(ReanalysisWarningTest, MissingFilesForceTheWarning) {
    // Second 0 is still a real moment, so it differs from the 0 that a missing file counts as.
    File(".ZO4", 0);
    File(".OPS", 0);
    EXPECT_EQ(Warning(), OptionText);  // no results: shown whatever the times
    fs::remove(base + ".ZO4");
    File(".EAR", 5);
    EXPECT_EQ(Warning(), SizeText);    // no project text: P = 0 differs from O
    fs::remove(base + ".OPS");
    EXPECT_EQ(Warning(), OptionText);  // P = O = 0
}

}  // namespace
}  // namespace common
