#pragma once
// The viewer's start-up: the only loader of a project. Run once by the main
// window's load, it decodes the start argument, reads the settings, the
// working folder, the options and the project, takes the project's lock,
// loads the library tables, opens the result file set, runs the record
// passes, draws the first plan, runs what the start argument asks for and
// builds the report summary.
//
// A run-time error anywhere in it ends the run with the processing-error
// message; a missing current-project file, a project held by another viewer
// and a beam or column result file of a wrong length end it silently. In
// both cases every file is closed and the lock released before it returns;
// the caller then ends the program.

#include <string>

#include "model/project/project_save.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

// Needs the main window (MainWindow()); takes the command line and the
// executable's folder from `Startup`.
StartOutcome StartViewer();

// "Error :" (or "Hata :") followed by the number, "-" and the description.
std::string ProcessingErrorText(int number, const std::string& description);

// The processing-error message box ("ZOV4 PROCESSING ERROR").
void ShowProcessingError(int number, const std::string& description);

// The foundation-analysis program "PODRIX" takes over with argument 8. The
// project is saved first, as for every hand-over. When the program is not
// installed the user is told so, nothing is saved and false is returned (the
// viewer goes on); otherwise true (the result files are closed: the caller
// ends the program).
bool StartFoundationProgram();

// What ending the run needs: every file closed, the project lock released.
void CloseViewerRun();

// The message on the options values out of their range whose defaults the
// last options read used in their place, in the current language; empty
// when every value was in range.
std::string DefaultsInUseText();

// The save's release of the window state (model::SaveHooks, registered by the
// start-up): the finite-element view is released, the drawing picture
// disabled and pending window events processed.
void ReleaseWindowStateForSave();

// What the engineer is told after a save, in the current language; empty
// when the save needs no word.
std::string SaveOutcomeText(model::SaveOutcome outcome);

// Saves the project (model::SaveProject) and tells the engineer when the
// project text could not be written whole.
model::SaveOutcome SaveProjectAndTell();

}  // namespace virmon
