#pragma once
// A text compared with its golden file, reviewed by hand: the first line that
// differs is reported, not the whole text. With ZOV_UPDATE_GOLDEN=1 the
// golden file is written from the text first.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace testing_support {

inline void ExpectGoldenFile(const std::string& path, const std::string& text) {
    const char* update = std::getenv("ZOV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") WriteFile(path, text);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const std::string golden = ReadFile(path);
    if (golden == text) return;
    std::size_t a = 0, b = 0;
    int line = 1;
    for (;;) {
        const std::size_t ea = golden.find('\n', a), eb = text.find('\n', b);
        const std::string la = golden.substr(a, ea == std::string::npos ? std::string::npos : ea - a);
        const std::string lb = text.substr(b, eb == std::string::npos ? std::string::npos : eb - b);
        if (la != lb || ea == std::string::npos || eb == std::string::npos) {
            ADD_FAILURE() << path << " line " << line << "\n golden: " << la << "\n now:    " << lb;
            return;
        }
        a = ea + 1;
        b = eb + 1;
        ++line;
    }
}

}  // namespace testing_support
