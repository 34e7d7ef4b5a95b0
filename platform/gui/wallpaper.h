#pragma once
// The desktop picture of the user's desktop.

#include <functional>
#include <string>

namespace gui {

// Makes the picture file at `path` the desktop picture: the desktop shows it
// at once and keeps it for the user's later sessions. Asked of the desktop
// portal on the session bus (org.freedesktop.portal.Wallpaper). False, and
// nothing changed, when there is no session bus or portal, the portal has no
// desktop picture service, or the desktop refused or did not answer.
bool SetDesktopPicture(const std::string& path);

// Tests put a stand-in in place of the desktop call (an empty function puts
// the real call back).
void SetDesktopPictureCall(std::function<bool(const std::string&)> call);

// The real call on the session bus, whatever stand-in is set.
bool SetDesktopPictureByPortal(const std::string& path);

}  // namespace gui
