#pragma once
// Running another program of the package and waiting for it: the options
// program, the mesh library editor, the analysis program. The viewer's
// windows stay responsive while it waits (pending window events are
// processed between polls). The plain pause of the viewer is gui::WaitMs.

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// The value RunAndWait gives for a program that could not be started:
// RunFailureBase + the error number (53 for a missing program file).
inline constexpr std::int32_t RunFailureBase = -2147221504;

// Starts the command line (a program and its arguments, split by blanks,
// double quotes grouping; a program named without a folder is looked up in
// the program folder without regard to case or ".EXE"), with no shell, and
// waits for it to end while processing window events every 100 ms. Returns
// the program's exit code. A program that is not there gets the message
// that it is not available (in the language of the run) and the failure
// value RunFailureBase + 53; any other failure to start RunFailureBase + 75.
std::int32_t RunAndWait(std::string_view command);

// The message, in the language of the run, that a program of the package is
// not installed in the program folder. The caller goes on as after a failed start.
void ShowProgramNotAvailable(const std::string& program);

}  // namespace common
