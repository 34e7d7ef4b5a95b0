#pragma once
// Golden files of the printed chapters: a written file compared with its
// hand-reviewed copy in tests/fixtures/dralip/<folder>/ (ZOV_UPDATE_GOLDEN=1
// writes the copy instead), and the headless job of the member chapters tab
// that writes it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dralip/engine/headless_job.h"
#include "support/temp_folder.h"

namespace dralip::test {

inline std::string GoldenPath(const std::string& folder, const std::string& name) {
    return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/" + folder + "/" + name;
}

inline void ExpectGoldenFile(const std::string& actualPath, const std::string& folder, const std::string& name) {
    const std::string actual = testing_support::ReadFile(actualPath);
    ASSERT_FALSE(actual.empty()) << actualPath;
    if (std::getenv("ZOV_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(GoldenPath(folder, name)).parent_path());
        testing_support::WriteFile(GoldenPath(folder, name), actual);
    }
    EXPECT_EQ(actual, testing_support::ReadFile(GoldenPath(folder, name))) << name;
}

// The member chapters tab printed headless into dir/out/name (the output
// kind by the extension); the path of the file.
inline std::string PrintMemberTab(const testing_support::TempFolder& dir, const std::string& name) {
    const std::string path = dir.File("out/" + name);
    std::filesystem::create_directories(dir.File("out"));
    std::string message;
    EXPECT_TRUE(RunHeadlessJob(path, 1, message)) << message;
    return path;
}

}  // namespace dralip::test
