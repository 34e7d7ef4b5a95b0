/*
 * Checks the text form of a rebar backup: written, parsed strictly, read leniently for a restore,
 * and replaced on disk. The text is a line with the kind mask, then entries made of a six-value
 * header and their value lines, then six zeros as the end mark. One sample backup feeds the golden
 * file, the round trip and the disk read, so changing it moves what they cover. The strict parser
 * refuses a damaged text whole, while the restore reader keeps the entries in front of the break.
 */
#include "model/results/rebar_backup_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/rt/errors.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// One entry of every kind, with reals and negative values.
RebarBackup EveryKind() {
    RebarBackup b;
    b.KindMask = 63;
    b.Entries.push_back({SlabEntry, 1, 1, 1001, 2001, 0,
                         {{10, 15, 0, 10, 30, 12, 30, 0, 0}, {8, 20, 0, 8, 40, 0, 0, 0, 0}, {0, 0, 0, 0, 8, 30, 8, 30}}});
    // A beam has one line of 10 values and one of 12. The hand-written beam entries further down
    // keep to these lengths or break them on purpose.
    b.Entries.push_back({BeamEntryKind, 1, 12, 1001, 2002, 12,
                         {{2, 12, 3, 16, 1, 16, 0, 0, 2, 10}, {2, 14, 0, 0, 1, 14, 0, 0, 1, 8, 10, 20}}});
    b.Entries.push_back({ColumnEntryKind, 1, 3, 1002, 2001, 3011, {{8, 10, 20, 3, 16, 2, 14, 102}}});
    // The last header value, 2, is the number of seven-value lines that follow the line of three.
    b.Entries.push_back({PolygonColumnEntryKind, 1, 4, 1003, 2003, 2,
                         {{8, 10, 20}, {1001, 16, 4, 0, 0, 30.5, 0}, {1002, 14, -2, 0, 10, 30.5, 10.25}}});
    b.Entries.push_back({PanelEntry, 1, 15, 1001, 2004, 0, {{8, 20, 10, 6, 14, 12, 10}}});
    b.Entries.push_back({FoundationEntry, 2, 1, 5, 0, 1001,
                         {{0, 0, 0, 0, 14, 20, 0, 0}, {0, 0, 0, 0, 12, 25, 0, 0}, {8, 20, 0, 0, 0, 0}}});
    // Values such as 1e-7 and 0.1f try out how reals are printed. The 1 after the kind matters: a
    // mat header of zeros is refused by the parser and ends the restore's reading.
    b.Entries.push_back({MatFoundationEntry, 1, 0, 0, 0, 0,
                         {{0.5, 1.25, -3, 1e-7}, {1, 2, 3, 4, 0}, {5, 6, 7, 8}, {0.1f, 0.2f, 0.3f, 0.4f}, {9, 10, 11, 12}}});
    return b;
}

// Compared with the file checked by hand; ZOV_UPDATE_GOLDEN=1 rewrites it.
TEST(RebarBackupFile, EveryKindIsWrittenAsTheCheckedFile) {
    const std::string text = FormatRebarBackup(EveryKind());
    const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/rebar_options/every_kind.OLD";
    // Only the presence of the variable is tested, so even the value 0 rewrites the file. The
    // write comes before the read, so such a run compares the text with itself and the new file
    // still has to be checked by hand.
    if (std::getenv("ZOV_UPDATE_GOLDEN") != nullptr) testing_support::WriteFile(golden, text);
    EXPECT_EQ(text, testing_support::ReadFile(golden));
}

TEST(RebarBackupFile, WhatIsWrittenReadsBackTheSame) {
    const RebarBackup b = EveryKind();
    RebarBackup read;
    std::string message;
    ASSERT_TRUE(ParseRebarBackup(FormatRebarBackup(b), read, message)) << message;
    ASSERT_EQ(read.Entries.size(), b.Entries.size());
    for (std::size_t i = 0; i < b.Entries.size(); ++i) {
        EXPECT_EQ(read.Entries[i].Kind, b.Entries[i].Kind);
        EXPECT_EQ(read.Entries[i].EntryValue, b.Entries[i].EntryValue);
        for (std::size_t l = 0; l < b.Entries[i].Lines.size(); ++l)
            for (std::size_t k = 0; k < b.Entries[i].Lines[l].size(); ++k)
                EXPECT_EQ(static_cast<float>(read.Entries[i].Lines[l][k]), static_cast<float>(b.Entries[i].Lines[l][k]));
    }
    // Formatting again covers what the loops leave out: the mask, the other header values, and any
    // lines or values read beyond those of the sample.
    EXPECT_EQ(FormatRebarBackup(read), FormatRebarBackup(b));
}

