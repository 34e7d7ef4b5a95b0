#pragma once
// Hand-over to another program of the package: the project is saved (which
// closes the result files), the program is started from the program folder
// and the viewer ends. A program that is not there is named to the user and
// the viewer stays with everything open; when the start fails after the
// save, the result files are opened again, the user is told and the viewer
// stays.

#include <functional>
#include <string>
#include <vector>

#include "platform/rt/process.h"

namespace virmon {

struct HandOverHooks {
    // Ends the viewer after a started hand-over (unloads the main window).
    std::function<void()> EndViewer;
};

enum class HandOverResult { Started, Missing, StartFailed };

// Input is disabled (Commands.Busy) during the save, the start and the wait.
extern HandOverHooks HandOvers;

// The program starts hidden unless `style` says otherwise. Without
// `saveProject` the project is not written: the files are only closed
// before the start (the outside performance program reads the project as
// it stands on disk).
HandOverResult HandOver(const std::string& program, const std::vector<std::string>& args, int waitMs,
                        rt::WindowStyle style = rt::WindowStyle::Hidden, bool saveProject = true);

}  // namespace virmon
