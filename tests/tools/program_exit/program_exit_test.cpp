// The programs and the window test programs end at once, side by side and
// many times over: the viewer with its 3D view, the printing program, the
// library editor and a window test with and without GL, under the X server
// and the off-screen platform. A program that hung at its end (Mesa's
// renderer threads once waited for ever as the display closed) shows here as
// a start that does not end in time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "platform/rt/process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Starts side by side, and rounds of them: 208 starts in all.
constexpr int Slots = 16;
constexpr int Rounds = 13;
// A start that has not ended by then hangs: alone each takes about a second.
constexpr int EndWithinMs = 45000;

struct Kind {
    const char* name;
    const char* program;   // in the slot's program folder, or a test program of the build
    bool testProgram;
    const char* platform;
    std::vector<const char*> args;
    // The headless run's output: ZOV_SNAPSHOT, ZOV_PRINT, or none.
    const char* outputVariable;
    const char* outputName;
    const char* commands;  // ZOV_COMMANDS, or null
};

const Kind Kinds[] = {
    {"viewer with its 3D view (xcb)", "virmon", false, "xcb", {}, "ZOV_SNAPSHOT", "v.png", "8"},
    {"viewer with its 3D view (offscreen)", "virmon", false, "offscreen", {}, "ZOV_SNAPSHOT", "v.png", "8"},
    {"printing program (xcb)", "dralip", false, "xcb", {}, "ZOV_PRINT", "r.pdf", nullptr},
    {"library editor (xcb)", "zur", false, "xcb", {}, "ZOV_SNAPSHOT", "z.png", nullptr},
    {"GL window test leaving frames to the renderer (xcb)", "test_platform_gl", true, "xcb",
     {"--gtest_filter=DisplayCloseTest.TheProgramEndsWithFramesLeftToTheRenderer"}, nullptr, nullptr, nullptr},
    {"GL window test leaving frames to the renderer (offscreen)", "test_platform_gl", true, "offscreen",
     {"--gtest_filter=DisplayCloseTest.TheProgramEndsWithFramesLeftToTheRenderer"}, nullptr, nullptr, nullptr},
    {"window test without a GL context (xcb)", "test_platform_gui", true, "xcb",
     {"--gtest_filter=Snapshot.TheRunsStatusSaysWhetherTheSnapshotWasWritten"}, nullptr, nullptr, nullptr},
    {"window test without a GL context (offscreen)", "test_platform_gui", true, "offscreen",
     {"--gtest_filter=Snapshot.TheRunsStatusSaysWhetherTheSnapshotWasWritten"}, nullptr, nullptr, nullptr},
};

// One slot: a demo project with the programs in its program folder, a
// settings store and a temporary folder of its own (the programs keep fixed
// names there).
struct Slot {
    std::string program, data, settings, tmp;
};

Slot MakeSlot(const testing_support::TempFolder& dir, int k) {
    Slot s;
    const std::string root = dir.SubFolder("slot" + std::to_string(k));
    s.program = root + "/program";
    s.data = root + "/data";
    s.settings = root + "/settings";
    s.tmp = root + "/tmp";
    const rt::RunResult made =
        rt::RunAndWaitProgram(std::string(ZOV_BINARY_DIR) + "/bin/zovdemo", {"--program", s.program, "--data", s.data});
    EXPECT_EQ(made.exitCode, 0);
    fs::create_directories(s.settings);
    fs::create_directories(s.tmp);
    for (const char* name : {"virmon", "dralip", "zur"}) {
        const fs::path from = fs::path(ZOV_BINARY_DIR) / "bin" / name, to = fs::path(s.program) / name;
        std::error_code ec;
        fs::create_hard_link(from, to, ec);
        if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }
    return s;
}

struct Running {
    const Kind* kind;
    int slot;
    int tries = 0;
    bool done = false;
    QProcess process;
    QElapsedTimer clock;
};

