// The viewer's graphic report file: items and their bounds, page breaks,
// page and picture numbers continued over two reports, and the file of two
// reports against its golden copy (reviewed by hand).

#include "virmon/report/graphic_report_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "common/helpers/language_state.h"
#include "common/picture/image_encode.h"
#include "platform/gui/colors.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using virmon::GraphicReport;

// The report functions work on the global GraphicReport state, so each test starts from a fresh
// state and a fresh fixture object. Within one test the state and the file carry over, which lets
// a second report follow the first.
class GraphicReportTest : public testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        GraphicReport = virmon::GraphicReportState{};
        // Set after the reset above, which would otherwise wipe it. A fixed date keeps the output
        // equal to the golden file on any day.
        GraphicReport.DateText = "18-12-2026";
        GraphicReport.FirmName = "ZOV MUHENDISLIK";
        GraphicReport.ProjectTitle = "DEMO BUILDING";
        GraphicReport.ProjectFileName = "DEMO.ZO4";
        base = dir.File("DEMO");
        // Fixed file times: the stamp codes come from them.
        for (const char* ext : {".EAR", ".ZO4"}) {
            testing_support::WriteFile(base + ext, "x");
            fs::last_write_time(base + ext, fs::file_time_type{} + std::chrono::hours(24 * 365 * 56 + 1000));
        }
    }
    // One report: a heading, a framed box, a picture and a long list that runs onto a second page.
    void WriteReport(int rows) {
        virmon::GprBeginReport(base);
        virmon::GprAddText("DIYAFRAM GERILME KONTROLU", GraphicReport.X0 + 2, GraphicReport.Y, 10, 1);
        virmon::GprAddLine(20, 30, 120, 60, 4, -2, 0.5, 0);
        const std::int32_t k = ++GraphicReport.PictureCount;
        gui::Picture& pic = virmon::GprPicture(k);
        pic.Resize(6, 4);
        pic.SetScaleMode(gui::vbPixels);
        pic.SetBackColor(gui::RGB(255, 255, 255));
        pic.Line(0, 0, 5, 3, gui::RGB(255, 0, 0));
        // The last argument ties this item to picture k; the plain box above passes 0 there.
        virmon::GprAddLine(25, 70, 0, 0, 0, -3, 0, k + 101);
        for (int r = 0; r < rows; ++r) virmon::GprAddText("row " + std::to_string(r), 20, 100 + 20.0 * r, 8, 0);
        virmon::GprEndReport();
    }
    testing_support::TempFolder dir;
    std::string base;
};

// The limits 198 and 285 themselves still fit. Of the first three lines only the first is kept,
// since 198.1 and -0.1 fall just outside. Positions are stored in tenths, so 198 becomes 1980.
TEST_F(GraphicReportTest, LinesOutsideThePageAreDroppedAndBoldIsNegative) {
    virmon::GprAddLine(0, 0, 198, 285, 0, -1, 1, 0);
    virmon::GprAddLine(0, 0, 198.1, 100, 0, -1, 1, 0);
    virmon::GprAddLine(0, -0.1, 10, 10, 0, -1, 1, 0);
    ASSERT_EQ(GraphicReport.Lines.size(), 1u);
    EXPECT_EQ(GraphicReport.Lines[0].X2, 1980);
    EXPECT_EQ(GraphicReport.Lines[0].Kind, 0);
    virmon::GprAddLine(1, 1, 2, 2, 3, -2, 0.25, 0);
    EXPECT_EQ(GraphicReport.Lines[1].Kind, 1);
    EXPECT_EQ(GraphicReport.Lines[1].Width, 2);  // 2.5 to even
    virmon::GprAddText("A", 10, 20, 10, 1);
    EXPECT_EQ(GraphicReport.Texts.back().Size, -10);
}

TEST_F(GraphicReportTest, TextAtTheFootStaysAndANewPageFollows) {
    // Set by hand because this test starts a page without GprBeginReport.
    GraphicReport.FilePath = base + "_A23.GPR";
    virmon::GprNewPage();
    EXPECT_EQ(GraphicReport.PageNumber, 1);
    virmon::GprAddText("LAST", 20, 285, 8, 0);
    EXPECT_EQ(GraphicReport.PageNumber, 2);  // the page with "LAST" went to the file
    const std::string file = testing_support::ReadFile(base + "_A23.GPR");
    // The position is in tenths: 20 and 285 give 200 and 2850.
    EXPECT_NE(file.find("200,2850,0,0,8,1\r\nLAST\r\n"), std::string::npos);
    EXPECT_EQ(GraphicReport.Y, 15);
}

