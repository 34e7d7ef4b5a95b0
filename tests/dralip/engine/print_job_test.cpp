// Print jobs to files: the existing-file question and its two answers, the
// chapter index kept with its chapters, and the total page count.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../print_fixture.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Gives each test one selected chapter, registered under a name the job looks up, so page numbers
// and file contents can be worked out by hand: every run of the job adds exactly two pages.
class PrintJobTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ShowPrinterStatus();
        Engine.UsablePageHeight = Engine.PageHeightMm;
        Choices = ChapterChoices{};
        // A chapter of two pages.
        RegisterChapter("PrintSlabLoadAnalysis", [](double) {
            PrintPageHeader(0);
            // The start page is noted after the header, because the header is what moves
            // PageCounter to the new page. In a job starting from 0 this stores 1, and the second
            // header makes the total 2.
            ChapterIndexList[7].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
            PrintLine("LOADS", Engine.LineX, Engine.LineY, 8, 0);
            PrintPageHeader(1);
            PrintLine("MORE LOADS", Engine.LineX, Engine.LineY, 8, 0);
        });
        Choices.Check1[1] = 1;
    }
};

TEST_F(PrintJobTest, AnEmptyFileIsOverwrittenWithoutAQuestion) {
    Engine.OutputMode = OutputTextFile;
    WriteFile(base + ".PRN", "");
    // Done means the job has already run, so RunPrintJob must not follow here. After AskFileChoice
    // the caller first picks append or replace and then runs the job itself.
    EXPECT_EQ(StartPrintJob(0), JobStart::Done);
    // The job leaves its output file open, so it is closed before the text is read back.
    rt::Close(OutputFileNumber);
    EXPECT_EQ(ReadFile(base + ".PRN"), "LOADS\r\nMORE LOADS\r\n");
}

TEST_F(PrintJobTest, AFileOfOneByteBringsTheQuestionBeforeAnyChapter) {
    Engine.OutputMode = OutputTextFile;
    WriteFile(base + ".PRN", "x");
    EXPECT_EQ(StartPrintJob(0), JobStart::AskFileChoice);
    // Asking the question has not touched the file; the old byte is still there and stays in front
    // of the appended lines.
    EXPECT_EQ(ReadFile(base + ".PRN"), "x");
    AppendToOutputFile();
    ASSERT_TRUE(RunPrintJob(0));
    rt::Close(OutputFileNumber);
    EXPECT_EQ(ReadFile(base + ".PRN"), "xLOADS\r\nMORE LOADS\r\n");
}

TEST_F(PrintJobTest, ReplacingStartsThePagesAgainAndClearsTheIndex) {
    Engine.OutputMode = OutputGraphicFile;
    WriteFile(base + ".GPR", "5,1,0\r\n1,1,1,1,0,-1,0,0,0\r\n0,0,0\r\n");
    // Leftovers of an earlier job: a page counter of 16 and a start page of 9. Neither may survive
    // the replacement.
    Engine.PageCounter = 16;
    ChapterIndexList[3].StartPage = 9;
    ASSERT_EQ(StartPrintJob(0), JobStart::AskFileChoice);
    ReplaceOutputFile();
    EXPECT_EQ(ChapterIndexList[3].StartPage, 0);
    ASSERT_TRUE(RunPrintJob(0));
    EXPECT_EQ(ChapterIndexList[7].StartPage, 1);
    EXPECT_EQ(ChapterIndexList[TotalPagesEntry].StartPage, 2);
    rt::Close(OutputFileNumber);
    const std::string gpr = ReadFile(base + ".GPR");
    // The page record begins with its page number. It is 1, not 17 from the old counter nor 6 from
    // the old file's page 5, and the pictures also start again at #1.
    EXPECT_EQ(gpr.substr(0, 6), "1,10,6");
    EXPECT_NE(gpr.find("//GifPicture//#1"), std::string::npos);
}

