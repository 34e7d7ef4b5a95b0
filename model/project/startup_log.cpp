/*
 * Collects error lines in memory until a log file can take them, then writes them in the order
 * they came. The waiting list is shared by all the functions here, and whichever one writes it out
 * also empties it, so a line is not logged twice.
 */
#include "model/project/startup_log.h"

#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"

namespace model {

namespace {

std::vector<std::string>& Pending() {
    static std::vector<std::string> lines;
    return lines;
}

bool LogOpen() {
    // The number alone is not enough: a file open on it in another mode does not count as the log.
    return rt::Files.IsOpen(ErrorLogFileNumber) &&
           rt::Files.Mode(ErrorLogFileNumber) == rt::OpenMode::Append;
}

}  // namespace

void LogStartupError(const std::string& line) {
    if (LogOpen()) {
        // Waiting lines go first, so the log keeps the order of events.
        FlushStartupLog();
        rt::Print(ErrorLogFileNumber, line);
    } else {
        Pending().push_back(line);
    }
}

void FlushStartupLog() {
    if (!LogOpen()) return;
    for (const std::string& line : Pending()) rt::Print(ErrorLogFileNumber, line);
    Pending().clear();
}

void LogProjectError(const std::string& line) {
    // The file is opened here only when the log is closed and a project is known. Lines still
    // waiting are written ahead of the new one.
    if (LogOpen() || Paths.ProjectBasePath.empty()) {
        LogStartupError(line);
        return;
    }
    const int number = rt::FreeFile();
    rt::Open(number, Paths.ProjectBasePath + ".ERR", rt::OpenMode::Append);
    for (const std::string& waiting : Pending()) rt::Print(number, waiting);
    Pending().clear();
    rt::Print(number, line);
    rt::Close(number);
}

const std::vector<std::string>& PendingStartupLog() { return Pending(); }

void ClearStartupLog() { Pending().clear(); }

std::string MissingFileText(const std::string& path) { return "FILE NOT FOUND: " + path; }

}  // namespace model
