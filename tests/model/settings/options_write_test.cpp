/*
 * Round-trips project options through WriteOptionsFile and ReadOptionsFile and checks what a write
 * does to the file on disk. The tests put a .OPS file in a project folder, read it into Options,
 * change values there, write, and then compare the state in memory, the lines of the file, or its
 * times and inode. Options, OptionsWrite and Paths live outside the tests, so a test that wants a
 * clean read first assigns a fresh OptionsState. OptionsChanged tells whether a write is still
 * owed: success clears it, and a failure or an absent project leaves it set.
 */
#include "model/settings/options_write.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/rt/file_faults.h"
#include "platform/rt/filesys.h"
#include "model/project_fixture.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"

namespace model {
namespace {

using test::OptionsText;

class OptionsWriteTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        test::ProjectFolders::SetUp();
        // A changed flag left set by an earlier test in the same run would otherwise carry over
        // into this one.
        OptionsWrite = OptionsWriteState{};
        Paths.ProjectBasePath = Data() + "/PRJ";
    }
    // Built anew at each call, so it follows a test that changes ProjectBasePath.
    std::string OpsPath() const { return Paths.ProjectBasePath + ".OPS"; }
    void WriteOps(const std::map<std::pair<int, int>, std::string>& set, const std::string& version = "Ver14.02") {
        test::WriteFile(OpsPath(), OptionsText(set, 36, version));
    }
    std::vector<std::string> FileLines() const {
        std::vector<std::string> lines;
        std::string text = test::ReadFile(OpsPath()), line;
        for (char c : text) {
            if (c == '\r') continue;
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return lines;
    }
};

TEST_F(OptionsWriteTest, ReadingTheWrittenFileGivesTheSameValues) {
    Model.ZoneCoefficient = 0;  // option 11.11 is cleared in memory on reading
    // The values cover the forms a number can take in the file: a minus sign, many decimals, an
    // exponent, and a whole number as large as 16777215.
    WriteOps({{{2, 2}, "1.5"}, {{2, 3}, "1.15"}, {{2, 5}, "-3"}, {{3, 1}, "1"}, {{7, 8}, "1"},
              {{8, 7}, "0.1234567890123"}, {{9, 3}, "1.2345678"}, {{11, 7}, "61"}, {{11, 11}, "0.35"}, {{12, 12}, "-7"},
              {{16, 3}, "123456"}, {{25, 5}, "16777215"}, {{27, 1}, "8"}, {{27, 2}, "10"}, {{28, 6}, "1E-07"},
              {{28, 7}, "3.14159265358979"}, {{30, 9}, "62.5"}, {{36, 10}, "0.001"}});
    ReadOptionsFile();
    ASSERT_EQ(Options.OptionsFromProject, 1);
    ASSERT_EQ(Options.Value[11][11], 0);
    // Copied before the write, because writing changes Options too: 11.11 goes from 0 back to 0.35
    // in memory. The second read clears it again, so the loop below compares 0 with 0 there, and
    // Option11_11Saved carries the check of the real value.
    const OptionsState first = Options;

    OptionsWrite.OptionsChanged = 1;
    WriteOptionsFile();
    EXPECT_EQ(OptionsWrite.OptionsChanged, 0);
    EXPECT_EQ(Options.Value[2][5], -3);  // the sign is back in memory
    EXPECT_FLOAT_EQ(static_cast<float>(Options.Value[11][11]), 0.35f);

    // Starting from a fresh state, nothing compared below can be left over from the first read.
    Options = OptionsState{};
    ReadOptionsFile();
    // Line 27 is read into the bar diameters, compared below (its zero
    // entries were written filled).
    for (int line = 2; line <= 36; ++line)
        for (int k = 1; k <= 15 && line != 27; ++k)
            EXPECT_EQ(Options.Value[line][k], first.Value[line][k]) << "option " << line << "." << k;
    // The written line has room for 13 diameters, so entries 14 and 15 are not in the file and
    // must come out alike from both reads.
    for (long i = 1; i <= 15; ++i) EXPECT_EQ(Options.BarDiameters[i], first.BarDiameters[i]) << i;
    EXPECT_EQ(Options.OptionsVersion, first.OptionsVersion);
    EXPECT_EQ(Options.DxfTextStyle, "STANDARD");
    EXPECT_EQ(Options.DxfFontFile, "ROMANS.SHX");
    // The loop compares 2.5 only with the result of the first read; this flag shows that the minus
    // sign itself was in the file.
    EXPECT_EQ(Options.Option2_5NegativeFlag, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(Options.Option11_11Saved), 0.35f);

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], "Ver14.02");
    EXPECT_EQ(lines[17], "STANDARD");
    EXPECT_EQ(lines[1].substr(0, 12), "0,1.5,1.15,0");
}