TEST_F(PrintJobTest, AppendingToAGraphicFileContinuesAfterItsLastPageAndItsPictures) {
    Engine.OutputMode = OutputGraphicFile;
    WriteFile(base + ".GPR", "40,1,0\r\n1,1,1,1,0,-1,0,0,0\r\n//GifPicture//#1\r\nxx\r\n//EndOffGifPicture//#1\r\n0,0,0\r\n");
    // The file's last page, 40, wins over this counter of 12, so the chapter starts on 40 + 1 =
    // 41.
    Engine.PageCounter = 12;
    ASSERT_EQ(StartPrintJob(0), JobStart::AskFileChoice);
    AppendToOutputFile();
    ASSERT_TRUE(RunPrintJob(0));
    EXPECT_EQ(ChapterIndexList[7].StartPage, 41);
    rt::Close(OutputFileNumber);
    const std::string gpr = ReadFile(base + ".GPR");
    // The stamp is a new picture after the one in the file.
    EXPECT_NE(gpr.find("//GifPicture//#2"), std::string::npos);
    // Picture #1 of the file is index 0, so the stamp takes index 1: its marker is 1 + 1 = 2 and
    // its placement names 1 + 101 = 102.
    EXPECT_NE(gpr.find("20,2590,0,0,0,-3,0,4,102"), std::string::npos);
    // The finished file ends with the zero record, which is 7 characters long with its line end.
    EXPECT_EQ(gpr.substr(gpr.size() - 7), "0,0,0\r\n");
}

TEST_F(PrintJobTest, TheNextJobContinuesThePageNumbers) {
    Engine.OutputMode = OutputGraphicFile;
    EXPECT_EQ(StartPrintJob(0), JobStart::Done);
    EXPECT_EQ(ChapterIndexList[TotalPagesEntry].StartPage, 2);
    // The file stays open between jobs: the next job appends its pages.
    EXPECT_TRUE(RunPrintJob(0));
    // The first job ended on page 2 and nothing resets the counter in between, so the chapter now
    // starts on 2 + 1 = 3.
    EXPECT_EQ(ChapterIndexList[7].StartPage, 3);
}

TEST_F(PrintJobTest, AnOutputFileThatCannotBeOpenedSaysSo) {
    std::string said;
    JobMessage = [&](const std::string& m) { said = m; };
    Engine.OutputMode = OutputTextFile;
    Engine.OutputBasePath = dir.File("no/such/folder/X");
    // Done does not mean success: a failed open also returns it, and only JobMessage tells the
    // user.
    EXPECT_EQ(StartPrintJob(0), JobStart::Done);
    EXPECT_NE(said.find("CIKTI DOSYASI ACILAMADI"), std::string::npos) << said;
}