TEST(RebarBackupFile, AnEmptyBackupHoldsTheMaskAndTheEndMark) {
    EXPECT_EQ(FormatRebarBackup(RebarBackup{}), "0\r\n0,0,0,0,0,0\r\n");
}

TEST(RebarBackupFile, DamagedFilesAreRefusedWhole) {
    const std::string good = FormatRebarBackup(EveryKind());
    struct Case {
        const char* name;
        std::string text;
    };
    // The cut at 3,1,3, falls just in front of the column's header, so it leaves the mask, a whole
    // slab and a whole beam with no end mark. 1e40 is a well-formed number, but it is above the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {"empty", ""},
        {"no end mark", good.substr(0, good.rfind("0,0,0,0,0,0"))},
        {"cut in an entry", good.substr(0, good.find("3,1,3,"))},
        {"a value line too short", "2\r\n2,1,1,1001,2001,0\r\n1,2,3\r\n1,2,3,4,5,6,7,8,9,10,11,12\r\n0,0,0,0,0,0\r\n"},
        {"a value that is no number", "2\r\n2,1,1,1001,2001,0\r\n1,2,x,4,5,6,7,8,9,10\r\n1,2,3,4,5,6,7,8,9,10,11,12\r\n0,0,0,0,0,0\r\n"},
        {"a kind outside the mask", "1\r\n3,1,1,1001,2001,0\r\n1,2,3,4,5,6,7,8\r\n0,0,0,0,0,0\r\n"},
        {"beams after columns", "6\r\n3,1,1,1001,2001,0\r\n1,2,3,4,5,6,7,8\r\n2,1,1,1001,2001,0\r\n"
                                 "1,2,3,4,5,6,7,8,9,10\r\n1,2,3,4,5,6,7,8,9,10,11,12\r\n0,0,0,0,0,0\r\n"},
        {"too many section lines", "16\r\n4,1,1,1001,2001,101\r\n1,2,3\r\n0,0,0,0,0,0\r\n"},
        {"mat values with no records", "8\r\n7,0,0,0,0,0\r\n1,2,3,4\r\n0,0,0,0,0,0\r\n"},
        {"lines after the end mark", good + "1\r\n"},
        {"a mask that is no number", "x\r\n0,0,0,0,0,0\r\n"},
        {"a value too large for its field", "2\r\n2,1,1,1001,2001,0\r\n1,2,3,4,5,6,7,8,9,1e40\r\n"
                                            "1,2,3,4,5,6,7,8,9,10,11,12\r\n0,0,0,0,0,0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backup starts out filled, so the check for no entries shows that a refusal clears
        // what was there before.
        RebarBackup read = EveryKind();
        std::string message;
        EXPECT_FALSE(ParseRebarBackup(c.text, read, message));
        EXPECT_TRUE(read.Entries.empty());
        EXPECT_EQ(message.rfind("Line ", 0), 0u) << message;
    }
}

