#pragma once
// Opening a file with the desktop's default program for its type (a written
// spreadsheet, a PDF), through the desktop's opener "xdg-open", started with
// an argument list and not waited for.

#include <string>

namespace office {

enum class OpenStatus {
    Started,        // the opener was started with the file
    NotAvailable,   // no opener on this system: nothing was started
    NoFile,         // the file does not exist
    Failed,         // the opener could not be started
};

// The opener program found on the search path (PATH), or "" when there is none.
std::string DesktopOpener();

// Starts the opener with `path` (code-page text) as its one argument.
OpenStatus OpenDocument(const std::string& path);

}  // namespace office