TEST_F(OptionsWriteTest, BehaviourModeVersionAndBarDiameters) {
    struct Case {
        const char* mode;
        double inMemory;
        const char* written;
    };
    // Modes 2, 1.5 and 2.5 are written as 1 and mode 0.5 as 0, while 3 stays 3. Memory keeps the
    // number that was read, even after the write.
    for (const Case& c : {Case{"2", 2, "1"}, Case{"1.5", 1.5, "1"}, Case{"2.5", 2.5, "1"}, Case{"0.5", 0.5, "0"},
                          Case{"3", 3, "3"}}) {
        SCOPED_TRACE(c.mode);
        Options = OptionsState{};
        WriteOps({{{24, 4}, c.mode}});
        ReadOptionsFile();
        WriteOptionsFile();
        EXPECT_EQ(Options.MemberBehaviourMode(), static_cast<float>(c.inMemory));
        const std::string line24 = FileLines()[23];
        std::vector<std::string> v;
        std::string cur;
        // The added comma closes the last field, so no separate step is needed for it after the
        // loop. Option 24.4 is then v[3].
        for (char ch : line24 + ",") {
            if (ch == ',') {
                v.push_back(cur);
                cur.clear();
            } else {
                cur += ch;
            }
        }
        EXPECT_EQ(v[3], c.written);
    }

    for (const char* version : {"", "Ver"}) {
        Options = OptionsState{};
        WriteOps({});
        ReadOptionsFile();
        // Set after the read, so that it is the writer which has to replace a version without a
        // number, both in the file and in memory. A version that has one, like Ver13.5 below, is
        // kept.
        Options.OptionsVersion = version;
        WriteOptionsFile();
        EXPECT_EQ(Options.OptionsVersion, "Ver14.02");
        EXPECT_EQ(FileLines()[0], "Ver14.02");
    }
    Options = OptionsState{};
    WriteOps({}, "Ver13.5");
    ReadOptionsFile();
    WriteOptionsFile();
    EXPECT_EQ(FileLines()[0], "Ver13.5");

    // Zero bar diameters count on from the one before.
    Options.BarDiameters = {};
    // Each zero entry becomes the one before plus 2. From 8 the 13 written entries end at 8 + 12 *
    // 2 = 32, and entry 15 in memory at 8 + 14 * 2 = 36. With no first entry either, the count
    // starts at 6 and the line ends at 30.
    Options.BarDiameters[1] = 8;
    WriteOptionsFile();
    EXPECT_EQ(FileLines()[26], "8,10,12,14,16,18,20,22,24,26,28,30,32");
    EXPECT_EQ(Options.BarDiameters[15], 36);
    Options.BarDiameters = {};
    WriteOptionsFile();
    EXPECT_EQ(FileLines()[26], "6,8,10,12,14,16,18,20,22,24,26,28,30");
}

