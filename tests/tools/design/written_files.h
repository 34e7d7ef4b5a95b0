#pragma once
// The files a design run leaves in a data folder, for the tests that compare
// two runs byte for byte or keep a golden list of sizes and digests.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace virmon::test {

// Every regular file below `folder`, by its path relative to it.
inline std::map<std::string, std::string> WrittenFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).generic_string()] = testing_support::ReadFile(e.path().string());
    return files;
}

// The 64-bit FNV-1a digest of `bytes`, in sixteen hexadecimal digits.
inline std::string FileDigest(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// One line a file: its name, size and digest.
inline std::string WrittenFileList(const std::map<std::string, std::string>& files) {
    std::ostringstream text;
    for (const auto& [name, bytes] : files) text << name << ' ' << bytes.size() << ' ' << FileDigest(bytes) << '\n';
    return text.str();
}

// The same files with the same bytes in both runs.
inline void ExpectSameFiles(const std::map<std::string, std::string>& serial,
                            const std::map<std::string, std::string>& sideBySide) {
    ASSERT_EQ(sideBySide.size(), serial.size());
    for (const auto& [name, bytes] : serial) {
        const auto other = sideBySide.find(name);
        ASSERT_NE(other, sideBySide.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name << " differs";
    }
}

}  // namespace virmon::test
