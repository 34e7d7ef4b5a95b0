#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"
#include "support/environment.h"

// A program of the sanitizer build ends with a leak check that stops all its
// threads and reads their data. Threads that hold a small block of
// thread-local data of a library loaded at run time (the GL driver's) once
// made that check die at exit in about one start of two hundred: the block
// lands 16 bytes into a page now and then. Sixty-four such threads give
// nearly every start such a block. In other builds the program just ends.

namespace {

constexpr const char* ChildVariable = "ZOV_LEAK_CHECK_EXIT_CHILD";

void* HoldTheBlock(void* touch) {
    reinterpret_cast<char* (*)()>(touch)();
    pause();
    return nullptr;
}

TEST(LeakCheckExit, ChildLoadsTheModuleIntoManyThreadsAndEnds) {
    if (std::getenv(ChildVariable) == nullptr) GTEST_SKIP() << "runs as the child of the next test";
    const std::string module = std::string(ZOV_BINARY_DIR) + "/tests/libzov_dynamic_tls.so";
    void* lib = dlopen(module.c_str(), RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    void* touch = dlsym(lib, "zov_touch_thread_block");
    ASSERT_NE(touch, nullptr);
    constexpr int Threads = 64;
    for (int k = 0; k < Threads; ++k) {
        // Blocks of different sizes between the threads' first uses shift
        // where the next thread's block lands.
        void* shift = std::malloc(static_cast<std::size_t>(16 * (k % 5 + 1)));
        pthread_t t;
        ASSERT_EQ(pthread_create(&t, nullptr, HoldTheBlock, touch), 0);
        std::free(shift);
    }
    // Every thread has its block before the program ends.
    sleep(1);
    std::exit(0);
}

TEST(LeakCheckExit, AProgramWithThreadLocalDataOfALoadedLibraryEndsCleanly) {
    testing_support::TempFolder dir;
    const std::string out = dir.Path() + "/err.txt";
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    testing_support::SetEnvironment(ChildVariable, "1");
    const std::string command = std::string("'") + self +
                                "' --gtest_filter=LeakCheckExit.ChildLoadsTheModuleIntoManyThreadsAndEnds >'" + out +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    testing_support::ClearEnvironment(ChildVariable);
    const std::string output = testing_support::ReadFile(out);
    EXPECT_EQ(output.find("LeakSanitizer has encountered a fatal error"), std::string::npos) << output;
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
}

}  // namespace