TEST_F(OptionsWriteTest, TheFileKeepsItsTimes) {
    WriteOps({});
    ReadOptionsFile();
    rt::FileTimes old;
    ASSERT_TRUE(rt::GetFileTimes(OpsPath(), old));
    // A time long past, because an ordinary write would stamp the file with the present one.
    old.lastWrite = rt::FileTime(std::chrono::seconds(1000000000));
    old.lastAccess = rt::FileTime(std::chrono::seconds(1000000100));
    ASSERT_TRUE(rt::SetFileTimes(OpsPath(), old));
    WriteOptionsFile();
    rt::FileTimes now;
    ASSERT_TRUE(rt::GetFileTimes(OpsPath(), now));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(now.lastWrite.time_since_epoch()).count(), 1000000000);
}

// A rewrite that would give the file the bytes it holds leaves the file
// itself in place with both its times; a changed value, or a half-written
// file of an earlier rewrite beside it, makes the file anew.
TEST_F(OptionsWriteTest, TheSameBytesLeaveTheFileInPlace) {
    struct Case {
        const char* name;
        bool changeValue;
        bool leftoverBeside;
        bool madeAnew;
    };
    for (const Case& c : {Case{"same bytes", false, false, false}, Case{"changed value", true, false, true},
                          Case{"half-written file beside", false, true, true}}) {
        SCOPED_TRACE(c.name);
        Options = OptionsState{};
        WriteOps({{{3, 1}, "1"}});
        ReadOptionsFile();
        WriteOptionsFile();  // the file now holds what the writer writes
        const std::string written = test::ReadFile(OpsPath());
        rt::FileTimes old;
        ASSERT_TRUE(rt::GetFileTimes(OpsPath(), old));
        old.lastWrite = rt::FileTime(std::chrono::seconds(1000000000));
        old.lastAccess = rt::FileTime(std::chrono::seconds(1000000100));
        ASSERT_TRUE(rt::SetFileTimes(OpsPath(), old));
        struct stat st0;
        // A new file renamed over the old one has another inode number, while path and times look
        // the same. The inode is therefore what tells a file left in place from one made anew.
        ASSERT_EQ(::stat(OpsPath().c_str(), &st0), 0);
        if (c.changeValue) Options.Value[3][1] = 0;
        if (c.leftoverBeside) test::WriteFile(OpsPath() + ".new", "Ver14");
        OptionsWrite.OptionsChanged = 1;
        WriteOptionsFile();
        EXPECT_EQ(OptionsWrite.OptionsChanged, 0);
        // The times first: reading the file below may move its last-access time.
        rt::FileTimes now;
        ASSERT_TRUE(rt::GetFileTimes(OpsPath(), now));
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(now.lastWrite.time_since_epoch()).count(), 1000000000);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(now.lastAccess.time_since_epoch()).count(), 1000000100);
        struct stat st1;
        ASSERT_EQ(::stat(OpsPath().c_str(), &st1), 0);
        EXPECT_EQ(st1.st_ino != st0.st_ino, c.madeAnew);
        EXPECT_FALSE(std::filesystem::exists(OpsPath() + ".new"));
        // With the leftover beside it the file is made anew but holds the same bytes, so nothing
        // of the half-written text got into it.
        EXPECT_EQ(test::ReadFile(OpsPath()) != written, c.changeValue);
        if (c.changeValue) {
            EXPECT_EQ(FileLines()[2].substr(0, 2), "0,");
        }
    }
}

TEST_F(OptionsWriteTest, WithoutAProjectNothingHappens) {
    Paths.ProjectBasePath.clear();
    // The flag and option 2.5 are set so that a write going ahead would show: it would clear the
    // flag and turn 3 into -3.
    OptionsWrite.OptionsChanged = 1;
    Options.Option2_5NegativeFlag = 1;
    Options.Value[2][5] = 3;
    WriteOptionsFile();
    EXPECT_EQ(OptionsWrite.OptionsChanged, 1);
    EXPECT_EQ(Options.Value[2][5], 3);
    EXPECT_FALSE(std::filesystem::exists(Data() + "/.OPS"));
}

