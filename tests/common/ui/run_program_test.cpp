/*
 * Runs real programs through RunAndWait and checks the exit code, the event handling during the
 * wait and the reported failure.
 */
#include "common/ui/run_program.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "common/helpers/language_state.h"
#include "platform/gui/dialogs.h"

namespace common {
namespace {

TEST(RunProgramTest, ExitCodeOfTheProgram) {
    // The quotes must keep "exit 3" together as one argument for the shell to return 3.
    EXPECT_EQ(RunAndWait("/bin/sh -c \"exit 3\""), 3);
    EXPECT_EQ(RunAndWait("/bin/true"), 0);
}

TEST(RunProgramTest, WindowEventsAreProcessedWhileWaiting) {
    bool fired = false;
    // The timer is due well within the 0.4 seconds of the sleep, and fires just if events are
    // processed meanwhile.
    QTimer::singleShot(50, [&fired] { fired = true; });
    EXPECT_EQ(RunAndWait("/bin/sleep 0.4"), 0);
    EXPECT_TRUE(fired);
}

TEST(RunProgramTest, AMissingProgramIsReportedAndGivesTheFailureValue) {
    Language = LanguageState{};
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(RunAndWait("NOSUCHPROGRAM.EXE 100"), RunFailureBase + 53);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].prompt.find("NOSUCHPROGRAM.EXE"), std::string::npos);

    Language.EnglishFlag = 1;
    answers.AnswerMsgBox(gui::vbOK);
    EXPECT_LT(RunAndWait(""), 0);
    // The responder keeps its questions, so the second message is entry 1.
    EXPECT_NE(answers.Asked()[1].prompt.find("not available"), std::string::npos);
    Language = LanguageState{};
}

}  // namespace
}  // namespace common
