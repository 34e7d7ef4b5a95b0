// Every input of the fuzz corpus (tests/fuzz/corpus/<target>/) runs through
// its target in this build, with the code-page literals of the real programs:
// the seeds and every input that once made a reader fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

fs::path CorpusFolder() { return fs::path(ZOV_SOURCE_DIR) / "tests" / "fuzz" / "corpus"; }

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const fuzz::Target& t : fuzz::Targets()) names.push_back(t.name);
    return names;
}

TEST(CorpusReplay, EveryCorpusFolderBelongsToATarget) {
    const std::vector<std::string> names = TargetNames();
    const std::set<std::string> known(names.begin(), names.end());
    for (const fs::directory_entry& e : fs::directory_iterator(CorpusFolder())) {
        if (e.is_directory()) {
            EXPECT_TRUE(known.count(e.path().filename().string())) << e.path();
        }
    }
}

class TargetReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(TargetReplay, EveryInputOfTheCorpusRunsThrough) {
    const auto& targets = fuzz::Targets();
    const auto it = std::find_if(targets.begin(), targets.end(),
                                 [](const fuzz::Target& t) { return t.name == GetParam(); });
    ASSERT_NE(it, targets.end());
    const fs::path folder = CorpusFolder() / GetParam();
    ASSERT_TRUE(fs::is_directory(folder)) << "no corpus for " << GetParam();
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "empty corpus for " << GetParam();
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::string bytes = fuzz::ReadFile(input.string());
        // A failure other than the readers' own errors escapes and fails the test.
        EXPECT_NO_THROW(it->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetReplay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
