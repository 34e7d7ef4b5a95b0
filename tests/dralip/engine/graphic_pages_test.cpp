// The page list of graphic page output, its file and its read-back; the page
// primitives and the page header in the three outputs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

using testing_support::ReadFile;

// Prints lines, texts and page headers through the page primitives and checks what ends up in the
// page list, in the graphic page file and in the recorded printer document. Under graphic page
// output the primitives only add records to Pages; FlushGraphicPage, or the next page header,
// writes the records and any new pictures to the open output file. Engine, Pages and PagePictures
// are globals shared by all of this, so the set-up resets the first two and gives the third a
// stamp. Written() closes the output file before reading it, so it comes after the last print call
// of a test.
class GraphicPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        Pages = GraphicPageState{};
        Engine.OutputMode = OutputGraphicFile;
        // The page is 200 mm wide and 287 mm high; the limits and positions in the tests below
        // follow from these two numbers.
        Engine.PageWidthMm = 200;
        Engine.UsablePageHeight = 287;
        path = dir.File("P.GPR");
        rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
        // A small white picture is enough for the header to have a stamp to store, without a
        // picture file on disk.
        PagePictures.Stamp = QImage(10, 10, QImage::Format_RGB32);
        PagePictures.Stamp.fill(Qt::white);
    }
    void TearDown() override { rt::CloseAll(); }
    std::string Written() {
        rt::Close(OutputFileNumber);
        return ReadFile(path);
    }
    testing_support::TempFolder dir;
    std::string path;
};

TEST_F(GraphicPagesTest, APageWithThreeLinesAndTwoTextsGivesEightLines) {
    for (int i = 0; i < 3; ++i) PrintLineSegment(10, 10 + i, 50, 10 + i, 0, -1, 0.2, 0);
    double x = 13, y = 20;
    PrintLine("ONE", x, y, 8, 0);
    PrintLine("TWO  ", x, y, 10, 1);
    FlushGraphicPage();
    EXPECT_EQ(Pages.LineRecordCount, 0);
    // The first line holds page number 0 (no header was printed), 3 lines and 2 texts. Lengths are
    // written in tenths, so 10 becomes 100 and the width 0.2 becomes 2. A last argument of 1 makes
    // the text size negative, 10 giving -10, and trailing blanks are dropped. One page line, three
    // line records and two lines for each text make eight.
    EXPECT_EQ(Written(), "0,3,2\r\n100,100,500,100,0,-1,2,0,0\r\n100,110,500,110,0,-1,2,0,0\r\n"
                         "100,120,500,120,0,-1,2,0,0\r\n130,200,0,0,8,1\r\nONE\r\n130,200,0,0,-10,1\r\nTWO\r\n");
}

TEST_F(GraphicPagesTest, TheStampIsWrittenOnceAndEveryPageRefersToIt) {
    PrintPageHeader(0);
    EXPECT_EQ(Pages.StampPictureSlot, 0);
    PrintPageHeader(0);
    PrintPageHeader(0);
    // Each header first writes the page before it, so three headers leave two pages in the file;
    // the third is still only in memory when the file is closed.
    const std::string out = Written();
    EXPECT_NE(out.find("//GifPicture//#1\r\n"), std::string::npos);
    EXPECT_NE(out.find("//EndOffGifPicture//#1\r\n"), std::string::npos);
    EXPECT_EQ(out.find("//GifPicture//#2"), std::string::npos);
    // Both written pages place picture 101 at (2, H - 28).
    std::size_t at = 0;
    // The height 287 - 28 = 259 appears as 2590 in tenths.
    int placements = 0;
    while ((at = out.find("20,2590,0,0,0,-3,0,4,101\r\n", at)) != std::string::npos) ++placements, ++at;
    EXPECT_EQ(placements, 2);
    EXPECT_EQ(Engine.PageCounter, 3);
}

TEST_F(GraphicPagesTest, AHeaderAfterAnEmptyPageWritesNothing) {
    PagePictures.Stamp = QImage();
    Pages.StampPictureSlot = 5;   // already assigned: no new picture
    LoadPictureSlot(5);
    // Equal counts mean that no picture is waiting to be written; otherwise the next header would
    // have pictures to put in the file.
    Pages.PicturesLoaded = Pages.PicturesWritten = 5;
    PrintPageHeader(0);
    // Emptying both counts by hand drops what the first header stored, so the second header finds
    // a page with nothing on it.
    Pages.LineRecordCount = Pages.TextRecordCount = 0;
    PrintPageHeader(0);
    EXPECT_EQ(Written(), "");
}

TEST_F(GraphicPagesTest, JobEndWithPicturesButNoRecordsWritesAnEmptyPageLineAndThePictures) {
    LoadPictureSlot(1);
    Pages.GifPicture[1] = PagePictures.Stamp;
    // The value is the highest slot in use, not a count: 1 covers the slots 0 and 1, which the
    // file numbers from one as #1 and #2.
    Pages.PicturesLoaded = 1;
    FlushGraphicPage();
    const std::string out = Written();
    EXPECT_EQ(out.substr(0, 7), "0,0,0\r\n");
    EXPECT_NE(out.find("//GifPicture//#1\r\n"), std::string::npos);
    EXPECT_NE(out.find("//GifPicture//#2\r\n"), std::string::npos);
    EXPECT_EQ(Pages.PicturesWritten, 1);
}