TEST_F(PrintJobTest, TheIndexKeepsItsChaptersInOrderAndTheirPagesAfterAReload) {
    RegisterChapterTitle(2, "IKINCI", "SECOND");
    RegisterChapterTitle(3, "UCUNCU", "THIRD");
    SetChapterTitles();
    ChapterIndexList[2].StartPage = 60;   // beyond 50: a count of 50 for page 0 would sort wrong
    ChapterIndexList[3].StartPage = 0;
    ChapterIndexList[HeadingChapter].StartPage = 2;
    ChapterIndexList[TotalPagesEntry].StartPage = 61;
    CloseOutputIndex();
    // In the file: by page, chapters without a page after the others.
    const std::string idx = ReadFile(base + ".IDX");
    // 80 records of 74 bytes: the title comes first, the page is at offset 70 and the chapter
    // number at offset 72, two bytes each.
    ASSERT_EQ(idx.size(), 80u * 74u);
    EXPECT_EQ(idx.substr(0, 21), "ZOV4  PROGRAMI  GIRIS");
    EXPECT_EQ(idx.substr(74, 6), "IKINCI");
    EXPECT_EQ(idx[79 * 74 + 72], 80);   // the total pages entry last, with its number
    // In memory the entries stay where their chapters are, also after a reload.
    for (int k = 1; k <= ChapterIndexCount; ++k) ChapterIndexList[k].StartPage = -1;
    // The records in the file are sorted by page, so loading has to use the stored chapter number
    // to put each one back in its own entry. The -1 written above would show up in any entry the
    // load missed.
    OpenOutputIndex();
    EXPECT_EQ(ChapterIndexList[2].StartPage, 60);
    EXPECT_EQ(ChapterIndexList[2].Title.substr(0, 6), "IKINCI");
    EXPECT_EQ(ChapterIndexList[3].StartPage, 0);
    EXPECT_EQ(ChapterIndexList[3].Title.substr(0, 6), "UCUNCU");
    EXPECT_EQ(ChapterIndexList[HeadingChapter].StartPage, 2);
    const std::vector<std::string> lines = PrintPageCount();
    // Chapter 3 has page 0 and gets no line, which leaves pages 2 and 60 and the total. The page
    // number is padded to five characters before the dash.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 12), "Sayfa 2    -");
    EXPECT_EQ(lines[1].substr(0, 18), "Sayfa 60   -IKINCI");
    EXPECT_EQ(lines[2], "Toplam sayfa :  61");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST_F(PrintJobTest, ADamagedIndexFileGivesPagesOnlyWhereTheyCanBelong) {
    // Three whole records and 10 bytes of a fourth, which is too short to hold a page or a chapter
    // number.
    std::string idx(74 * 3 + 10, '\0');
    // Writes 16 bits with the low byte first: 9000 is 0x2328 and is stored as 28 23, while -3
    // becomes FD FF.
    const auto put16 = [&](std::size_t at, int v) {
        idx[at] = static_cast<char>(v & 0xFF);
        idx[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    put16(70, 5);             // record 1: page 5 of chapter 9000 (no such chapter): taken as entry 1
    put16(72, 9000);
    put16(74 + 70, -3);       // record 2: a negative page reads as not printed
    put16(74 + 72, 4);
    put16(148 + 70, 12);      // record 3: chapter 6
    put16(148 + 72, 6);
    testing_support::WriteFile(base + ".IDX", idx);
    for (int k = 1; k <= ChapterIndexCount; ++k) ChapterIndexList[k].StartPage = 0;
    OpenOutputIndex();
    EXPECT_EQ(ChapterIndexList[1].StartPage, 5);
    EXPECT_EQ(ChapterIndexList[4].StartPage, 0);
    EXPECT_EQ(ChapterIndexList[6].StartPage, 12);
}

TEST_F(PrintJobTest, AGraphicFileWithWildCountsIsReadToItsEnd) {
    WriteFile(dir.File("WILD.GPR"), "7,99999,99999\r\n1,2\r\n//GifPicture//#3\r\n");
    Engine.PageCounter = 0;
    ReadGraphicPictures(dir.File("WILD.GPR"));
    EXPECT_EQ(Engine.PageCounter, 7);
    // PicturesLoaded is the highest picture index, and #1 has index 0, so -1 means no picture was
    // taken. The page number 7 is still kept, although the counts promise far more records than
    // the file has.
    EXPECT_EQ(Pages.PicturesLoaded, -1);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST_F(PrintJobTest, AFailedPageWriteStopsTheJobWithOneMessage) {
    int messages = 0;
    std::string said;
    JobMessage = [&](const std::string& m) {
        ++messages;
        said = m;
    };
    int chaptersRun = 0;
    RegisterChapter("PrintGeneralBuildingData", [&](double) { ++chaptersRun; });
    Choices.Check1[3] = 1;
    Engine.OutputMode = OutputGraphicFile;
    rt::Close(OutputFileNumber);
    // /dev/full opens normally but refuses written data as if the disk were full. The job is run
    // directly, because StartPrintJob would choose the output file itself.
    rt::Open(OutputFileNumber, "/dev/full", rt::OpenMode::Output);
    EXPECT_FALSE(RunPrintJob(0));
    // The registered chapters have several pages between them, yet the user sees a single message.
    EXPECT_EQ(messages, 1);
    EXPECT_NE(said.find("CIKTI DOSYASINA YAZILAMADI"), std::string::npos) << said;
    EXPECT_EQ(chaptersRun, 0);   // the job stopped at the first page it could not write
}

}  // namespace
}  // namespace dralip::test