TEST(RebarBackupFile, TheRestoreReadsEntriesUpToTheFirstBreak) {
    const std::string beam = "2,1,1,1001,2001,0\r\n1,2,3,4,5,6,7,8,9,10\r\n1,2,3,4,5,6,7,8,9,10,11,12\r\n";
    const std::string column = "3,1,1,1001,2001,0\r\n1,2,3,4,5,6,7,8\r\n";
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> kinds;  // the entries read, in order
    };
    // Where a whole beam follows the break, the expected list still holds a single 2: reading
    // stops at the break and does not pick up again at the next good header.
    const Case cases[] = {
        {"empty", "", {}},
        {"two whole entries", "6\r\n" + beam + column + "0,0,0,0,0,0\r\n", {2, 3}},
        {"no end mark", "6\r\n" + beam + column, {2, 3}},
        // The second entry ends after its header.
        {"cut in an entry", "6\r\n" + beam + "3,1,1,1001,2001,0\r\n", {2}},
        {"a value line too short", "6\r\n" + beam + "3,1,1,1001,2001,0\r\n1,2,3\r\n" + beam, {2}},
        {"kind 8", "6\r\n" + beam + "8,1,1,1001,2001,0\r\n1\r\n" + beam, {2}},
        {"kind -1", "6\r\n" + beam + "-1,1,1,1001,2001,0\r\n" + beam, {2}},
        // Line 1 decides nothing: a column entry under a mask of beams, and
        // beams after columns, are read all the same.
        {"a kind outside the mask", "2\r\n" + column + beam + "0,0,0,0,0,0\r\n", {3, 2}},
        {"a mask that is no number", "x\r\n" + beam + "0,0,0,0,0,0\r\n", {2}},
        // Mat values of no records end the reading as the end mark does.
        {"mat values with no records", "8\r\n" + beam + "7,0,0,0,0,0\r\n1,2,3,4\r\n" + beam, {2}},
        {"too many section lines", "16\r\n" + beam + "4,1,1,1001,2001,30001\r\n1,2,3\r\n", {2}},
        {"lines after the end mark", "6\r\n" + beam + "0,0,0,0,0,0\r\n" + column, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RebarBackup read = ReadRebarBackupUpToBreak(c.text);
        std::vector<int> kinds;
        for (const BackupEntry& e : read.Entries) kinds.push_back(e.Kind);
        EXPECT_EQ(kinds, c.kinds);
    }
    const RebarBackup read = ReadRebarBackupUpToBreak("6\r\n" + beam);
    ASSERT_EQ(read.Entries.size(), 1u);
    // Index 11 is the twelfth and last value of the second line, so the entry is read to its end
    // although the text stops right after it.
    EXPECT_EQ(read.Entries[0].Lines[1][11], 12);
}

class RebarBackupFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { rt::Files.CloseAll(); }
    void TearDown() override {
        rt::ClearFileFaults();
        rt::Files.CloseAll();
    }
    testing_support::TempFolder dir;
};

TEST_F(RebarBackupFileOnDisk, ANewBackupReplacesTheOldOneAndAFailedWriteKeepsIt) {
    // The old text has 37 bytes and the new one 16, so a write over the old bytes without cutting
    // the file would leave a tail that the comparison finds.
    const std::string path = dir.Write("P.OLD", "old backup, longer than the new one\r\n");
    RebarBackup b;
    b.KindMask = 2;
    WriteRebarBackupFile(path, b);
    EXPECT_EQ(testing_support::ReadFile(path), "2\r\n0,0,0,0,0,0\r\n");
    EXPECT_EQ(ReadBackupKindMask(path), 2);

    // With the rename failing, the write must throw, leave the backup with mask 2 in place and
    // remove its .new file. The faults stay in force until the test ends.
    rt::FileFaultPlan plan;
    plan.RenameFails = true;
    const rt::ScopedFileFaults faults(plan);
    b.KindMask = 4;
    EXPECT_THROW(WriteRebarBackupFile(path, b), rt::VbError);
    EXPECT_EQ(testing_support::ReadFile(path), "2\r\n0,0,0,0,0,0\r\n");
    EXPECT_FALSE(rt::FileExists(path + ".new"));
}

TEST_F(RebarBackupFileOnDisk, AMissingFileReadsAsNothing) {
    RebarBackup read;
    std::string message;
    EXPECT_FALSE(ReadRebarBackupFile(dir.File("none.OLD"), read, message));
    EXPECT_NE(message.find("none.OLD"), std::string::npos);
    // The mask reader reports no error: a missing file gives 0, the same as a backup whose mask is
    // 0.
    EXPECT_EQ(ReadBackupKindMask(dir.File("none.OLD")), 0);
    const std::string path = dir.Write("P.OLD", FormatRebarBackup(EveryKind()));
    ASSERT_TRUE(ReadRebarBackupFile(path, read, message)) << message;
    EXPECT_EQ(read.Entries.size(), 7u);
}

}  // namespace
}  // namespace model
