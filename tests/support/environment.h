#pragma once
// Set or clear an environment variable of the test process. The window test
// programs run Qt's threads (the display connection's reader, the thread
// pool), which read the environment under Qt's lock as they start; a plain
// setenv beside them can move the environment under a reader's feet. These
// take the same lock (tests/support/gui_main.cpp; plain calls in the
// window-free programs, tests/support/rt_main.cpp).

namespace testing_support {
void SetEnvironment(const char* name, const char* value);
void ClearEnvironment(const char* name);
}  // namespace testing_support
