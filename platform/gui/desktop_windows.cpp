/*
 * Lists the X11 desktop's top-level windows and brings one to the front, over the xcb connection
 * that Qt already holds. Both public functions begin with Connection and Root and give up when
 * either yields nothing, which covers other platforms. Each then goes one of two ways, depending
 * on what a window manager has published on the root window.
 */
#include "platform/gui/desktop_windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace gui {

namespace {

// The connection stays Qt's own: callers use it but must not disconnect it.
xcb_connection_t* Connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QGuiApplication::platformName() != u"xcb") return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // Takes the first screen only; 0 stands for no screen.
    return it.rem > 0 ? it.data->root : 0;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The 1 asks only for an existing atom. A name nobody has registered gives XCB_ATOM_NONE,
    // which Property answers with nothing.
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// The bytes of a property, or nothing.
std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) return {};
    // The length counts 4-byte units, so at most 65536 * 4 = 262144 bytes are read. A window that
    // has gone gives a null reply and so an empty string.
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1 << 16), nullptr);
    std::string out;
    if (r && r->type != XCB_ATOM_NONE) {
        const int n = xcb_get_property_value_length(r);
        out.assign(static_cast<const char*>(xcb_get_property_value(r)), static_cast<std::size_t>(n > 0 ? n : 0));
    }
    std::free(r);
    return out;
}

// Each Latin-1 byte is its own code point, so two UTF-8 bytes are enough: 0xE9 becomes 0xC3 0xA9.
// The loop variable is unsigned so that bytes from 0x80 up do not compare as negative.
std::string Latin1ToUtf8(const std::string& s) {
    std::string out;
    for (unsigned char ch : s) {
        if (ch < 0x80) out += static_cast<char>(ch);
        else {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

bool HasWindowManager(xcb_connection_t* c, xcb_window_t root) {
    return !Property(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

}  // namespace

std::vector<DesktopWindow> DesktopWindows() {
    std::vector<DesktopWindow> out;
    xcb_connection_t* c = Connection();
    if (!c) return out;
    const xcb_window_t root = Root(c);
    if (!root) return out;
    std::vector<xcb_window_t> ids;
    const std::string managed = Property(c, root, Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (!managed.empty()) {
        // Four bytes make one id, so 12 bytes give three windows. Copying avoids reading ids
        // through a char buffer.
        ids.resize(managed.size() / sizeof(xcb_window_t));
        std::memcpy(ids.data(), managed.data(), ids.size() * sizeof(xcb_window_t));
    } else if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        // The children lie inside the reply, so they are copied before it is freed.
        ids.assign(children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
    }
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    for (const xcb_window_t id : ids) {
        std::string title = Property(c, id, netName, utf8);
        // WM_NAME of type STRING is Latin-1, unlike _NET_WM_NAME, so only this fallback is
        // converted.
        if (title.empty()) title = Latin1ToUtf8(Property(c, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
        out.push_back({id, title});
    }
    return out;
}

bool ShowDesktopWindowMaximised(std::uint32_t id) {
    xcb_connection_t* c = Connection();
    if (!c || id == 0) return false;
    const xcb_window_t root = Root(c);
    if (!root) return false;
    xcb_map_window(c, id);
    if (HasWindowManager(c, root)) {
        // The window manager maximises and activates it on request.
        const auto send = [&](xcb_atom_t type, std::uint32_t d0, std::uint32_t d1, std::uint32_t d2) {
            xcb_client_message_event_t e;
            // Clears the padding and unused fields, as the event is sent as raw bytes.
            std::memset(&e, 0, sizeof e);
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = id;
            e.type = type;
            e.data.data32[0] = d0;
            e.data.data32[1] = d1;
            e.data.data32[2] = d2;
            e.data.data32[3] = 1;
            // Sent to the root window with the masks a window manager listens on; e.window names
            // the window meant.
            xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&e));
        };
        // Here 1 means adding the two states; in the activation message below it marks an ordinary
        // application as the source.
        send(Atom(c, "_NET_WM_STATE"), 1, Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"));
        send(Atom(c, "_NET_ACTIVE_WINDOW"), 1, XCB_CURRENT_TIME, 0);
    } else {
        // No window manager: the window takes the screen and comes on top.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        // The values must follow the order of the mask bits, lowest first: x, y, width, height,
        // stacking. Root was not 0, so there is a screen to read.
        const std::uint32_t values[] = {0, 0, screen->width_in_pixels, screen->height_in_pixels, XCB_STACK_MODE_ABOVE};
        xcb_configure_window(c, id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                             values);
    }
    // xcb buffers requests, so without the flush they could wait unsent. True means they were
    // sent; no reply is awaited.
    xcb_flush(c);
    return true;
}

}  // namespace gui
