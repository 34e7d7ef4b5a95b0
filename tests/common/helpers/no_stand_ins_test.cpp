// No routine of the system is a stand-in: the search of the services files
// finds no empty body, no body that only gives default answers and no hook
// that nothing outside the tests sets, no comment of the tree still speaks
// of code not built, and it finds each of these in a small tree that has
// them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// The search's output and exit status for the tree at `root`.
std::pair<std::string, int> Search(const std::string& root) {
    const std::string command = "python3 " + std::string(ZOV_SOURCE_DIR) + "/tools/check_stand_ins.py '" + root + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {"", -1};
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int status = pclose(pipe);
    return {output, status};
}

TEST(NoStandIns, TheServicesFilesHoldNone) {
    const auto [output, status] = Search(ZOV_SOURCE_DIR);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, "");
}

TEST(NoStandIns, TheSearchFindsAnEmptyBodyADefaultAnswerAndAnUnsetHook) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("zov-stand-ins-" + std::to_string(rd()));
    fs::create_directories(root / "virmon" / "demo");
    std::ofstream(root / "virmon" / "demo" / "demo_services.h") << "#include <functional>\n"
                                                                     "struct S { std::function<void(int)> Hook; };\n";
    std::ofstream(root / "virmon" / "demo" / "demo_services.cpp")
        << "void Nothing(int) {}\nint Zero() { return 0; }\nint Real(int a) { return a * 2 + 1; }\n";
    std::ofstream(root / "virmon" / "demo" / "demo_sheet.h") << "#pragma once\n// The sheet. Until it is built it draws nothing.\n";
    const auto [output, status] = Search(root.string());
    fs::remove_all(root);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("demo_services.cpp: Nothing: empty body"), std::string::npos) << output;
    EXPECT_NE(output.find("demo_services.cpp: Zero: only a default answer"), std::string::npos) << output;
    EXPECT_NE(output.find("demo_services.h: hook Hook is set by nothing outside the tests"), std::string::npos) << output;
    EXPECT_NE(output.find("demo_sheet.h:2: the comment speaks of code not built"), std::string::npos) << output;
    EXPECT_EQ(output.find("Real"), std::string::npos) << output;
}

}  // namespace
