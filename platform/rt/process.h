#pragma once
// Starting other programs of the package: by an argument list, never through
// a shell. Programs named the Windows way ("DRALIP.EXE") are found in the
// program folder without regard to case or ".EXE". A program that is not
// there is a result of its own, never a crash.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The window style asked for. On Linux every style starts the process the
// same way; the style is only recorded in the result.
enum class WindowStyle { Hidden = 0, NormalFocus = 1, MinimizedFocus = 2, MaximizedFocus = 3,
                         NormalNoFocus = 4, MinimizedNoFocus = 6 };

enum class StartStatus { Started, NotFound, Failed };

struct StartResult {
    StartStatus status = StartStatus::Failed;
    int pid = 0;             // process id when started
    int error = 0;           // errno of a failure
    WindowStyle style = WindowStyle::NormalFocus;
    bool Started() const { return status == StartStatus::Started; }
};

struct RunResult {
    StartStatus status = StartStatus::Failed;
    int exitCode = 0;        // exit status; 128 + signal number when killed by a signal
    int error = 0;
};

// Looks `name` up in `folder` (empty: the executable's folder): the entry whose
// name equals `name`, or `name` without a final ".EXE", without regard to
// case, and that is an executable file. A name with a folder part is resolved
// as a path. Empty when there is none.
std::string FindProgram(std::string_view name, std::string_view folder = {});

// Looks a system program (the desktop opener, the sound player) up in the
// folders of the PATH environment value, in their order, with FindProgram's
// rules. Empty when none has it.
std::string FindSystemProgram(std::string_view name);

// Splits a Windows-style command line ("DRALIP.EXE 1", "prog \"a b\" c") into
// its words; double quotes group blanks and are dropped.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Starts `program` (a path, or a name found with FindProgram in the executable's
// folder) with `args` and returns without waiting. The started process is not
// left as a zombie when it ends.
StartResult StartProgram(std::string_view program, const std::vector<std::string>& args,
                         WindowStyle style = WindowStyle::NormalFocus);

// Whether a process that StartProgram started still runs, and the request to
// end it (false when it is not one of ours or has ended already).
bool ProgramRunning(int pid);
bool EndProgram(int pid);

// Starts `program` and waits for its end. While it runs: look at its state,
// call `pump` (may be empty), sleep `pollMs` milliseconds (pass 0 when the
// pump itself waits), and again. A process that cannot be queried gives the
// exit code 0 at once.
RunResult RunAndWaitProgram(std::string_view program, const std::vector<std::string>& args,
                            const std::function<void()>& pump = {}, int pollMs = 100,
                            WindowStyle style = WindowStyle::NormalFocus);

}  // namespace rt
