// Entry of the zur program: "zur 1" makes sure "ZUR.LIB" exists in the
// program folder and ends without a window; without that argument the
// library editor opens.

#include <cstdlib>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/gui/application.h"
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
    // A headless run writes the first screen as a picture and ends.
    if (const char* snapshot = std::getenv("ZOV_SNAPSHOT"); snapshot != nullptr && *snapshot != '\0') {
        for (int i = 0; i < 5; ++i) gui::DoEvents();
        const bool saved = form.grab().save(QString::fromLocal8Bit(snapshot), "PNG");
        return saved ? 0 : 1;
    }
    return app.Run();
}