void Start(Running& r, const Slot& s) {
    const Kind& k = *r.kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The programs run as a user starts them; the test programs as the suite does.
    if (k.testProgram)
        env.insert("ZOV_TEST", "1");
    else
        env.remove("ZOV_TEST");
    env.insert("QT_QPA_PLATFORM", k.platform);
    env.insert("ZOV_SETTINGS_DIR", QString::fromStdString(s.settings));
    env.insert("TMPDIR", QString::fromStdString(s.tmp));
    env.remove("ZOV_SNAPSHOT");
    env.remove("ZOV_PRINT");
    env.remove("ZOV_COMMANDS");
    if (k.outputVariable) env.insert(k.outputVariable, QString::fromStdString(s.tmp + "/" + k.outputName));
    if (k.commands) env.insert("ZOV_COMMANDS", k.commands);
    const std::string path =
        k.testProgram ? std::string(ZOV_BINARY_DIR) + "/tests/" + k.program : s.program + "/" + k.program;
    QStringList args;
    for (const char* a : k.args) args << a;
    r.process.setProcessEnvironment(env);
    r.process.setWorkingDirectory(QString::fromStdString(s.tmp));
    // Into files: a pipe that nobody reads while the others are waited for
    // would stop a program that writes much.
    r.process.setStandardOutputFile(QString::fromStdString(s.tmp + "/out.txt"));
    r.process.setStandardErrorFile(QString::fromStdString(s.tmp + "/err.txt"));
    r.process.start(QString::fromStdString(path), args);
    ++r.tries;
    r.clock.start();
}

TEST(ProgramExitTest, EveryProgramEndsAtOnceStartedManyTimesSideBySide) {
    testing_support::TempFolder dir;
    std::vector<Slot> folders;
    for (int k = 0; k < Slots; ++k) folders.push_back(MakeSlot(dir, k));
    ASSERT_FALSE(HasFailure()) << "the demo projects could not be made";

    int started = 0, hung = 0, failed = 0;
    qint64 slowest = 0;
    std::string slowestName;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<std::unique_ptr<Running>> batch;
        for (int k = 0; k < Slots; ++k) {
            auto r = std::make_unique<Running>();
            r->kind = &Kinds[(round * Slots + k) % std::size(Kinds)];
            r->slot = k;
            Start(*r, folders[static_cast<std::size_t>(k)]);
            batch.push_back(std::move(r));
        }
        // Every start of the round is looked at in turn until all have ended
        // or have overstayed.
        std::size_t open = batch.size();
        while (open > 0) {
            for (auto& r : batch) {
                if (r->done) continue;
                r->process.waitForFinished(0);
                if (r->process.state() != QProcess::NotRunning) {
                    if (r->clock.elapsed() < EndWithinMs) continue;
                    ++hung;
                    ADD_FAILURE() << r->kind->name << " in slot " << r->slot << " had not ended after "
                                  << EndWithinMs / 1000 << " s";
                    r->process.kill();
                    r->process.waitForFinished(5000);
                    r->done = true;
                    --open;
                    continue;
                }
                const qint64 took = r->clock.elapsed();
                const std::string& tmp = folders[static_cast<std::size_t>(r->slot)].tmp;
                const std::string err = testing_support::ReadFile(tmp + "/err.txt");
                // The shared X server refuses a connection now and then under
                // load: that start is made again (the server's fault, not the
                // program's).
                if (r->process.exitCode() != 0 && err.find("could not connect to display") != std::string::npos &&
                    r->tries < 4) {
                    Start(*r, folders[static_cast<std::size_t>(r->slot)]);
                    continue;
                }
                r->done = true;
                --open;
                ++started;
                if (took > slowest) {
                    slowest = took;
                    slowestName = r->kind->name;
                }
                if (r->process.exitStatus() != QProcess::NormalExit || r->process.exitCode() != 0) {
                    ++failed;
                    ADD_FAILURE() << r->kind->name << " in slot " << r->slot << " ended with status "
                                  << r->process.exitCode()
                                  << (r->process.exitStatus() == QProcess::CrashExit ? " (crashed)" : "") << "\n"
                                  << err << testing_support::ReadFile(tmp + "/out.txt");
                }
            }
            QThread::msleep(20);
        }
    }
    std::printf("%d starts ended, %d hung, %d failed; the slowest took %.1f s (%s)\n", started, hung, failed,
                static_cast<double>(slowest) / 1000.0, slowestName.c_str());
    EXPECT_EQ(hung, 0);
    EXPECT_EQ(started, Slots * Rounds - hung);
}

}  // namespace
