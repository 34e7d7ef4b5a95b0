/*
 * Runs another program to its end and turns an exit code of 1 into a request to end this one,
 * either from a ready command line or from a program looked up in a folder.
 */
#include "dralip/startup/run_and_wait.h"

#include "common/ui/run_program.h"
#include "platform/gui/application.h"
#include "platform/rt/errors.h"
#include "platform/rt/process.h"

namespace dralip {

std::function<void()> EndProgramRequest;

std::int32_t RunAndWait(std::string_view command) {
    const std::int32_t code = common::RunAndWait(command);
    // Calling an empty std::function would throw, so an unset request is skipped; the caller gets
    // the 1 either way.
    if (code == 1 && EndProgramRequest) EndProgramRequest();
    return code;
}

std::int32_t RunAndWait(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
    // VIRMON.EXE is shown as VIRMON; a name without a dot is shown whole.
    const std::string shown = program.substr(0, program.find('.'));
    const std::string path = rt::FindProgram(program, folder);
    if (path.empty()) {
        common::ShowProgramNotAvailable(shown);
        return common::RunFailureBase + rt::ErrFileNotFound;
    }
    const rt::RunResult r = rt::RunAndWaitProgram(path, args, [] { gui::WaitMs(100); }, 0, rt::WindowStyle::NormalFocus);
    if (r.status != rt::StartStatus::Started) {
        common::ShowProgramNotAvailable(shown);
        return common::RunFailureBase + rt::ErrPathFileAccess;
    }
    if (r.exitCode == 1 && EndProgramRequest) EndProgramRequest();
    return r.exitCode;
}

}  // namespace dralip
