#include "model/results/storey_group_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

StoreyGroupState FourStoreys() {
    StoreyGroupState s;
    s.Groups.assign(5, 0);
    return s;
}

// All kinds ticked, backup ticked, copy rule 1, storeys 3 and 4 sharing the bars of storey 2.
TEST(StoreyGroupFile, TheFileHoldsTheSettingsAndOneGroupPerStorey) {
    StoreyGroupState s = FourStoreys();
    s.Settings = {0, 1, 1, 1, 1, 1, 0, 0};
    s.Groups = {0, 1, 2, 2, 2};
    EXPECT_EQ(FormatStoreyGroupFile(s), "1,1,1,1,1,0,0\r\n1\r\n2\r\n2\r\n2\r\n");
    StoreyGroupState read = FourStoreys();
    ParseStoreyGroupFile(FormatStoreyGroupFile(s), read);
    EXPECT_EQ(read.Settings, s.Settings);
    EXPECT_EQ(read.Groups, s.Groups);
}

// A value that is no storey of the four leaves the storey alone; a higher
// storey of the building is kept (a chain entered by hand).
TEST(StoreyGroupFile, GroupsThatAreNoStoreyLeaveTheStoreyAlone) {
    struct Case {
        const char* text;
        std::vector<int> groups;
    };
    const Case cases[] = {
        {"1,1,1,1,1,0,0\r\n1\r\n1\r\n2\r\n3\r\n", {0, 1, 1, 2, 3}},
        {"1,1,1,1,1,0,0\r\n1\r\n5\r\n0\r\n-2\r\n", {0, 1, 2, 3, 4}},       // above the four, zero, negative
        {"1,1,1,1,1,0,0\r\n1\r\n3\r\n4\r\n4\r\n", {0, 1, 3, 4, 4}},       // higher storeys of the building
        {"1,1,1,1,1,0,0\r\n1\r\nx\r\n1.6\r\n2.5\r\n", {0, 1, 2, 2, 2}},    // no number; rounded
        {"1,1,1,1,1,0,0\r\n1\r\n1\r\n", {0, 1, 1, 7, 7}},                 // short file: the rest kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreyGroupState s = FourStoreys();
        s.Groups = {0, 7, 7, 7, 7};
        ParseStoreyGroupFile(c.text, s);
        EXPECT_EQ(s.Groups, c.groups);
    }
}

TEST(StoreyGroupFile, AShortFirstLineReadsItsMissingSettingsAsZero) {
    StoreyGroupState s = FourStoreys();
    s.Settings.fill(9);
    ParseStoreyGroupFile("1,0,1\r\n1\r\n", s);
    EXPECT_EQ(s.Settings, (std::array<int, 8>{0, 1, 0, 1, 0, 0, 0, 0}));
}

TEST(StoreyGroupFile, WrittenAndReadOnDisk) {
    rt::Files.CloseAll();
    testing_support::TempFolder dir;
    StoreyGroupState s = FourStoreys();
    EXPECT_FALSE(ReadStoreyGroupFile(dir.File("P.GRP"), s));
    s.Settings = {0, 1, 0, 1, 0, 0, 3, 4};
    s.Groups = {0, 1, 1, 3, 3};
    dir.Write("P.GRP", "old, longer than the new file ..........................\r\n");
    WriteStoreyGroupFile(dir.File("P.GRP"), s);
    StoreyGroupState read = FourStoreys();
    ASSERT_TRUE(ReadStoreyGroupFile(dir.File("P.GRP"), read));
    EXPECT_EQ(read.Settings, s.Settings);
    EXPECT_EQ(read.Groups, s.Groups);
    EXPECT_EQ(testing_support::ReadFile(dir.File("P.GRP")), "1,0,1,0,0,3,4\r\n1\r\n1\r\n3\r\n3\r\n");
}

}  // namespace
}  // namespace model
