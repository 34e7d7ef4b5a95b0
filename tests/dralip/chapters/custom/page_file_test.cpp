// The graphic page file read as data and copied into a running job.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../../print_fixture.h"
#include "dralip/chapters/custom/page_file_insert.h"
#include "dralip/chapters/custom/page_file_parse.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

TEST(PageFileParseTest, PagesRecordsPicturesAndTheClosingLine) {
    const std::string file =
        "1,2,1\r\n100,10,1990,10,0,-1,10,0,0\r\n170,300,0,0,0,-3,0,4,102\r\n130,250,0,0,8,1\r\nTEXT, WITH A COMMA\r\n"
        "//GifPicture//#2\r\nAB\r\nCD\r\n//EndOffGifPicture//#2\r\n2,0,0\r\n0,0,0\r\n";
    const PageFileContent c = ParsePageFile(file);
    EXPECT_EQ(c.Problem, "");
    ASSERT_EQ(c.Pages.size(), 2u);
    ASSERT_EQ(c.Pages[0].Lines.size(), 2u);
    EXPECT_EQ(c.Pages[0].Lines[1][5], -3);
    EXPECT_EQ(c.Pages[0].Lines[1][8], 102);
    ASSERT_EQ(c.Pages[0].Texts.size(), 1u);
    EXPECT_EQ(c.Pages[0].Texts[0].Text, "TEXT, WITH A COMMA");
    EXPECT_EQ(c.Pages[0].Texts[0].Values[4], 8);
    // A page line with no records is a page; the closing line is none.
    EXPECT_TRUE(c.Pages[1].Lines.empty());
    ASSERT_EQ(c.Pictures.size(), 1u);
    EXPECT_EQ(c.Pictures[0].Label, 2);
    EXPECT_EQ(c.Pictures[0].Text, "ABCD");
}

// Damaged files: what was read before the fault stays, with a message.
TEST(PageFileParseTest, DamagedFilesStopWithAProblem) {
    struct Case {
        const char* name;
        std::string file;
        std::size_t pages;
        bool problem;
    };
    const Case cases[] = {
        {"ends inside a page", "1,3,0\r\n1,2,3,4,0,-1,1,0,0\r\n", 1, false},
        {"overfull page", "1,1,0\r\n1,2,3,4,0,-1,1,0,0\r\n2,50001,0\r\n", 1, true},
        {"overfull texts", "1,0,20001\r\n", 0, true},
        {"number past 16 bits", "1,1,0\r\n40000,2,3,4,0,-1,1,0,0\r\n", 1, true},
        {"picture without its end", "1,0,0\r\n//GifPicture//#1\r\nAB\r\n", 1, true},
        {"negative counts", "1,-5,-2\r\n", 1, false},
    };
    for (const Case& c : cases) {
        const PageFileContent r = ParsePageFile(c.file);
        EXPECT_EQ(r.Pages.size(), c.pages) << c.name;
        EXPECT_EQ(!r.Problem.empty(), c.problem) << c.name << ": " << r.Problem;
    }
}

class PageFileInsertTest : public PrintFixture {
protected:
    // A picture of one colour, placed at y on the page in work.
    void Picture(QRgb colour, double y) {
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        // A checker of the colour and white, which no coder folds into a short text.
        QImage image(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) image.setPixel(x, y, (x + y) % 2 ? colour : qRgb(255, 255, 255));
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = image;
        PrintLineSegment(10, y, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
    }
    // A finished page file of two pages: the first shows picture A twice, the
    // second picture B and A again.
    std::string SourceFile() {
        const std::string path = dir.File("SRC_GEO.GPR");
        Engine.OutputMode = OutputGraphicFile;
        BeginNewOutputFile(path);
        Engine.PageCounter = 1;
        Picture(qRgb(255, 0, 0), 20);
        PrintLineSegment(10, 40, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        FlushGraphicPage();
        Engine.PageCounter = 2;
        Picture(qRgb(0, 0, 255), 20);
        PrintLineSegment(10, 60, 0, 0, 0, -3, 0, 101);
        FlushGraphicPage();
        rt::Files.Writer(OutputFileNumber).Put("0,0,0\r\n");
        rt::Close(OutputFileNumber);
        return path;
    }
};

TEST_F(PageFileInsertTest, PagesFollowTheJobAndReferencesFindTheirPictures) {
    const std::string source = SourceFile();
    const std::string out = dir.File("JOB.GPR");
    BeginNewOutputFile(out);
    // The job's own page 5 with a picture of its own, still in work.
    Engine.PageCounter = 5;
    Picture(qRgb(0, 255, 0), 20);
    EXPECT_EQ(InsertGraphicPageFile(source), "");
    EXPECT_EQ(Engine.PageCounter, 7);
    EXPECT_EQ(Pages.LineRecordCount + Pages.TextRecordCount, 0);
    rt::Close(OutputFileNumber);

    const PageFileContent job = ParsePageFile(testing_support::ReadFile(out));
    ASSERT_EQ(job.Pages.size(), 3u);
    // The labels of the job's pictures and the colour each one shows.
    // (The picture coder keeps colours to a few bits: the strong channel tells them apart.)
    std::map<long, char> colours;
    for (const PageFilePicture& p : job.Pictures) {
        QImage image;
        ASSERT_TRUE(TextToPicture(p.Text, image)) << p.Label;
        const QRgb c = image.pixel(31, 30);
        colours[p.Label] = qRed(c) > 200 ? 'r' : qGreen(c) > 200 ? 'g' : 'b';
    }
    ASSERT_EQ(colours.size(), 3u);
    const auto shown = [&](std::size_t page, std::size_t record) { return colours.at(job.Pages[page].Lines[record][8] - 100); };
    EXPECT_EQ(shown(0, 0), 'g');
    EXPECT_EQ(shown(1, 0), 'r');
    EXPECT_EQ(shown(1, 1), 'r');
    EXPECT_EQ(shown(2, 0), 'b');
    EXPECT_EQ(shown(2, 1), 'r');
}

TEST_F(PageFileInsertTest, AnOverfullPageStopsWithAMessageAndKeepsThePagesBefore) {
    common::Language.EnglishFlag = 1;
    const std::string source = dir.File("BAD.GPR");
    testing_support::WriteFile(source, "1,1,0\r\n1,2,3,4,0,-1,1,0,0\r\n2,60000,0\r\n");
    Engine.OutputMode = OutputGraphicFile;
    BeginNewOutputFile(dir.File("JOB.GPR"));
    Engine.PageCounter = 3;
    const std::string message = InsertGraphicPageFile(source);
    EXPECT_NE(message.find("MORE RECORDS"), std::string::npos) << message;
    EXPECT_EQ(Engine.PageCounter, 4);
    // A missing file gives its message and copies nothing.
    EXPECT_NE(InsertGraphicPageFile(dir.File("NONE.GPR")), "");
    EXPECT_EQ(Engine.PageCounter, 4);
}

}  // namespace
}  // namespace dralip::test
