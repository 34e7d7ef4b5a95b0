/*
 * Holds one port without owning it; each new registration replaces the last.
 */
#include "common/helpers/viewer_port.h"

namespace common {

namespace {
ViewerPort* registered = nullptr;
}

void SetViewerPort(ViewerPort* port) { registered = port; }
ViewerPort* CurrentViewerPort() { return registered; }

}  // namespace common
