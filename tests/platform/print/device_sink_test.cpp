/*
 * Prints through a Printer into a PDF file and checks the bytes that come out: the file's header,
 * the number of pages and their sizes. The fixture names the file before anything is printed, and
 * a test reads it only after EndDoc has finished the document. The last test needs no file and
 * asks the system for its printers.
 */
#include "platform/print/device_sink.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <QFile>

#include "platform/print/printer.h"
#include "platform/rt/errors.h"
#include "support/temp_folder.h"

namespace {

// Page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
int PageObjects(const std::string& pdf) {
    const std::string key = "/Type /Page";
    int count = 0;
    for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        const size_t next = at + key.size();
        // "/Type /Page" is also the start of "/Type /Pages", so a match counts only if no letter
        // follows it; a match at the very end counts too. The cast is needed because a PDF holds
        // bytes above 127, and isalpha is undefined for negative values.
        if (next >= pdf.size() || !std::isalpha(static_cast<unsigned char>(pdf[next]))) ++count;
    }
    return count;
}

class PdfOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.File("REPORT.PDF");
        printer.UsePdfFile(path);
    }

    testing_support::TempFolder dir;
    std::string path;
    print::Printer printer;
};

TEST_F(PdfOutputTest, TwoPageDocumentBecomesATwoPagePdf) {
    EXPECT_EQ(printer.DeviceName(), "PDF");
    EXPECT_EQ(printer.PdfFile(), path);
    // An A4 page of 210 x 297 mm, less 10 mm in each direction.
    EXPECT_DOUBLE_EQ(printer.PrintableWidthMm(), 200);
    EXPECT_DOUBLE_EQ(printer.PrintableHeightMm(), 287);

    printer.SetFontName("Courier ZOV");
    printer.SetFontSize(10);
    printer.Line(10, 10, 190, 10);
    printer.Line(10, 20, 60, 40, gui::RGB(255, 0, 0), print::LineShape::Box);
    printer.SetFillStyle(0);
    printer.Circle(100, 100, 20);
    printer.SetCurrentX(10);
    printer.SetCurrentY(50);
    printer.Print("\xDA\xC4\xC4\xBF ZOV \xDD\xDE");  // report box corners and Turkish letters
    printer.NewPage();
    printer.SetFontName("ZOV Light");
    printer.Print("A1");
    printer.Polygon({{10, 10}, {50, 10}, {30, 40}});
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    printer.PaintPicture(picture, 20, 60);
    printer.EndDoc();

    const std::string pdf = testing_support::ReadFile(path);
    ASSERT_GT(pdf.size(), 100u);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_EQ(PageObjects(pdf), 2);
}

TEST_F(PdfOutputTest, PageSetUpChangesReachThePdf) {
    printer.Print("portrait");
    // The first page already has text on it and stays upright; the new orientation shows on the
    // page that NewPage begins.
    printer.SetOrientation(print::OrientLandscape);
    printer.NewPage();
    printer.Print("landscape");
    printer.EndDoc();
    const std::string pdf = testing_support::ReadFile(path);
    EXPECT_EQ(PageObjects(pdf), 2);
    // A4 is 595 x 842 points: one page upright, the other turned.
    EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos);
    // The pattern ends after the page width, so the height may be written with or without
    // decimals.
    EXPECT_NE(pdf.find("/MediaBox [0 0 842"), std::string::npos);
}

TEST_F(PdfOutputTest, KillDocLeavesNoFile) {
    // Printing first makes sure there is a begun document to drop.
    printer.Print("dropped");
    printer.KillDoc();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(PdfOutputTest, UnwritablePlaceRaisesPrinterError) {
    // This takes the place of the path from SetUp. It stands outside the try because the error is
    // expected from the first Print, when the document is begun.
    printer.UsePdfFile(dir.File("no/such/folder/X.PDF"));
    try {
        printer.Print("x");
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, print::ErrPrinter);
    }
    // No page is left open after the failure.
    EXPECT_EQ(printer.Page(), 0);
}

TEST(SystemPrinters, UnknownPrinterIsRefused) {
    EXPECT_EQ(print::DeviceSink::SystemPrinter("No Such Printer 12345"), nullptr);
    const std::vector<std::string> names = print::PrinterNames();
    const std::string fallback = print::DefaultPrinterName();
    // A machine may have no default printer; if it has one, it must be among the listed names.
    if (!fallback.empty()) {
        EXPECT_NE(std::find(names.begin(), names.end(), fallback), names.end());
    }
}

}  // namespace
