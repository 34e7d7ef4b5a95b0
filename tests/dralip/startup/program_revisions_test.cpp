// The revision check: file-time codes, the stamp's dots, the newest program
// file's date and the re-analysis warning.

#include <gtest/gtest.h>

#include <ctime>

#include "common/helpers/lang_text.h"
#include "dralip/engine/page_header.h"
#include "dralip/startup/program_revisions.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/file_time.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

// Builds a file time from a local calendar date. std::tm counts years from 1900 and months from 0,
// so 2025 and 3 go in as 125 and 2. The tests expect codes and dates made of these same local
// numbers.
rt::FileTime LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value makes mktime decide whether summer time applies on that date; a fixed 0
    // could move a summer time by an hour.
    t.tm_isdst = -1;
    return rt::FileTimeOfSeconds(std::mktime(&t));
}

// Writes the file first and sets its times afterwards, because the write itself would stamp the
// file with the present moment. A failed ASSERT leaves only this helper, not the test that called
// it.
void Touch(const std::string& path, rt::FileTime time) {
    testing_support::WriteFile(path, "x");
    rt::FileTimes times;
    times.lastAccess = time;
    times.lastWrite = time;
    ASSERT_TRUE(rt::SetFileTimes(path, times));
}

TEST(ProgramRevisionsTest, FileTimeCodesAreTheWeightedSumsWithoutTheHour) {
    // 5 March 2025 10:20:30, worked by hand with both weight sets.
    const rt::FileTime t = LocalTime(2025, 3, 5, 10, 20, 30);
    // The sum is 405000000 + 45000 + 2000 + 1220 + 30 = 405048250. The hour 10 takes no part,
    // which is why 23:20:30 on the same day must give the same code below.
    EXPECT_EQ(FileTimeCode(t, 0), 2025 * 200000 + 3 * 15000 + 5 * 400 + 20 * 61 + 30);
    EXPECT_EQ(FileTimeCode(t, 1), 2025 * 190000 + 3 * 14000 + 5 * 300 + 20 * 67 + 30 * 3);
    EXPECT_EQ(FileTimeCode(LocalTime(2025, 3, 5, 23, 20, 30), 0), FileTimeCode(t, 0));
    // The largest date gives 1999996058, still below 2147483647, so the code stays positive in 32
    // bits.
    EXPECT_GT(FileTimeCode(LocalTime(9999, 12, 31, 23, 59, 59), 0), 0);
}

TEST(ProgramRevisionsTest, TheStampShowsEachCodeBitAsADot) {
    const std::int32_t a = 0x2AAAAAAA;  // bits 1, 3, 5 ... 29
    const std::int32_t b = 0x15555555;  // bits 0, 2, 4 ... 28 (bit 0 is not drawn)
    const QImage stamp = DrawFileTimeStamp(a, b);
    ASSERT_EQ(stamp.width(), 30);
    ASSERT_EQ(stamp.height(), 101);
    // The two patterns are complementary up to bit 29, so swapped or shifted columns would show.
    // Bit 30 is clear in both and must stay undrawn.
    for (int bit = 1; bit <= 30; ++bit) {
        EXPECT_EQ(StampDotSet(stamp, 0, bit), ((a >> bit) & 1) != 0) << "A bit " << bit;
        EXPECT_EQ(StampDotSet(stamp, 1, bit), ((b >> bit) & 1) != 0) << "B bit " << bit;
    }
    // Bit 9 of code A: row 1 of column 2; the frame is light grey.
    EXPECT_EQ(qGray(stamp.pixel(12, 6)), 0);
    EXPECT_EQ(stamp.pixel(2, 50) & 0xFFFFFF, 0xC0C0C0u);
}

TEST(ProgramRevisionsTest, TheStampCarriesTheCodesOfTheProjectFileTimes) {
    testing_support::TempFolder dir;
    const std::string base = dir.File("P");
    const rt::FileTime ear = LocalTime(2026, 11, 2, 8, 14, 41);
    const rt::FileTime zo4 = LocalTime(2026, 10, 30, 17, 3, 9);
    Touch(base + ".EAR", ear);
    Touch(base + ".ZO4", zo4);
    gui::DialogResponder responder;
    CheckProgramRevisions(base, dir.File("none"), "dralip");
    EXPECT_TRUE(responder.Asked().empty());
    // The results file (.EAR) goes through the first weight set into column 0, the project text
    // (.ZO4) through the second into column 1: 405366695 and 385089228.
    const std::int32_t codeA = 2026 * 200000 + 11 * 15000 + 2 * 400 + 14 * 61 + 41;
    const std::int32_t codeB = 2026 * 190000 + 10 * 14000 + 30 * 300 + 3 * 67 + 9 * 3;
    for (int bit = 1; bit <= 30; ++bit) {
        EXPECT_EQ(StampDotSet(PagePictures.Stamp, 0, bit), ((codeA >> bit) & 1) != 0) << bit;
        EXPECT_EQ(StampDotSet(PagePictures.Stamp, 1, bit), ((codeB >> bit) & 1) != 0) << bit;
    }
    // The program folder passed in does not exist, so no date is found and only the dots remain
    // between the brackets.
    EXPECT_EQ(ProgramRevisionText, "  Rev.(..)");
}

