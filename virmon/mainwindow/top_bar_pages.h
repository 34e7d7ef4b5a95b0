#pragma once
// The tab pages of the top bar (page 1 the viewer; 2, 4 and 5 hand the
// project to another program of the package; 3 the diaphragm display or the
// 3D DXF program), the workshop viewer's button, and the window's resize.

#include <string>
#include <vector>

namespace virmon {

class ZovMain;

void TopBarPageChange(ZovMain& w, int page);

// The workshop viewer's area on the screen (pixels) and its arguments:
// the quoted project path, then x, y, width and height as Str gives them.
struct WorkshopArea {
    long X = 0, Y = 0, W = 0, H = 0;
};
WorkshopArea WorkshopAreaOf(double mainLeftTwips, double mainTopTwips, double toolWindowTopTwips,
                            double toolDockHeightTwips, int screenWidthPx);
// The area of the main window as it stands.
WorkshopArea WorkshopAreaOfMainWindow(const ZovMain& w);
std::vector<std::string> WorkshopArguments(const std::string& projectPath, const WorkshopArea& a);

// The click on ZovWorkshop: opens the workshop viewer, or ends it when the
// button is released.
void WorkshopClick(ZovMain& w, bool pressed);
// The main window's resize: a docked 3D view is shown again.
void MainWindowResized(ZovMain& w);
// Whether the workshop viewer we started still runs.
bool WorkshopRunning();

}  // namespace virmon
