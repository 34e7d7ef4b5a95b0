/*
 * Runs the isolator library reader over small ISOLATOR.DAT files in the fixture's program folder.
 * A test writes its text, or leaves the file out, calls ReadIsolatorFile and then inspects the
 * shared Isolators table, whose entries start at 1. The count, the fixed name width and the error
 * for a missing file are the behaviour held in place.
 */
#include "model/libraries/isolator_library.h"

#include <gtest/gtest.h>

#include "model/project_fixture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace model {
namespace {

class IsolatorLibraryTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        // The library is a global, so without this reset a test would see the entries of the one
        // before.
        Isolators = IsolatorLibrary{};
    }
    void Write(const std::string& text) { test::WriteFile(Prog() + "/ISOLATOR.DAT", text); }
};

TEST_F(IsolatorLibraryTest, ReadsNamesAndValues) {
    // Both notations are read: a quoted name with commas, and values parted by blanks. Names take
    // exactly ten characters, so the long one is cut and HDR1 gets six blanks.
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
    // The count rises only for a record with its values; the lone name reaches slot 2 but is not
    // counted.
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

TEST_F(IsolatorLibraryTest, EmptyFile) {
    Write("");
    // A stale count proves that the reader itself sets it to 0.
    Isolators.IsolatorCount = 5;
    ReadIsolatorFile();
    EXPECT_EQ(Isolators.IsolatorCount, 0);
    EXPECT_TRUE(PendingStartupLog().empty());
}

// The file is opened without a test: a missing one fails (the count already
// 0), naming the file, and the failure goes to the caller.
TEST_F(IsolatorLibraryTest, MissingFileFails) {
    Isolators.IsolatorCount = 5;
    try {
        ReadIsolatorFile();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrFileNotFound);
    }
    EXPECT_EQ(Isolators.IsolatorCount, 0);
    EXPECT_EQ(rt::WithLastFileUsed("File not found"), "File not found: " + Prog() + "/ISOLATOR.DAT");
    EXPECT_TRUE(PendingStartupLog().empty());
}

}  // namespace
}  // namespace model
