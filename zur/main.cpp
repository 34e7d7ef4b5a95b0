// Entry of the zur program: "zur 1" makes sure "ZUR.LIB" exists in the
// program folder and ends without a window; without that argument the
// library editor opens.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/paths.h"
#include "zur/editor_state.h"
#include "zur/library_window.h"
#include "zur/startup.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    zur::Editor.CommandText = zur::CommandText(args);
    zur::Editor.ProgramFolder = rt::ExeFolder();
    if (zur::LibraryOnlyRun(zur::Editor.CommandText)) return zur::EnsureZurLibrary(zur::Editor.ProgramFolder);

    gui::Application app(argc, argv);
    zur::Form1 form;
    form.Show();
    if (gui::SnapshotRequested()) return gui::SnapshotRunStatus(gui::WriteSnapshot(&form));
    return app.Run();
}
