// Reading back a graphic page file whose picture numbers have gaps, and the
// pictures a job appends after it, on the demo project.

#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_picture.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/printer_status.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

std::string Block(long marker) {
    const std::string m = std::to_string(marker);
    return "//GifPicture//#" + m + "\r\nxx\r\n//EndOffGifPicture//#" + m + "\r\n";
}

class PictureGapsTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ShowPrinterStatus();
        Engine.UsablePageHeight = Engine.PageHeightMm;
        Choices = ChapterChoices{};
        RegisterChapter("PrintSlabLoadAnalysis", [](double) {
            PrintPageHeader(0);
            ChapterIndexList[7].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::black);
            PlacePagePicture(picture, 20, 0, 10, 10);
            PrintLine("LOADS", Engine.LineX, Engine.LineY, 8, 0);
        });
        Choices.Check1[1] = 1;
    }
};

TEST_F(PictureGapsTest, EveryBoxUpToTheHighestNumberIsReserved) {
    struct Case {
        const char* what;
        std::string blocks;
        int error;           // 0: none
        int picturesLoaded;  // the picture index is the marker number less 1
    };
    const Case cases[] = {
        // #2 taken out: #3 is index 3 - 1 = 2, boxes 0 to 2 are reserved
        {"gap", Block(1) + Block(3), 0, 2},
        // #32768 is index 32767, the highest box index there is
        {"highest box", Block(1) + Block(32768), 0, 32767},
        // #32769 would be index 32768: damaged, only #1 (index 0) is reserved
        {"beyond the boxes", Block(1) + Block(32769), rt::ErrSubscript, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPictureSlots();
        WriteFile(dir.File("OLD.GPR"), "5,1,0\r\n1,1,1,1,0,-1,0,0,0\r\n" + c.blocks + "0,0,0\r\n");
        Engine.PageCounter = 1;
        int error = 0;
        try {
            ReadGraphicPictures(dir.File("OLD.GPR"));
        } catch (const rt::VbError& e) {
            error = e.number;
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Pages.PicturesLoaded, c.picturesLoaded);
        EXPECT_EQ(Pages.GifPicture.size(), static_cast<std::size_t>(c.picturesLoaded) + 1);
        EXPECT_EQ(Engine.PageCounter, 5);
    }
}

TEST_F(PictureGapsTest, AnAppendedPictureFollowsTheHighestNumberOfTheFile) {
    Engine.OutputMode = OutputGraphicFile;
    const std::string old = "5,1,0\r\n1,1,1,1,0,-1,0,0,0\r\n" + Block(1) + Block(3) + "0,0,0\r\n";
    WriteFile(base + ".GPR", old);
    ASSERT_EQ(StartPrintJob(0), JobStart::AskFileChoice);
    AppendToOutputFile();
    ASSERT_TRUE(RunPrintJob(0));
    rt::Close(OutputFileNumber);
    const std::string gpr = ReadFile(base + ".GPR");
    ASSERT_EQ(gpr.substr(0, old.size()), old);
    const std::string added = gpr.substr(old.size());
    // Index 2 is the file's highest; the job's picture takes index 3, marker
    // 3 + 1 = 4, and its placement names 3 + 101 = 104.
    EXPECT_NE(added.find("//GifPicture//#4\r\n"), std::string::npos) << added;
    EXPECT_NE(added.find("//EndOffGifPicture//#4\r\n"), std::string::npos) << added;
    EXPECT_NE(added.find(",0,-3,0,4,104\r\n"), std::string::npos) << added;
    EXPECT_EQ(added.find("//GifPicture//#2"), std::string::npos) << added;
    EXPECT_EQ(added.find("//GifPicture//#3"), std::string::npos) << added;
}

}  // namespace
}  // namespace dralip::test
