#pragma once
// The top-level windows of the desktop, of every program: their titles, and
// showing one of them maximised in front. Only the X11 desktop lets a program
// see other programs' windows; elsewhere (a Wayland session, no display) the
// list is empty and nothing can be shown.

#include <cstdint>
#include <string>
#include <vector>

namespace gui {

struct DesktopWindow {
    std::uint32_t id = 0;
    std::string title;  // UTF-8; empty for a window without a title
};

// In the order the desktop keeps them: the window manager's list of the
// windows it manages, or, without one, the root window's children.
std::vector<DesktopWindow> DesktopWindows();

// Shows the window (mapped again when it was hidden or minimised) over the
// whole screen and in front; false when the desktop does not allow it.
bool ShowDesktopWindowMaximised(std::uint32_t id);

}  // namespace gui
