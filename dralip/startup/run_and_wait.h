#pragma once
// Running another program of the package from the printing program and
// waiting for it (the chapters start the outside analysis programs this way).

#include <cstdint>
#include <functional>
#include <string_view>

namespace dralip {

// Starts the command line, waits for it with the windows kept responsive and
// returns its exit code. An exit code of 1 asks the program to end: through
// EndProgramRequest, the normal way out (chapter index written, files closed,
// settings kept), after which the caller gets the 1 back.
std::int32_t RunAndWait(std::string_view command);

// Ends the printing program the normal way (set by the main window).
extern std::function<void()> EndProgramRequest;

}  // namespace dralip
