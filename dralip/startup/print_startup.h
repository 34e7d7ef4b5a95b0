#pragma once
// The start-up of the printing program: the folders, the settings, the
// options and codes, the project text, the library files, the result files on
// their fixed numbers and the member preparation passes, all through the
// shared project model; then the start values of the print engine and the
// chapter index of the project.
//
// A run-time error ends the start-up with the processing-error message; a
// missing current-project file or a beam or column result file of a wrong
// length ends it silently. In both cases every file is closed.

#include <string>

namespace dralip {

enum class StartOutcome { Started, Stopped, Failed };

struct StartResult {
    StartOutcome Outcome = StartOutcome::Started;
    int ErrorNumber = 0;
    std::string ErrorDescription;
};

// Loads the project of the data folder for the program in `programFolder`.
StartResult StartPrinter(const std::string& programFolder);

// The print engine's start values (also what tests start from).
void SetPrintEngineStartValues();

// "Error :" (or "Hata :") with the number and description.
std::string ProcessingErrorText(int number, const std::string& description);

// Ends the run: the chapter index written, every file closed, the page bottom
// space kept in the settings.
void ClosePrinterRun();

}  // namespace dralip
