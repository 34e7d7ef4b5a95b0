/*
 * Runs the viewer's start-up stages in order under a write journal and turns their end into a
 * StartOutcome. StartViewer keeps out nested calls and hands over to Run, where a stage ends the
 * start by throwing: StartupStop carries its own outcome, while other errors go through Fail,
 * except an unanswered dialog, which passes on to the caller. The save messages and the launch of
 * the foundation program are here too.
 */
#include "virmon/startup/viewer_startup.h"

#include <exception>

#include "common/helpers/lang_text.h"
#include "platform/gui/controls_base.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "platform/rt/write_journal.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/clock.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/project/project_lock.h"
#include "model/project/project_save.h"
#include "common/ui/run_program.h"
#include "virmon/startup/startup_steps.h"
#include "virmon/startup/viewer_ports.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"

using namespace model;

namespace virmon {

namespace {

constexpr const char* FoundationProgram = "PODRIX.EXE";

// True while Run is at work. The stages handle window events through gui::DoEvents, and one of
// these could call StartViewer again. It is cleared at the end, so it stops a nested call, not a
// later one.
bool Running = false;

// The window and the pointer are put back first, because the message box waits for the user. The
// files are closed before the journal rolls back, so that it does not restore files this run still
// has open.
StartOutcome Fail(ZovMain& w, rt::WriteJournal& journal, int number, const std::string& description) {
    w.SetEnabled(true);
    gui::SetScreenMousePointer(gui::vbDefault);
    ShowProcessingError(number, description);
    CloseViewerRun();
    journal.RollBack();
    return StartOutcome::Failed;
}

StartOutcome Run(ZovMain& w) {
    StartContext c{w, 0, 0, false, 0, 0, nullptr};
    // The steps write result records, library tables and the options file as
    // they go; a start that does not get to its end puts them back, so that
    // the project folder is as it was before.
    rt::WriteJournal journal;
    // The shared plan-outline and load-case helpers reach the model through these.
    RegisterViewerPorts();
    // Set before the stages run, since StartFirstScreen can already save the project when it hands
    // over to the foundation program.
    SaveHooks.ReleaseWindowState = ReleaseWindowStateForSave;
    Startup.StartedAt = rt::MonotonicSeconds();
    try {
        StartEnvironment(c);
        StartResultFiles(c);
        Startup.PassesEndedAt = rt::MonotonicSeconds();
        StartFirstScreen(c);
        Startup.ClosingRunsAt = rt::MonotonicSeconds();
        StartClosingRuns(c);
        // The docked 3D view builds its scene once, from here on between the
        // window's events (at once for a snapshot, which shows the whole screen).
        ReleaseView3DScene(!gui::SnapshotRequested());
    } catch (const StartupStop& stop) {
        // Open3DView may have put a hold on the scene. Each handler here drops it first, whichever
        // stage threw, so that no hold outlives a start that failed.
        DropView3DSceneHold();
        gui::SetScreenMousePointer(gui::vbDefault);
        CloseViewerRun();
        // A hand-over leaves the project to the program that took over.
        if (stop.outcome != StartOutcome::HandedOver) journal.RollBack();
        return stop.outcome;
    } catch (const rt::VbError& e) {
        DropView3DSceneHold();
        return Fail(w, journal, e.number, e.description);
    } catch (const gui::UnansweredDialog&) {
        DropView3DSceneHold();
        // No message box here: StartViewer clears Running and throws this on, and Startup.Outcome
        // is left as it was.
        throw;
    } catch (const std::bad_alloc&) {
        DropView3DSceneHold();
        // std::bad_alloc is a std::exception, so this handler must stay above the general one,
        // which would report it under number 51.
        return Fail(w, journal, rt::ErrOutOfMemory, rt::ErrorDescription(rt::ErrOutOfMemory));
    } catch (const std::exception& e) {
        DropView3DSceneHold();
        return Fail(w, journal, 51, e.what());
    }
    gui::SetScreenMousePointer(gui::vbDefault);
    return StartOutcome::Started;
}

}  // namespace

// In English, number 53 with "File not found" gives "Error :53-File not found".
std::string ProcessingErrorText(int number, const std::string& description) {
    return common::LangText("Hata :", "Error :") + std::to_string(number) + "-" + description;
}

void ShowProcessingError(int number, const std::string& description) {
    // A damaged, unreadable or unwritable file is named in the message.
    gui::MsgBox(ProcessingErrorText(number, rt::WithLastFileUsed(description)), gui::vbCritical | gui::vbOKOnly,
                common::LangText("ZOV4 İŞLEM HATASI", "ZOV4 PROCESSING ERROR"));
}

// The lock goes last, so that the project is not offered to others while its files are still open
// here.
void CloseViewerRun() {
    rt::CloseAll();
    ReleaseProjectLock();
}

std::string DefaultsInUseText() {
    const std::string text = model::OutOfRangeOptionsText();
    if (text.empty()) return text;
    return text + common::LangText("Bu değerler tasarım sonuçlarını değiştirir.",
                                   "These values change the design results.");
}

// Releases the viewport in any state above 0, also in 1 to 99, where ReturnToPlan would refuse.
// SCR stays disabled afterwards; ReturnToPlan is what enables it again.
void ReleaseWindowStateForSave() {
    if (FeaDisplay.FeaMainViewState > 0) ReleaseFeaViewport();
    if (ZovMain* w = MainWindow()) w->SCR.SetEnabled(false);
    gui::DoEvents();
}

// An empty text means there is nothing to tell, and SaveProjectAndTell then shows no message box.
std::string SaveOutcomeText(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::NotWrittenPartial:
            return common::LangText(
                "Proje dosyası yalnız kısmen okunabildi; değişiklikler kaydedilmedi, dosya olduğu gibi "
                "bırakıldı:\n",
                "The project file could be read only in part; the changes were not saved and the file was "
                "left as it was:\n") +
                Paths.ProjectPath;
        case SaveOutcome::WrittenKeepingUnread:
            return common::LangText(
                "Proje dosyası yalnız bir bölüme kadar okunabildi; okunan bölümler kaydedildi, kalanı "
                "olduğu gibi bırakıldı:\n",
                "The project file could be read only up to one of its sections; the sections read were "
                "saved and the rest was left as it was:\n") +
                Paths.ProjectPath;
        default:
            return std::string();
    }
}

SaveOutcome SaveProjectAndTell() {
    const SaveOutcome outcome = SaveProject();
    const std::string text = SaveOutcomeText(outcome);
    if (!text.empty())
        gui::MsgBox(text,
                    (outcome == SaveOutcome::NotWrittenPartial ? gui::vbExclamation : gui::vbInformation) |
                        gui::vbOKOnly,
                    common::LangText("PROJE KAYDI", "PROJECT SAVE"));
    return outcome;
}

// The program is looked up before the save, so when it is not found the project file is not
// written, the result is false and StartFirstScreen goes on to the 3D view. On true it throws
// StartupStop with HandedOver, and Run then closes the files and the lock without rolling back.
bool StartFoundationProgram() {
    const std::string program = rt::FindProgram(FoundationProgram, Paths.ProgramFolder);
    if (program.empty()) {
        common::ShowProgramNotAvailable("PODRIX");
        return false;
    }
    SaveProjectAndTell();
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
        // Without this, each later call would return Started without running a stage.
        Running = false;
        throw;
    }
    Running = false;
    Startup.Outcome = outcome;
    return outcome;
}

}  // namespace virmon
