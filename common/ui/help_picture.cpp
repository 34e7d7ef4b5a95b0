/*
 * Fades a help picture in and out as the pointer enters and leaves registered controls, one step
 * per call of HoverHelpPicture. HelpHover carries the opacity and the shown entry from one call to
 * the next, and everything visible goes through the viewer port.
 */
#include "common/ui/help_picture.h"

#include <algorithm>
#include <string>

#include "common/ui/viewer_port.h"

namespace common {

HelpHoverState HelpHover;

namespace {

// The registered port, or without one the plain port: the pointer from the
// desktop, the help calls to the help picture window.
ViewerPort& Port() {
    static ViewerPort plain;
    ViewerPort* port = CurrentViewerPort();
    return port ? *port : plain;
}

}  // namespace

void HoverHelpPicture() {
    ViewerPort* port = &Port();
    HelpHoverState& h = HelpHover;
    const QPoint p = port->PointerPosPx();
    const QWidget* under = port->WindowAtPx(p);
    std::int32_t hit = 0;
    // The index is tested before the table is read. When a control is registered twice, the lower
    // entry wins.
    for (std::int32_t k = 1; k <= 50 && h.HelpHoverControl[k] != nullptr; ++k)
        if (under != nullptr && h.HelpHoverControl[k] == under) {
            hit = k;
            break;
        }

    if (hit != 0) {
        if (hit == h.HelpHoverLast) {
            // From 5 the opacity reaches 255 after 25 further ticks. Coming back to the same
            // control during a fade-out continues from the current value without loading the
            // picture again.
            if (h.HelpHoverAlpha > 0 && h.HelpHoverAlpha < 255) {
                h.HelpHoverAlpha = std::min(h.HelpHoverAlpha + 10, 255);
                port->SetHelpOpacity(h.HelpHoverAlpha);
            }
        } else {
            port->ShowHelpPicture(h.HelpHoverPicture[hit]);
            h.HelpHoverAlpha = 5;
            port->SetHelpOpacity(h.HelpHoverAlpha);
        }
        port->MoveHelpWindow(p.x() + 15, p.y() + 20);
        h.HelpHoverLast = hit;
        return;
    }
    if (h.HelpHoverAlpha > 0 && h.HelpHoverLast != 0) {
        h.HelpHoverAlpha -= 10;
        if (h.HelpHoverAlpha <= 0) {
            h.HelpHoverAlpha = 0;
            port->HideHelpWindow();
        }
        port->SetHelpOpacity(h.HelpHoverAlpha);
        // HelpHoverLast is kept until the fade ends, because the fade-out branch needs it to be
        // non-zero on the next tick.
        if (h.HelpHoverAlpha > 0) return;
    }
    h.HelpHoverLast = 0;
}

void MarkRatioOnHelpPicture(double setting8_8) {
    ViewerPort* port = &Port();
    const std::string text = setting8_8 == 1 ? "0.2" : setting8_8 == 2 ? "0.3" : "";
    if (text.empty()) return;
    port->WriteOnHelpPicture(34, 44, 210, 15, text, false, 10);
}

}  // namespace common
