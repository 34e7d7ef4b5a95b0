#include "model/libraries/isolator_library.h"

#include <gtest/gtest.h>

#include "model/project_fixture.h"

namespace model {
namespace {

class IsolatorLibraryTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        Isolators = IsolatorLibrary{};
    }
    void Write(const std::string& text) { test::WriteFile(Prog() + "/ISOLATOR.DAT", text); }
};

TEST_F(IsolatorLibraryTest, ReadsNamesAndValues) {
    Write("\"LRB 500 LONG NAME\",1,2,3,15,40,30,25,2.5,20\r\nHDR1, 1 2 3 4 5 6 7 8 9\r\n");
    ReadIsolatorFile();
    EXPECT_EQ(Isolators.IsolatorCount, 2);
    EXPECT_EQ(Isolators.IsolatorTable[1].Name, "LRB 500 LO");
    EXPECT_FLOAT_EQ(Isolators.IsolatorTable[1].DampingPercent, 15);
    EXPECT_FLOAT_EQ(Isolators.IsolatorTable[1].DL, 20);
    EXPECT_EQ(Isolators.IsolatorTable[2].Name, "HDR1      ");
}

TEST_F(IsolatorLibraryTest, LastNameWithoutValues) {
    Write("A,1,2,3,4,5,6,7,8,9\r\nB\r\n");
    ReadIsolatorFile();
    EXPECT_EQ(Isolators.IsolatorCount, 1);
    EXPECT_EQ(Isolators.IsolatorTable[2].Name, "B         ");
}

TEST_F(IsolatorLibraryTest, AtMost100) {
    std::string text;
    for (int i = 1; i <= 120; ++i) text += "I" + std::to_string(i) + ",1,2,3,4,5,6,7,8,9\r\n";
    Write(text);
    ReadIsolatorFile();
    EXPECT_EQ(Isolators.IsolatorCount, 100);
    EXPECT_EQ(Isolators.IsolatorTable[100].Name, "I100      ");
}

TEST_F(IsolatorLibraryTest, EmptyOrMissingFile) {
    Write("");
    ReadIsolatorFile();
    EXPECT_EQ(Isolators.IsolatorCount, 0);
    EXPECT_TRUE(PendingStartupLog().empty());

    std::filesystem::remove(Prog() + "/ISOLATOR.DAT");
    Isolators.IsolatorCount = 5;
    ReadIsolatorFile();
    EXPECT_EQ(Isolators.IsolatorCount, 0);
    ASSERT_EQ(PendingStartupLog().size(), 1u);
    EXPECT_NE(PendingStartupLog()[0].find("ISOLATOR.DAT"), std::string::npos);
}

}  // namespace
}  // namespace model
