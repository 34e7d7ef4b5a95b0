/*
 * Drops the X server's expose events that directly follow the map notice of one of the program's
 * own windows. LeaveOutExposesOfTheMap installs a single filter on the application. That filter
 * remembers the window and sequence number of a map notice and swallows the exposes matching both,
 * until some other event arrives.
 */
#include "platform/gui/map_expose_filter.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>

namespace gui {

namespace {

// Whether `id` is a window of the program's that the toolkit shows (it
// exposes those itself on their map notice).
bool OwnWindow(xcb_window_t id) {
    // handle() is tested first because winId() would create a native window for a QWindow that has
    // none yet.
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == id) return true;
    return false;
}

class MapExposeFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = e->response_type & 0x7f;
        // The map's exposes come straight after its notice, with its sequence.
        const bool ofTheMap = mapped_ != 0 && kind == XCB_EXPOSE && e->sequence == sequence_ &&
                              reinterpret_cast<const xcb_expose_event_t*>(e)->window == mapped_;
        // mapped_ stays set here, so several exposes in a row for one map are dropped.
        if (ofTheMap) return true;
        mapped_ = 0;
        if (kind == XCB_MAP_NOTIFY) {
            const auto* m = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            if (m->event == m->window && OwnWindow(m->window)) {
                mapped_ = m->window;
                sequence_ = e->sequence;
            }
        }
        return false;
    }

private:
    xcb_window_t mapped_ = 0;
    std::uint16_t sequence_ = 0;
};

}  // namespace

void LeaveOutExposesOfTheMap() {
    static bool installed = false;
    if (installed || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (QGuiApplication::platformName() != u"xcb") return;
    // Set only after both checks, so a call made before the application exists can be repeated
    // later.
    installed = true;
    static MapExposeFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace gui