TEST_F(OptionsWriteTest, AFailedWriteKeepsTheChangedFlag) {
    Paths.ProjectBasePath = Data() + "/missing-folder/PRJ";
    OptionsWrite.OptionsChanged = 1;
    EXPECT_THROW(WriteOptionsFile(), rt::VbError);
    EXPECT_EQ(OptionsWrite.OptionsChanged, 1);
}

// A disk that fills up, or a rename that fails, part way through the write
// leaves the old options file byte for byte and no new file beside it.
TEST_F(OptionsWriteTest, AFailedWriteLeavesTheOldFileWhole) {
    WriteOps({{{3, 1}, "7"}});
    const std::string before = test::ReadFile(OpsPath());
    for (int fault = 0; fault < 2; ++fault) {
        SCOPED_TRACE(fault);
        rt::FileFaultPlan plan;
        if (fault == 0) plan.WriteBytesLeft = 40;
        else plan.RenameFails = true;
        OptionsWrite.OptionsChanged = 1;
        // The value must differ from the 7 in the file: with equal bytes the file would stay in
        // place and the write would not reach the fault.
        Options.Value[3][1] = 9;
        {
            // The faults last for this block only, so the checks after it use the file system
            // undisturbed.
            rt::ScopedFileFaults faults(plan);
            EXPECT_THROW(WriteOptionsFile(), rt::VbError);
        }
        EXPECT_EQ(test::ReadFile(OpsPath()), before);
        EXPECT_FALSE(std::filesystem::exists(OpsPath() + ".new"));
        EXPECT_EQ(OptionsWrite.OptionsChanged, 1);
    }
}

TEST_F(OptionsWriteTest, EmptyOrCommaTextsOfLines18And19ReadBackTheSame) {
    // A file that ends after line 17 leaves both texts empty.
    test::WriteFile(OpsPath(), OptionsText({{{12, 8}, "40"}}, 17));
    ReadOptionsFile();
    ASSERT_EQ(Options.DxfTextStyle, "");
    // An empty text and one with a comma are the hard cases, since a comma also separates values
    // in the file.
    for (const char* font : {"", "A,B.SHX", "ROMANS.SHX"}) {
        SCOPED_TRACE(font);
        Options.DxfFontFile = font;
        // Option 30.5 comes after the two texts and 12.8 before them, so a text that upset the
        // reading of later lines would show here.
        Options.Value[30][5] = 45;
        WriteOptionsFile();
        Options = OptionsState{};
        ReadOptionsFile();
        EXPECT_EQ(Options.DxfTextStyle, "");
        EXPECT_EQ(Options.DxfFontFile, font);
        EXPECT_DOUBLE_EQ(Options.Value[12][8], 40);
        EXPECT_DOUBLE_EQ(Options.Value[30][5], 45);
    }
    EXPECT_EQ(FileLines()[18], "ROMANS.SHX");  // a plain text stays bare
}


// The default that stands in for a value out of its range is the program's:
// the file is written back with the engineer's own value.
TEST_F(OptionsWriteTest, AValueOutOfRangeIsWrittenBackAsTheFileHeldIt) {
    WriteOps({{{2, 4}, "5"}, {{2, 2}, "1.5"}});
    ReadOptionsFile();
    ASSERT_EQ(Options.Value[2][4], 1);
    OptionsWrite.OptionsChanged = 1;
    WriteOptionsFile();
    ASSERT_GE(FileLines().size(), 2u);
    EXPECT_EQ(FileLines()[1].substr(0, 10), "0,1.5,0,5,");
    EXPECT_EQ(Options.Value[2][4], 1);  // still the rule in force
    // Given a value of the program's own, that value is written.
    Options.Value[2][4] = 3;
    WriteOptionsFile();
    EXPECT_EQ(FileLines()[1].substr(0, 10), "0,1.5,0,3,");
}

}  // namespace
}  // namespace model
