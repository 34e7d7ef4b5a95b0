/*
 * Looks for the program before anything is closed, then holds input back while the project is
 * saved, the program started and the wait run. A failed start opens the result files again and
 * releases input; a good one ends in the EndViewer hook.
 */
#include "virmon/commands/hand_over.h"

#include "common/ui/run_program.h"
#include "common/helpers/number_text_state.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "virmon/commands/command_state.h"
#include "virmon/startup/viewer_startup.h"

namespace virmon {

HandOverHooks HandOvers;

HandOverResult HandOver(const std::string& program, const std::vector<std::string>& args, int waitMs,
                        rt::WindowStyle style, bool saveProject) {
    const std::string path = rt::FindProgram(program, model::Paths.ProgramFolder);
    std::string shown = program;
    if (const auto dot = shown.rfind('.'); dot != std::string::npos) shown.resize(dot);
    if (path.empty()) {
        common::ShowProgramNotAvailable(shown);
        return HandOverResult::Missing;
    }
    Commands.Busy = true;
    if (saveProject)
        SaveProjectAndTell();
    else
        rt::CloseAll();
    const bool started = rt::StartProgram(path, args, style).Started();
    if (!started) {
        // The save closed the result files: the viewer goes on with them open again.
        model::ResultFileContext context;
        // The files are closed by now on either path, by the save or by CloseAll, so both need the
        // reopening.
        context.BasePath = model::Paths.ProjectBasePath;
        context.SeismicStoreyCount = common::NumberText.SeismicStoreyCount;
        model::OpenResultFileSet(context);
        Commands.Busy = false;
        common::ShowProgramNotAvailable(shown);
        return HandOverResult::StartFailed;
    }
    if (waitMs > 0) gui::WaitMs(waitMs);
    Commands.Busy = false;
    // Busy is cleared before the hook runs; without a hook the viewer stays and Started is still
    // returned.
    if (HandOvers.EndViewer) HandOvers.EndViewer();
    return HandOverResult::Started;
}

}  // namespace virmon
