#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// The system's D-Bus and GL driver libraries that Qt loads keep allocations
// until the process ends; leak checks stay on for the Qt-free runtime tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

// Window tests share one application object, created before any test runs.
// Each test program gets a temporary folder of its own: the programs write
// fixed names there ("ZOV4TMP.BMP"), and the tests of a parallel run would
// otherwise remove each other's files.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string own = (std::filesystem::temp_directory_path() / "zovtest-tmp-XXXXXX").string();
    const bool made = mkdtemp(own.data()) != nullptr;
    if (made) setenv("TMPDIR", own.c_str(), 1);
    int rc = 0;
    {
        QApplication app(argc, argv);
        rc = RUN_ALL_TESTS();
    }
    if (made) {
        std::error_code ec;
        std::filesystem::remove_all(own, ec);
    }
    return rc;
}
