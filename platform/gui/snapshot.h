#pragma once
// Headless runs: with ZOV_SNAPSHOT=file.png in the environment a program
// builds its first screen, writes it as a PNG and ends with status 0.
// The program, once its first screen is built, ends as after a window run
// (its windows and then its application go, in that order):
//     if (gui::SnapshotRequested())
//         return gui::SnapshotRunStatus(gui::WriteSnapshot(&mainWindow));
// Tests use WriteSnapshot with a path of their own and stay running.

#include <string>
#include <string_view>

class QWidget;

namespace gui {

// Whether ZOV_SNAPSHOT names a file, and that file (a file-system path).
bool SnapshotRequested();
std::string SnapshotPath();

// Renders `window` with its child widgets (GL views included) into a PNG of
// the window's client size. A window not shown yet is shown first; pending
// window events run before the picture is taken. False when there is no
// window or the file cannot be written.
bool WriteSnapshot(QWidget* window, std::string_view path);
// The same to SnapshotPath().
bool WriteSnapshot(QWidget* window);

// Renders every visible top-level window at its place on the screen into
// one PNG covering all of them (a main window with its tool windows).
bool WriteAllWindowsSnapshot(std::string_view path);

// The program's status: 0 when the snapshot was written, else 1 (with a
// message on standard error).
int SnapshotRunStatus(bool written);

}  // namespace gui
