#pragma once
// Start-up of the ZUR editor that needs no window: the command line, the
// language setting, and the library-only run ("ZUR.EXE 1") that makes sure
// "ZUR.LIB" exists in the program folder and ends.

#include <string>
#include <vector>

namespace zur {

// The command-line text: the arguments joined by blanks.
std::string CommandText(const std::vector<std::string>& args);

// Whether the command line asks only for the library: its numeric value is 1
// ("1", " 1", "1.0"). Any other text behaves like none.
bool LibraryOnlyRun(const std::string& commandText);

// Reads "ZOVlanguage" (application "Melvora V14.0", section "Settings",
// default "0") into the language flag of the texts: nonzero, rounded to a
// whole number, means English.
void ReadLanguageSetting();

// The library-only run: loads (and when needed writes) "ZUR.LIB" in the
// program folder. Returns the exit status: 0, or 1 when the library could
// not be written (the reason goes to standard error).
int EnsureZurLibrary(const std::string& programFolder);

}  // namespace zur
