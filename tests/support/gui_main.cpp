#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>

#include "support/environment.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The system's D-Bus and GL driver libraries that Qt loads keep allocations
// until the process ends; leak checks stay on for the Qt-free runtime tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

// A window test program that writes to a connection the other end has closed
// (its X server's, under the load of a full parallel run) dies of SIGPIPE
// without a word: it says so first, and from where, then dies of it as before.
// Set once the application object has its display connection.
volatile sig_atomic_t Connected = 0;

void SayWhereTheBrokenPipeCameFrom(int) {
    static const char text[] = "The test program wrote to a closed connection (SIGPIPE) at:\n";
    ssize_t ignored = write(STDERR_FILENO, text, sizeof text - 1);
    // The server closed the connection while it was being made: a refused
    // connection, which tests/support/retry_x_connection runs again.
    static const char refused[] = "could not connect to display: the X server closed the connection while it was made\n";
    if (!Connected) ignored = write(STDERR_FILENO, refused, sizeof refused - 1);
    (void)ignored;
    void* frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    signal(SIGPIPE, SIG_DFL);
    raise(SIGPIPE);
}

void WatchForBrokenPipes() {
    // The first call loads the unwinder, which the handler must not do.
    void* frames[4];
    backtrace(frames, 4);
    struct sigaction sa = {};
    sa.sa_handler = SayWhereTheBrokenPipeCameFrom;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    sigaction(SIGPIPE, &sa, nullptr);
}

}  // namespace

namespace testing_support {
void SetEnvironment(const char* name, const char* value) { qputenv(name, QByteArray(value)); }
void ClearEnvironment(const char* name) { qunsetenv(name); }
}  // namespace testing_support

// Window tests share one application object, created before any test runs.
// Each test program gets a temporary folder of its own: the programs write
// fixed names there ("ZOV4TMP.BMP"), and the tests of a parallel run would
// otherwise remove each other's files.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    WatchForBrokenPipes();
    std::string own = (std::filesystem::temp_directory_path() / "zovtest-tmp-XXXXXX").string();
    const bool made = mkdtemp(own.data()) != nullptr;
    if (made) testing_support::SetEnvironment("TMPDIR", own.c_str());
    int rc = 0;
    {
        QApplication app(argc, argv);
        Connected = 1;
        rc = RUN_ALL_TESTS();
    }
    if (made) {
        std::error_code ec;
        std::filesystem::remove_all(own, ec);
    }
    return rc;
}
