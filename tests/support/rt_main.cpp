#include <gtest/gtest.h>

#include <cstdlib>

#include "support/environment.h"

// The window-free test programs start no thread that reads the environment.
namespace testing_support {
void SetEnvironment(const char* name, const char* value) { ::setenv(name, value, 1); }
void ClearEnvironment(const char* name) { ::unsetenv(name); }
}  // namespace testing_support

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
