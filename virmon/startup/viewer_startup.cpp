#include "virmon/startup/viewer_startup.h"

#include <exception>

#include "common/helpers/lang_text.h"
#include "platform/gui/controls_base.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/project/project_lock.h"
#include "model/project/project_save.h"
#include "common/ui/run_program.h"
#include "virmon/startup/startup_steps.h"
#include "virmon/startup/viewer_ports.h"
#include "model/project/working_folder.h"

using namespace model;

namespace virmon {

namespace {

constexpr const char* FoundationProgram = "PODRIX.EXE";

bool Running = false;

StartOutcome Fail(ZovMain& w, int number, const std::string& description) {
    w.SetEnabled(true);
    gui::SetScreenMousePointer(gui::vbDefault);
    ShowProcessingError(number, description);
    CloseViewerRun();
    return StartOutcome::Failed;
}

StartOutcome Run(ZovMain& w) {
    StartContext c{w};
    // The shared plan-outline and load-case helpers reach the model through these.
    RegisterViewerPorts();
    try {
        StartEnvironment(c);
        StartResultFiles(c);
        StartFirstScreen(c);
        StartClosingRuns(c);
    } catch (const StartupStop& stop) {
        gui::SetScreenMousePointer(gui::vbDefault);
        CloseViewerRun();
        return stop.outcome;
    } catch (const rt::VbError& e) {
        return Fail(w, e.number, e.description);
    } catch (const gui::UnansweredDialog&) {
        throw;
    } catch (const std::bad_alloc&) {
        return Fail(w, rt::ErrOutOfMemory, rt::ErrorDescription(rt::ErrOutOfMemory));
    } catch (const std::exception& e) {
        return Fail(w, 51, e.what());
    }
    gui::SetScreenMousePointer(gui::vbDefault);
    return StartOutcome::Started;
}

}  // namespace

std::string ProcessingErrorText(int number, const std::string& description) {
    return common::LangText("Hata :", "Error :") + std::to_string(number) + "-" + description;
}

void ShowProcessingError(int number, const std::string& description) {
    gui::MsgBox(ProcessingErrorText(number, description), gui::vbCritical | gui::vbOKOnly,
                common::LangText("ZOV4 İŞLEM HATASI", "ZOV4 PROCESSING ERROR"));
}

void CloseViewerRun() {
    rt::CloseAll();
    ReleaseProjectLock();
}

bool StartFoundationProgram() {
    const std::string program = rt::FindProgram(FoundationProgram, Paths.ProgramFolder);
    if (program.empty()) {
        common::ShowProgramNotAvailable("PODRIX");
        return false;
    }
    SaveProject();
    if (!rt::StartProgram(program, {"8"}, rt::WindowStyle::Hidden).Started()) common::ShowProgramNotAvailable("PODRIX");
    return true;
}

StartOutcome StartViewer() {
    ZovMain* w = MainWindow();
    if (!w) rt::Raise(91, "The main window does not exist");
    // The start-up runs once; the main window's load runs it.
    if (Running) return StartOutcome::Started;
    Running = true;
    gui::SetScreenMousePointer(gui::vbHourglass);
    StartOutcome outcome = StartOutcome::Started;
    try {
        outcome = Run(*w);
    } catch (...) {
        Running = false;
        throw;
    }
    Running = false;
    Startup.Outcome = outcome;
    return outcome;
}

}  // namespace virmon