TEST_F(GraphicReportTest, ShortExistingFileStartsTheNumbersAgain) {
    testing_support::WriteFile(base + "_A23.GPR", std::string(999, 'x'));
    WriteReport(0);
    const std::string file = testing_support::ReadFile(base + "_A23.GPR");
    // The old 999 bytes stay in place and the new page is appended right behind them, headed with
    // page number 1.
    EXPECT_EQ(file.compare(999, 2, "1,"), 0);
    EXPECT_NE(file.find("//GifPicture//#1\r\n"), std::string::npos);
    EXPECT_NE(file.find("//EndOffGifPicture//#2\r\n"), std::string::npos);
}

TEST_F(GraphicReportTest, TwoReportsContinueTheNumbersAndMatchTheGoldenFile) {
    WriteReport(11);  // pages 1 and 2 (the last row lies below the page), pictures 1 (stamp) and 2
    EXPECT_EQ(GraphicReport.PageNumber, 2);
    WriteReport(2);   // page 3, pictures 3 and 4
    EXPECT_EQ(GraphicReport.PageNumber, 3);
    // This index is one less than the picture number in the file: index 2 is the second report's
    // stamp, written as picture 3, and the drawn picture follows as 4.
    EXPECT_EQ(GraphicReport.StampIndex, 2);
    const std::string actual = testing_support::ReadFile(base + "_A23.GPR");
    EXPECT_NE(actual.find("\r\n3,12,9\r\n"), std::string::npos);  // 9 frame lines, stamp, box, picture
    EXPECT_NE(actual.find("//GifPicture//#4\r\n"), std::string::npos);
    const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/report/two_reports_A23.GPR";
    // With the variable set, the golden file is replaced before the comparison, so the test then
    // passes with whatever was written and the new copy has to be checked by hand.
    if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(golden, actual);
    EXPECT_EQ(actual, testing_support::ReadFile(golden));
}

TEST_F(GraphicReportTest, APictureOfManyColoursIsWrittenInBase215AndReadsBack) {
    virmon::GprBeginReport(base);
    const std::int32_t k = ++GraphicReport.PictureCount;
    gui::Picture& pic = virmon::GprPicture(k);
    pic.Resize(100, 1);
    pic.SetScaleMode(gui::vbPixels);
    pic.SetBackColor(gui::RGB(255, 255, 255));
    // Thirty greens times three blues give 90 different colours; x = 59, for example, gives green
    // 232 and blue 80. Pixels 90 to 99 keep the white background.
    for (int x = 0; x < 90; ++x) pic.PSet(x, 0, gui::RGB(0, 8 * (x % 30), 80 * (x / 30)));
    virmon::GprAddLine(25, 70, 0, 0, 0, -3, 0, k + 101);
    virmon::GprEndReport();
    const std::string file = testing_support::ReadFile(base + "_A23.GPR");
    const std::string head = "//GifPicture//#" + std::to_string(k + 1) + "\r\n";
    const std::size_t at = file.find(head);
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = at + head.size();
    // The encoded picture is taken as the single line after its heading, up to the next line end.
    const std::string text = file.substr(from, file.find("\r\n", from) - from);
    EXPECT_EQ(static_cast<unsigned char>(text[11]) - 40, 0);    // base flag: 215
    // Digits are stored as characters raised by 40, so 215 is byte 255. Without the unsigned cast,
    // a signed char would read it as -1.
    EXPECT_EQ(static_cast<unsigned char>(text[12]) - 40, 215);  // base digit
    common::ImageEncode coder;
    const common::PictureBits back = coder.Str2ArrImg(text);
    EXPECT_EQ(back.Width, 100);
    // Four bytes per pixel in a picture one row high, so this is the first byte of the last pixel,
    // which the loop left white.
    EXPECT_EQ(back.Bytes[4 * 99], 255);  // white restored exactly
}

}  // namespace
