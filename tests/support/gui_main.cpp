#include <gtest/gtest.h>

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// The system's D-Bus and GL driver libraries that Qt loads keep allocations
// until the process ends; leak checks stay on for the Qt-free runtime tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

// Window tests share one application object, created before any test runs.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
