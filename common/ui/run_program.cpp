/*
 * Splits a command line into a program and its arguments, runs the program while window events go
 * on being processed, and folds the outcome into one number: the exit code, or a failure value
 * counted from RunFailureBase. Of the failures, only a program that is not found also raises the
 * message box.
 */
#include "common/ui/run_program.h"

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/process.h"

namespace common {

void ShowProgramNotAvailable(const std::string& program) {
    gui::MsgBox(LangText(program + " programı bu bilgisayarda yüklü değil.",
                         "The program " + program + " is not available on this computer."),
                gui::vbOKOnly | gui::vbExclamation);
}

std::int32_t RunAndWait(std::string_view command) {
    std::vector<std::string> words = rt::SplitCommandLine(command);
    const std::string program = words.empty() ? std::string() : words.front();
    // Without words both ends of the range are words.end(), which gives an empty list;
    // words.begin() + 1 would step past the end of an empty vector.
    const std::vector<std::string> args(words.empty() ? words.end() : words.begin() + 1, words.end());

    rt::RunResult r;
    // An empty command skips the launcher and is reported as a program not found, with an empty
    // name.
    if (!program.empty())
        r = rt::RunAndWaitProgram(program, args, [] { gui::WaitMs(100); }, 0, rt::WindowStyle::NormalFocus);
    else
        r.status = rt::StartStatus::NotFound;

    switch (r.status) {
        case rt::StartStatus::Started:
            return r.exitCode;
        case rt::StartStatus::NotFound:
            ShowProgramNotAvailable(program);
            return RunFailureBase + rt::ErrFileNotFound;
        default:
            return RunFailureBase + rt::ErrPathFileAccess;
    }
}

}  // namespace common
