#pragma once
// Golden field dumps of the design run tests: numbers with four decimals,
// and the comparison with tests/fixtures/design (ZOV_UPDATE_GOLDEN=1
// rewrites the file).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/rt/filesys.h"
#include "support/temp_folder.h"

namespace virmon::test {

inline std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

inline void Compare(const std::string& name, const std::string& text) {
    const std::string path = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/design/" + name;
    const char* update = std::getenv("ZOV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") testing_support::WriteFile(path, text);
    ASSERT_TRUE(rt::FileExists(path)) << path;
    const std::string golden = testing_support::ReadFile(path);
    if (golden == text) return;
    std::istringstream a(golden), b(text);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
        if (la != lb || ga != gb) {
            ADD_FAILURE() << name << " line " << line << "\n golden: " << la << "\n now:    " << lb;
            return;
        }
        if (!ga) return;
    }
}

}  // namespace virmon::test
