// Entry of the virmon program, the results viewer. It starts on the project
// that the current-project file of the data folder names; a numeric argument
// is the start argument ("virmon 64" ...). The main window's load runs the
// start-up. With ZOV_SNAPSHOT set the first screen is written as a PNG and
// the program ends.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/paths.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"

int main(int argc, char** argv) {
    gui::Application app(argc, argv);
    gui::Application::SetUnhandledErrorHandler(virmon::ShowProcessingError);
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += rt::FromOsName(argv[i]);
    }
    virmon::Startup.CommandLine = commandLine;
    virmon::Startup.ExeFolder = rt::ExeFolder();

    int status = 0;
    {
        virmon::ZovMain window;
        window.Show();
        switch (window.Outcome()) {
            case virmon::StartOutcome::Started: break;
            case virmon::StartOutcome::Failed: return 1;
            case virmon::StartOutcome::HandedOver: return 0;
            default:
                // The start-up's silent stops (no current project, a result
                // file of a wrong length, another viewer on the project) end a
                // window run without a word; a headless run has no first
                // screen to write, and says so.
                if (!gui::SnapshotRequested()) return 0;
                std::fprintf(stderr, "virmon: the start-up stopped before the first screen; no snapshot was written to \"%s\"\n",
                             gui::SnapshotPath().c_str());
                return 1;
        }
        if (gui::SnapshotRequested()) {
            // Commands run at start-up may have opened tool windows beside
            // the main window: the snapshot shows every visible window.
            const bool written = std::getenv("ZOV_COMMANDS") ? gui::WriteAllWindowsSnapshot(gui::SnapshotPath())
                                                             : gui::WriteSnapshot(&window);
            status = gui::SnapshotRunStatus(written);
        } else {
            status = app.Run();
        }
    }
    virmon::CloseViewerRun();
    return status;
}
