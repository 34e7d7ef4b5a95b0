// The output index window's editor button with the editor already running:
// its window, found on the desktop by its title, is shown maximised and no
// second editor starts. The window here belongs to another connection to the
// display, as another program's would.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <QGuiApplication>

#include "../print_fixture.h"
#include "dralip/engine/output_index_window.h"
#include "dralip/engine/print_state.h"

namespace dralip::test {
namespace {

class RunningEditorTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "only the X11 desktop shows other programs' windows";
        log = dir.File("editor.log");
        const std::string path = program + "/TARNOP";
        std::ofstream(path) << "#!/bin/sh\necho \"$1\" >> '" << log << "'\n";
        chmod(path.c_str(), 0755);
        std::ofstream(Engine.OutputBasePath + ".GPR") << "0,0,0\r\n";
        // An editor an earlier test started has ended.
        for (int i = 0; i < 250 && PrinterEditorRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        other = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(other), 0);
        screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    }
    void TearDown() override {
        if (other) xcb_disconnect(other);
        PrintFixture::TearDown();
    }
    // A window of 100 x 80 at (10, 10) with the title, mapped.
    xcb_window_t MakeWindow(const std::string& title) {
        const xcb_window_t w = xcb_generate_id(other);
        xcb_create_window(other, XCB_COPY_FROM_PARENT, w, screen->root, 10, 10, 100, 80, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
        xcb_map_window(other, w);
        xcb_flush(other);
        return w;
    }
    // Width and height of the window, waited for a moment.
    std::pair<int, int> SizeOf(xcb_window_t w, int wantWidth) {
        std::pair<int, int> size{0, 0};
        for (int i = 0; i < 50; ++i) {
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(other, xcb_get_geometry(other, w), nullptr);
            if (g) size = {g->width, g->height};
            std::free(g);
            if (size.first == wantWidth) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return size;
    }
    int Starts() {
        std::ifstream in(log);
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }
    std::string log;
    xcb_connection_t* other = nullptr;
    xcb_screen_t* screen = nullptr;
};

TEST_F(RunningEditorTest, TheRunningEditorsWindowIsShownMaximisedAndNoSecondStarts) {
    // A title in other letters is not the editor's: the search is case-sensitive.
    const xcb_window_t lower = MakeWindow("zov4 printer file editor");
    const xcb_window_t editor = MakeWindow("ZOV4 PRINTER FILE EDITOR - DEMO.GPR");
    EXPECT_TRUE(ShowRunningPrinterEditor());
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    EXPECT_EQ(SizeOf(editor, w), std::make_pair(w, h));
    EXPECT_EQ(SizeOf(lower, 100), std::make_pair(100, 80));
    Engine.IndexReloadPending = 0;
    OpenPrinterEditor();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Starts(), 0) << "the running editor is used";
    EXPECT_EQ(Engine.IndexReloadPending, 1);
    // Without the editor's window the editor is started on the index.
    xcb_destroy_window(other, editor);
    xcb_flush(other);
    xcb_get_input_focus_reply_t* sync = xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr);
    std::free(sync);
    EXPECT_FALSE(ShowRunningPrinterEditor());
    OpenPrinterEditor();
    for (int i = 0; i < 100 && Starts() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Starts(), 1);
}

}  // namespace
}  // namespace dralip::test