TEST_F(GraphicPagesTest, AFailedWriteStopsTheJobAndKeepsThePage) {
    rt::Close(OutputFileNumber);
    // On Linux this device opens normally and refuses written data as if the disk were full, so
    // the failure comes while writing and not at the opening.
    rt::Open(OutputFileNumber, "/dev/full", rt::OpenMode::Output);
    PrintLineSegment(10, 10, 50, 10, 0, -1, 0, 0);
    LoadPictureSlot(0);
    Pages.PicturesLoaded = 0;
    try {
        FlushGraphicPage();
        FAIL() << "no stop";
    } catch (const PrintJobStop& stop) {
        EXPECT_NE(stop.Message.find("CIKTI DOSYASINA YAZILAMADI"), std::string::npos) << stop.Message;
    }
    // The counts change only after a successful write: the line is still in the page list, and -1
    // still says that no picture has been written.
    EXPECT_EQ(Pages.LineRecordCount, 1);
    EXPECT_EQ(Pages.PicturesWritten, -1);
}

TEST_F(GraphicPagesTest, ReadBackReservesThePicturesAndFindsTheLastPage) {
    std::string file;
    file += "3,1,0\r\n1,1,1,1,0,-1,0,0,0\r\n";
    // Pictures #1 to #5 take the slots 0 to 4, hence a highest slot of 4 and a list of 5 entries.
    for (int m = 1; m <= 5; ++m) file += "//GifPicture//#" + std::to_string(m) + "\r\nxx\r\n//EndOffGifPicture//#" + std::to_string(m) + "\r\n";
    file += "40,0,1\r\n1,1,0,0,8,1\r\nTEXT\r\n0,0,0\r\n77,0,0\r\n";
    testing_support::WriteFile(dir.File("OLD.GPR"), file);
    Engine.PageCounter = 12;
    ReadGraphicPictures(dir.File("OLD.GPR"));
    EXPECT_EQ(Pages.PicturesLoaded, 4);
    EXPECT_EQ(Pages.GifPicture.size(), 5u);
    EXPECT_EQ(Engine.PageCounter, 40);   // page 77 is empty and does not count

    testing_support::WriteFile(dir.File("EMPTY.GPR"), "0,0,0\r\n9,0,0\r\n");
    // With nothing but empty pages in the file there is no last page to take over, so the counter
    // keeps its 3.
    Engine.PageCounter = 3;
    ReadGraphicPictures(dir.File("EMPTY.GPR"));
    EXPECT_EQ(Engine.PageCounter, 3);

    // The end mark of the picture is left out, so the reader looks for it until the file runs out.
    testing_support::WriteFile(dir.File("CUT.GPR"), "1,0,0\r\n//GifPicture//#1\r\nxx\r\n");
    try {
        ReadGraphicPictures(dir.File("CUT.GPR"));
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrInputPastEnd);
    }

    // A picture number beyond the highest box index is a damaged file, not
    // two thousand million picture slots.
    ResetPictureSlots();
    testing_support::WriteFile(dir.File("WIDE.GPR"), "1,0,0\r\n//GifPicture//#1\r\nxx\r\n//EndOffGifPicture//#1\r\n"
                                                     "//GifPicture//#2000000000\r\nxx\r\n//EndOffGifPicture//#2000000000\r\n");
    try {
        ReadGraphicPictures(dir.File("WIDE.GPR"));
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrSubscript);
        EXPECT_NE(e.description.find("2000000000"), std::string::npos) << e.description;
        EXPECT_NE(e.description.find("WIDE.GPR"), std::string::npos) << e.description;
    }
    // The number is checked before the list grows, so at most the slots of the valid first picture
    // are there.
    EXPECT_LE(Pages.GifPicture.size(), 2u);
}

TEST_F(GraphicPagesTest, PicturesSurviveTheirTextForm) {
    QImage image(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256));
    const std::string text = PictureToText(image);
    ASSERT_GE(text.size(), 100u);
    QImage back;
    ASSERT_TRUE(TextToPicture(text, back));
    EXPECT_EQ(back.size(), image.size());
    QImage untouched(3, 3, QImage::Format_RGB32);
    // One character below the 100 that a picture's text must have; a refused text leaves the
    // target image as it was.
    EXPECT_FALSE(TextToPicture(std::string(99, 'A'), untouched));
    EXPECT_EQ(untouched.size(), QSize(3, 3));
    EXPECT_FALSE(TextToPicture(text.substr(0, 120) + "@@@", untouched));
}

