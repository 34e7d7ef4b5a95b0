// The printer status check on printers of known names and printable areas:
// the A4 page and its centring, the shown name, no printer at all, and the
// fall-back to the PDF printer when measuring fails.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/engine/printer_status.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

// A printer of a given name and printable area (mm); `failing` makes its
// measuring fail.
class NamedSink : public print::RecordingSink {
public:
    NamedSink(std::string name, double width, double height, bool failing = false)
        : name_(std::move(name)), width_(width), height_(height), failing_(failing) {}
    std::string DeviceName() const override { return name_; }
    QRectF PrintableAreaMm(const print::PageSetup&) const override {
        if (failing_) throw std::runtime_error("no answer");
        return {3, 3, width_, height_};
    }

private:
    std::string name_;
    double width_, height_;
    bool failing_;
};

struct AreaCase {
    double width, height;
    int paper, pdfState;
    double expectWidth, expectHeight;
    float offsetX, offsetY;
    bool notA4;
};

TEST(PrinterStatusPageTest, TheA4PageAndItsCentring) {
    // 203 x 291 on A4: 210 - 203 = 7 < 9 -> CLng(1.5) = 2 and 200; 297 - 291 = 6 < 9
    //   -> CLng(2) = 2 and 287.
    // 190 x 277: 20 and 20 are not below 9, no offsets; raised to 195 x 280.
    // The PDF printer installed (state 1): 200 x 287 whatever was measured, then
    //   210 - 200 = 10 and 297 - 287 = 10, no offsets.
    // A4 small (10) as A4. Letter (1): the message, the measured 203 x 291 kept.
    const std::vector<AreaCase> cases = {
        {203, 291, 9, 0, 200, 287, 2, 2, false},  {190, 277, 9, 0, 195, 280, 0, 0, false},
        {203, 291, 9, 1, 200, 287, 0, 0, false},  {203, 291, 10, 0, 200, 287, 2, 2, false},
        {203, 291, 1, 0, 203, 291, 0, 0, true},   {150, 200, 1, 0, 195, 280, 0, 0, true},
    };
    for (const AreaCase& c : cases) {
        const PageArea a = A4PageArea(c.width, c.height, c.paper, c.pdfState);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " paper " + std::to_string(c.paper));
        EXPECT_EQ(a.Width, c.expectWidth);
        EXPECT_EQ(a.Height, c.expectHeight);
        EXPECT_EQ(a.OffsetX, c.offsetX);
        EXPECT_EQ(a.OffsetY, c.offsetY);
        EXPECT_EQ(a.NotA4, c.notA4);
    }
}

class PrinterStatusCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        common::Language = common::LanguageState{};
    }
    void TearDown() override { print::ProgramPrinter().UsePdfFile(dir.File("printout.pdf")); }
    testing_support::TempFolder dir;
};

TEST_F(PrinterStatusCheckTest, ASystemPrinterIsShownBeforeItsWordPrinter) {
    // "Office Printer 5": upper-cased "PRINTER" at 8 -> the first 7 characters
    // "Office " (trailing blank kept). The PDF printer is installed (state 1), so
    // the A4 page is 200 x 287 without offsets.
    print::ProgramPrinter().UseSink(std::make_unique<NamedSink>("Office Printer 5", 203, 291));
    EXPECT_EQ(DefaultPrinterDevice(), "Office Printer 5,CUPS,LOCAL");
    ShowPrinterStatus();
    EXPECT_EQ(Engine.PrinterAvailable, 1);
    EXPECT_EQ(Engine.PdfPrinterState, 1);
    EXPECT_EQ(Engine.PrinterNameText, "Office ");
    EXPECT_EQ(Engine.PrinterSizeText, "SIZE  : 200x287  mm");
    EXPECT_EQ(Engine.PrinterStateText, "PRINTER HAZIR");
    EXPECT_EQ(Engine.PageOffsetX, 0);
    EXPECT_EQ(Engine.PageOffsetY, 0);
}

TEST_F(PrinterStatusCheckTest, APrinterWithoutADeviceIsNoPrinter) {
    // No device text: output mode 1, no printer, "PRINTER YOK", the size of the
    // start of the check (198 x 285) left as it is.
    print::ProgramPrinter().UseSink(std::make_unique<NamedSink>("", 203, 291));
    EXPECT_EQ(DefaultPrinterDevice(), "");
    ShowPrinterStatus();
    EXPECT_EQ(Engine.PrinterAvailable, 0);
    EXPECT_EQ(Engine.OutputMode, OutputTextFile);
    EXPECT_EQ(Engine.PrinterNameText, "PRINTER YOK");
    EXPECT_EQ(Engine.PrinterSizeText, "SIZE  : 198x285  mm");
}

TEST_F(PrinterStatusCheckTest, AFailedMeasureFallsBackToThePdfPrinter) {
    // The measure fails: the PDF printer becomes the program's printer (state 1,
    // printer available), measured as A4 -> 200 x 287; the check did not open a
    // printer, so "PRINTER KAPALI".
    print::ProgramPrinter().UseSink(std::make_unique<NamedSink>("Broken Printer", 203, 291, true));
    ShowPrinterStatus();
    EXPECT_EQ(Engine.PrinterAvailable, 1);
    EXPECT_EQ(Engine.PdfPrinterState, 1);
    EXPECT_FALSE(print::ProgramPrinter().PdfFile().empty());
    EXPECT_EQ(Engine.PrinterNameText, "doPDF");
    EXPECT_EQ(Engine.PrinterSizeText, "SIZE  : 200x287  mm");
    EXPECT_EQ(Engine.PrinterStateText, "PRINTER KAPALI");
    EXPECT_EQ(Engine.OutputMode, OutputTextFile);
}

}  // namespace
}  // namespace dralip::test
