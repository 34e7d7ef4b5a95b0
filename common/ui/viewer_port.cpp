#include "common/ui/viewer_port.h"

#include <QWidget>

#include "platform/gui/desktop.h"

namespace common {

namespace {
ViewerPort* registered = nullptr;
}

QPoint ViewerPort::PointerPosPx() const { return gui::CursorPosPx(); }
const QWidget* ViewerPort::WindowAtPx(QPoint p) const { return gui::WidgetAtPx(p); }

void SetViewerPort(ViewerPort* port) { registered = port; }
ViewerPort* CurrentViewerPort() { return registered; }

}  // namespace common