TEST_F(GraphicPagesTest, PrimitivesStoreOnlyWhatLiesOnThePage) {
    // The end at 201 passes the width of 200, and the whole line is dropped rather than cut at the
    // edge.
    PrintLineSegment(5, 10, 201, 10, 0, -1, 0, 0);     // beyond the width
    EXPECT_EQ(Pages.LineRecordCount, 0);
    // The page edges themselves still count as on the page.
    PrintLineSegment(0, 0, 200, 287, 0, -1, 0, 0);
    PrintLineSegment(0, 0, 10, 10, 3, 0, 0, 0);        // kind 0: a filled box record
    PrintLineSegment(0, 0, 10, 10, 3, -4, 0, 0);
    PrintCircle(199, 286, 20, 1, -1, 0.5, 0);          // outline runs off the page
    ASSERT_EQ(Pages.LineRecordCount, 4);
    EXPECT_EQ(Pages.Lines[1].Code, CodeFilledBox);
    EXPECT_EQ(Pages.Lines[2].Code, CodeFilledBox);
    EXPECT_EQ(Pages.Lines[3].Code, CodeCircle);
    // The radius 20 is held in tenths as 200, not shortened to fit the page.
    EXPECT_EQ(Pages.Lines[3].X2, 200);
    PrintSmallTextAt("a", 10, 20);
    PrintSmallTextAt("b", 3001, 20);
    ASSERT_EQ(Pages.TextRecordCount, 1);
    // The text sits 2 mm above the given height: 20 - 2 = 18, held as 180.
    EXPECT_EQ(Pages.Texts[0].Y, 180);
    EXPECT_EQ(Pages.Texts[0].Size, 5);
    EXPECT_EQ(Pages.Texts[0].Font, 0);
}

TEST_F(GraphicPagesTest, AnAutomaticPageBreakMovesTheCallersLine) {
    double x = 13, y = 286;   // beyond 287 - 2
    PrintLine("LAST LINE", x, y, 8, 0);
    EXPECT_EQ(Engine.PageCounter, 1);
    // PrintLine changes the caller's variable, so a caller that goes on from y continues below the
    // new header instead of at the old height.
    EXPECT_EQ(y, 15);   // the first body line of the new page
    double y2 = 285.5;  // a frame line may go 1 mm further
    PrintLine("ÄÄÄÄ", x, y2, 8, 0);
    // 285.5 is past the limit of 285 for ordinary text but under 286, so no second page starts.
    EXPECT_EQ(Engine.PageCounter, 1);
}

TEST_F(GraphicPagesTest, TextFileHeaderOnlyResetsTheLine) {
    Engine.OutputMode = OutputTextFile;
    Engine.PageCounter = 4;
    Engine.LineY = 100;
    // A text file has no pages: the line goes back from 100 to 1 while the page counter stays at
    // 4, even with the argument 1.
    PrintPageHeader(1);
    EXPECT_EQ(Engine.LineY, 1);
    EXPECT_EQ(Engine.PageCounter, 4);
    EXPECT_EQ(Written(), "");
}

class PrinterHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        Pages = GraphicPageState{};
        Engine.OutputMode = OutputPrinter;
        Engine.PageWidthMm = 200;
        Engine.UsablePageHeight = 287;
        Engine.ProjectName = "ABCD.ZO4";
        auto sink = std::make_unique<print::RecordingSink>();
        // The pointer is taken before the move, since the printer owns the sink from then on; use
        // it only while that sink is installed.
        recorder = sink.get();
        print::ProgramPrinter().UseSink(std::move(sink));
    }
    // Replaces the recording sink so that the shared printer does not carry it into the next test.
    void TearDown() override { print::ProgramPrinter().UsePdfFile("/tmp/zov-unused.pdf"); }
    // Counts the page starts asked for. The page that is open from the beginning gives no such
    // event, so PageCount() is one higher.
    int NewPages() const {
        int n = 0;
        for (const std::string& e : recorder->Events()) n += e == "page";
        return n;
    }
    print::RecordingSink* recorder = nullptr;
};

TEST_F(PrinterHeaderTest, TheFirstHeaderOfAJobStartsAPageOnlyWhenAsked) {
    PrintPageHeader(0);
    EXPECT_EQ(recorder->PageCount(), 1);
    EXPECT_EQ(NewPages(), 0);
    PrintPageHeader(0);
    EXPECT_EQ(recorder->PageCount(), 2);
    EXPECT_EQ(Engine.LineY, 15);
    EXPECT_EQ(Engine.LineX, 13);
}

TEST_F(PrinterHeaderTest, HeaderTextsAndFrame) {
    PrintPageHeader(1);
    std::vector<std::string> texts;
    double projectX = 0;
    for (const auto& r : recorder->OfKind(gui::DrawKind::Text)) {
        texts.push_back(r.text);
        if (r.text == "(ABCD.ZO4)") projectX = r.coords[0];
    }
    // Stops the test here if texts are missing, before the fixed index below reads past the end.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[2], "SAYFA: 1");
    EXPECT_DOUBLE_EQ(projectX, 200 - 10 - 16);
    const auto lines = recorder->OfKind(gui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_DOUBLE_EQ(lines[1].coords[0], 10);          // the frame's left line
    EXPECT_DOUBLE_EQ(lines[8].coords[1], 287 / 2.0);   // the fold mark
    EXPECT_DOUBLE_EQ(lines[8].coords[2], 8);
}

}  // namespace
}  // namespace dralip::test
