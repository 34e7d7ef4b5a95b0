// Which of the X server's events the map's expose filter takes, fed one by
// one as the server would send them (no other window on the screen can
// disturb these).

#include "platform/gui/map_expose_filter.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace gui {
namespace {

enum class Kind { Map, MapOfAChild, Expose, Configure };

struct Sent {
    Kind kind;
    bool ours;              // the program's window, or another one
    std::uint16_t sequence; // the request the server was handling
    bool takenOut;          // what the filter must do with it
};

// Hands one event to the application's native event filters, as the toolkit
// does with each event it reads; true when a filter took it.
bool Send(const Sent& s, xcb_window_t own) {
    const xcb_window_t window = s.ours ? own : own + 0x1000;
    qintptr result = 0;
    switch (s.kind) {
    case Kind::Map:
    case Kind::MapOfAChild: {
        xcb_map_notify_event_t e{};
        e.response_type = XCB_MAP_NOTIFY;
        e.sequence = s.sequence;
        e.window = window;
        // The parent's copy of a child's map names the parent as its event window.
        e.event = s.kind == Kind::Map ? window : window + 1;
        return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e, &result);
    }
    case Kind::Expose: {
        xcb_expose_event_t e{};
        e.response_type = XCB_EXPOSE;
        e.sequence = s.sequence;
        e.window = window;
        e.width = 300;
        e.height = 200;
        return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e, &result);
    }
    case Kind::Configure: {
        xcb_configure_notify_event_t e{};
        e.response_type = XCB_CONFIGURE_NOTIFY;
        e.sequence = s.sequence;
        e.event = window;
        e.window = window;
        return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e, &result);
    }
    }
    return false;
}

TEST(MapExposeFilterEvents, OnlyTheExposesOfTheProgramsOwnMapAreTakenOut) {
    LeaveOutExposesOfTheMap();
    QWindow window;
    window.setGeometry(100, 100, 300, 200);
    window.create();
    const auto own = static_cast<xcb_window_t>(window.winId());
    const std::vector<Sent> events = {
        // The map of one of the program's windows: its exposes, all its
        // rectangles, carry the map request's sequence.
        {Kind::Map, true, 10, false},
        {Kind::Expose, true, 10, true},
        {Kind::Expose, true, 10, true},
        // A later expose of the same window (something over it went) passes.
        {Kind::Expose, true, 11, false},
        // An expose with the map's sequence that comes after another event
        // is not the map's.
        {Kind::Map, true, 20, false},
        {Kind::Configure, true, 20, false},
        {Kind::Expose, true, 20, false},
        // Another program's window, or the parent's copy of a child's map,
        // keeps every expose.
        {Kind::Map, false, 30, false},
        {Kind::Expose, false, 30, false},
        {Kind::MapOfAChild, true, 40, false},
        {Kind::Expose, true, 40, false},
        // The map's sequence on an expose of another window.
        {Kind::Map, true, 50, false},
        {Kind::Expose, false, 50, false},
        {Kind::Expose, true, 50, false},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(Send(events[i], own), events[i].takenOut) << "event " << i;
    }
}

}  // namespace
}  // namespace gui
