// Appending to a graphic page file whose pictures are numbered wrongly: the
// new pages still follow the file's last page, on the demo project.

#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/printer_status.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

class DamagedAppendTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ShowPrinterStatus();
        Engine.UsablePageHeight = Engine.PageHeightMm;
        Choices = ChapterChoices{};
        RegisterChapter("PrintSlabLoadAnalysis", [](double) {
            PrintPageHeader(0);
            ChapterIndexList[7].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
            PrintLine("LOADS", Engine.LineX, Engine.LineY, 8, 0);
        });
        Choices.Check1[1] = 1;
    }
};

// Page 3 with a line; a first picture block numbered 2000000000 (one block
// met: a damaged number); page 40 with a text after it; the job's end line.
const std::string Damaged = "3,1,0\r\n1,1,1,1,0,-1,0,0,0\r\n"
                            "//GifPicture//#2000000000\r\nxx\r\n//EndOffGifPicture//#2000000000\r\n"
                            "40,0,1\r\n1,1,0,0,8,1\r\nTEXT\r\n0,0,0\r\n";

TEST_F(DamagedAppendTest, TheReadBackRaisesThePageCounterBeforeItTellsTheDamage) {
    struct Case {
        const char* what;
        std::string file;
        int error;
        int pageCounter;  // from 12
    };
    const Case cases[] = {
        // the damaged number is told, page 40 after it still counts
        {"damaged number", Damaged, rt::ErrSubscript, 40},
        // a file cut inside its picture block: page 25 before the cut counts
        {"cut", "25,1,0\r\n1,1,1,1,0,-1,0,0,0\r\n//GifPicture//#1\r\nxx\r\n", rt::ErrInputPastEnd, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPictureSlots();
        WriteFile(dir.File("OLD.GPR"), c.file);
        Engine.PageCounter = 12;
        try {
            ReadGraphicPictures(dir.File("OLD.GPR"));
            ADD_FAILURE() << "no error";
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number, c.error);
        }
        EXPECT_EQ(Engine.PageCounter, c.pageCounter);
        EXPECT_LE(Pages.GifPicture.size(), 2u);
    }
}

TEST_F(DamagedAppendTest, AppendedPagesFollowTheLastPageOfADamagedFile) {
    Engine.OutputMode = OutputGraphicFile;
    WriteFile(base + ".GPR", Damaged);
    Engine.PageCounter = 12;
    ASSERT_EQ(StartPrintJob(0), JobStart::AskFileChoice);
    AppendToOutputFile();
    ASSERT_TRUE(RunPrintJob(0));
    // The file's last page is 40: the chapter starts on 41, not on 13.
    EXPECT_EQ(ChapterIndexList[7].StartPage, 41);
    EXPECT_EQ(ChapterIndexList[TotalPagesEntry].StartPage, 41);
    rt::Close(OutputFileNumber);
    const std::string gpr = ReadFile(base + ".GPR");
    EXPECT_EQ(gpr.substr(0, Damaged.size()), Damaged);
    EXPECT_EQ(gpr.substr(Damaged.size(), 3), "41,");
}

}  // namespace
}  // namespace dralip::test
