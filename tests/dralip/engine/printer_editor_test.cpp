// The output index window's editor button: it starts the printer-file editor
// on the chapter index once; a second click while that editor runs starts no
// second one, and without any print file the button does nothing.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "../print_fixture.h"
#include "dralip/engine/output_index_window.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/filesys.h"

namespace dralip::test {
namespace {

class PrinterEditorTest : public PrintFixture {
protected:
    // A stand-in editor in the program folder: it notes each start with its
    // argument, then stays a moment.
    void WriteEditor() {
        log = dir.File("editor.log");
        const std::string path = program + "/TARNOP";
        std::ofstream(path) << "#!/bin/sh\necho \"$1\" >> '" << log << "'\nsleep 2\n";
        chmod(path.c_str(), 0755);
    }
    int Starts() {
        std::ifstream in(log);
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }
    void WaitForStarts(int n) {
        for (int i = 0; i < 100 && Starts() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string log;
};

TEST_F(PrinterEditorTest, TheEditorStartsOnceWhileItRuns) {
    WriteEditor();
    Engine.IndexReloadPending = 0;
    OpenPrinterEditor();
    EXPECT_EQ(Starts(), 0) << "no print file: nothing is started";
    EXPECT_EQ(Engine.IndexReloadPending, 0);

    std::ofstream(Engine.OutputBasePath + ".GPR") << "0,0,0\r\n";
    OpenPrinterEditor();
    WaitForStarts(1);
    ASSERT_EQ(Starts(), 1);
    EXPECT_EQ(Engine.IndexReloadPending, 1);
    EXPECT_TRUE(PrinterEditorRunning());
    OpenPrinterEditor();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Starts(), 1) << "the running editor is used again";
    // Once it has ended, the next click starts it again.
    for (int i = 0; i < 200 && PrinterEditorRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(PrinterEditorRunning());
    OpenPrinterEditor();
    WaitForStarts(2);
    EXPECT_EQ(Starts(), 2);
}

}  // namespace
}  // namespace dralip::test