TEST(ProgramRevisionsTest, TheWarningShowsOnlyWhenTheProjectTextIsNewer) {
    struct Case {
        const char* name;
        int earDay;  // 0: no file
        int zo4Day;
        bool warned;
    };
    // A missing file counts as older than an existing one, and equal times are not newer. Day 5
    // against no results therefore warns, while 5 against 5 does not.
    const Case cases[] = {
        {"both missing", 0, 0, false},
        {"only the project text", 0, 5, true},
        {"only the results", 5, 0, false},
        {"equal times", 5, 5, false},
        {"results older", 4, 5, true},
        {"results newer", 6, 5, false},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder dir;
        const std::string base = dir.File("P");
        if (c.earDay) Touch(base + ".EAR", LocalTime(2026, 5, c.earDay, 12, 0, 0));
        if (c.zo4Day) Touch(base + ".ZO4", LocalTime(2026, 5, c.zo4Day, 12, 0, 0));
        gui::DialogResponder responder;
        if (c.warned) responder.AnswerMsgBox(gui::vbOK);
        CheckProgramRevisions(base, dir.File("none"), "dralip");
        EXPECT_EQ(responder.Asked().size(), c.warned ? 1u : 0u) << c.name;
        // The size check above does not stop the test, so the list is tested again before its
        // first entry is read.
        if (c.warned && !responder.Asked().empty()) {
            EXPECT_EQ(responder.Asked()[0].buttons, gui::vbCritical | gui::vbOKOnly);
            EXPECT_EQ(responder.Asked()[0].title, common::LangText("ÖNEMLİ UYARI", "WARNING IMPORTANT"));
        }
    }
}

TEST(ProgramRevisionsTest, TheRevisionTextHasTheNewestProgramFileDate) {
    struct Case {
        const char* name;
        int y1, m1, d1;  // ZOV4.SPE
        int y2, m2, d2;  // DRALIP.EXE
        const char* text;
    };
    // Year, month and day have to be compared in that order: by day alone, 31.1.2025 would beat
    // 1.2.2025, and by month alone, 31.12.2024 would beat 1.1.2025.
    const Case cases[] = {
        {"no leading zeros", 2025, 3, 5, 2024, 1, 1, "  Rev.(5.3.2025)"},
        // The first of January of the next year is newer than the 31st of December.
        {"new year", 2024, 12, 31, 2025, 1, 1, "  Rev.(1.1.2025)"},
        {"end of month", 2025, 1, 31, 2025, 2, 1, "  Rev.(1.2.2025)"},
        {"same date", 2025, 6, 7, 2025, 6, 7, "  Rev.(7.6.2025)"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder dir;
        Touch(dir.File("ZOV4.SPE"), LocalTime(c.y1, c.m1, c.d1, 9, 0, 0));
        Touch(dir.File("DRALIP.EXE"), LocalTime(c.y2, c.m2, c.d2, 9, 0, 0));
        EXPECT_EQ(NewestProgramRevision(dir.Path(), "dralip"), c.text) << c.name;
    }
}

// Both header files lie in one folder with different years, so the printed year tells which was
// looked up: 2025 for the dollar program, 2026 for the plain one. File number 1 keeps its name
// either way.
TEST(ProgramRevisionsTest, ADollarProgramLooksUpTheDollarFilesButTheSameHeaderFile) {
    EXPECT_EQ(ProgramFileName(1, "/opt/DRALIP$.EXE"), "ZOV4.SPE");
    EXPECT_EQ(ProgramFileName(8, "/opt/DRALIP$.EXE"), "DRALIP$.EXE");
    EXPECT_EQ(ProgramFileName(16, "/opt/dralip"), "PIRDO.EXE");
    testing_support::TempFolder dir;
    Touch(dir.File("VIRMON.EXE"), LocalTime(2026, 1, 2, 9, 0, 0));
    Touch(dir.File("VIRMON$.EXE"), LocalTime(2025, 1, 2, 9, 0, 0));
    EXPECT_EQ(NewestProgramRevision(dir.Path(), "DRALIP$.EXE"), "  Rev.(2.1.2025)");
    EXPECT_EQ(NewestProgramRevision(dir.Path(), "DRALIP.EXE"), "  Rev.(2.1.2026)");
}

}  // namespace
}  // namespace dralip::test
