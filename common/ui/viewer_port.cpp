/*
 * Keeps two registrations, the viewer port and the help picture window, and gives the port's
 * default help calls their behaviour: they are forwarded to the registered help window and do
 * nothing without one. The pointer queries go to the desktop helpers instead.
 */
#include "common/ui/viewer_port.h"

#include <QWidget>

#include "platform/gui/desktop.h"

namespace common {

namespace {
// Both pointers are borrowed: nothing here deletes the objects, so a registered object must be
// replaced or set to nullptr before it is destroyed.
ViewerPort* registered = nullptr;
HelpPictureWindow* helpWindow = nullptr;
}

QPoint ViewerPort::PointerPosPx() const { return gui::CursorPosPx(); }
const QWidget* ViewerPort::WindowAtPx(QPoint p) const { return gui::WidgetAtPx(p); }

void ViewerPort::ShowHelpPicture(std::int32_t picture) {
    if (helpWindow) helpWindow->ShowPicture(picture);
}
void ViewerPort::SetHelpOpacity(std::int32_t alpha) {
    if (helpWindow) helpWindow->SetOpacity(alpha);
}
void ViewerPort::MoveHelpWindow(std::int32_t xPx, std::int32_t yPx) {
    if (helpWindow) helpWindow->MoveTo(xPx, yPx);
}
void ViewerPort::HideHelpWindow() {
    if (helpWindow) helpWindow->HideWindow();
}
void ViewerPort::WriteOnHelpPicture(std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t colour,
                                    const std::string& text, bool bold, double size) {
    if (helpWindow) helpWindow->WriteOnPicture(picture, x, y, colour, text, bold, size);
}

void SetHelpPictureWindow(HelpPictureWindow* window) { helpWindow = window; }
HelpPictureWindow* CurrentHelpPictureWindow() { return helpWindow; }

void SetViewerPort(ViewerPort* port) { registered = port; }
ViewerPort* CurrentViewerPort() { return registered; }

}  // namespace common
