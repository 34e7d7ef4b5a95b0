#pragma once
// Running another program of the package from the printing program and
// waiting for it (the chapters start the outside analysis programs this way).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dralip {

// Starts the command line, waits for it with the windows kept responsive and
// returns its exit code. An exit code of 1 asks the program to end: through
// EndProgramRequest, the normal way out (chapter index written, files closed,
// settings kept), after which the caller gets the 1 back.
std::int32_t RunAndWait(std::string_view command);

// The same for a program of the program folder `folder` (found without
// regard to case or ".EXE") started with an argument list, never through a
// shell, so that an argument keeps its blanks. A program that is not there
// gets the "not available" message and common::RunFailureBase + 53.
std::int32_t RunAndWait(const std::string& program, const std::vector<std::string>& args, const std::string& folder);

// Ends the printing program the normal way (set by the main window).
extern std::function<void()> EndProgramRequest;

}  // namespace dralip
