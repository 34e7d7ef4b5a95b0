#pragma once
// The start-up's error log: lines appended to the project's ".ERR" file,
// which the start-up opens for appending on file number 4 once the project
// is known. Lines logged before that (missing program-folder files found
// while the settings and options are read) wait in memory until
// FlushStartupLog is called right after the log file has been opened.

#include <string>
#include <vector>

namespace model {

// File number of the open ".ERR" log.
inline constexpr int ErrorLogFileNumber = 4;

// Appends one line to the log (or keeps it until the log is open).
void LogStartupError(const std::string& line);

// Writes the waiting lines to the open log file; does nothing while the log
// is not open.
void FlushStartupLog();

// The lines still waiting (tests, and callers without a log file).
const std::vector<std::string>& PendingStartupLog();
void ClearStartupLog();

// Appends one line to the project's ".ERR" log at once: on the open log, or
// else by opening "<ProjectBasePath>.ERR" for appending and closing it
// again. Without a project the line waits like a start-up line.
void LogProjectError(const std::string& line);

// The log line for a missing file: "FILE NOT FOUND: <path>".
std::string MissingFileText(const std::string& path);

}  // namespace model
