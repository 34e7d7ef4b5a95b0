/*
 * Drives print::Printer against a recorder in place of a real device and checks what reaches it.
 * Calls on the printer change its state (colours, fonts, scale, current position) or draw, and the
 * tests then read the recorder's events, page setups and draw records, whose coordinates are in
 * millimetres whatever scale the caller used. The first drawing call or page break opens a
 * document by itself, and ending or killing it brings the page number back to 0. The closing tests
 * swap the output in mid-document and look at the program-wide printer.
 */
#include "platform/print/printer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/print/recording_sink.h"
#include "platform/rt/errors.h"
#include "platform/rt/paths.h"

namespace {

using gui::DrawKind;

// The framework builds a new fixture for each test, so printer settings and recorded events do not
// carry over from one test to the next.
class PrinterTest : public ::testing::Test {
protected:
    PrinterTest() {
        auto owned = std::make_unique<print::RecordingSink>();
        // The plain pointer has to be taken before the move, which leaves the owning pointer
        // empty.
        sink = owned.get();
        printer = std::make_unique<print::Printer>(std::move(owned));
    }

    // Gives the number of the VbError that the call raises, or 0 when it returns normally. An
    // exception of another type passes through and fails the test.
    static int ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const rt::VbError& e) {
            return e.number;
        }
        return 0;
    }

    // Borrowed: the printer owns the recorder. Giving the printer another output destroys it and
    // leaves this pointer dangling.
    print::RecordingSink* sink;
    std::unique_ptr<print::Printer> printer;
};

TEST_F(PrinterTest, PrimitivesAreLoggedPageByPageInMillimetres) {
    printer->SetForeColor(gui::RGB(0, 0, 255));
    printer->Line(10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 30);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 40);
    // The corners are given in reverse, (50, 60) before (5, 6), and the colour given here fills
    // the box in place of the blue set above.
    printer->Line(50, 60, 5, 6, gui::RGB(255, 0, 0), print::LineShape::FilledBox);
    printer->NewPage();
    EXPECT_EQ(printer->Page(), 2);
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 0);
    printer->SetFillStyle(0);
    printer->SetFillColor(gui::RGB(255, 255, 0));
    printer->Circle(100, 120, 7.5);
    printer->Polygon({{0, 0}, {10, 0}, {5, 8}});
    printer->EndDoc();
    EXPECT_EQ(printer->Page(), 0);

    // The first page comes with "begin", so a document of two pages logs a single "page".
    EXPECT_EQ(sink->Events(), (std::vector<std::string>{"begin", "page", "end"}));
    const auto page1 = sink->RecordsOfPage(1);
    ASSERT_EQ(page1.size(), 2u) << sink->Dump();
    EXPECT_EQ(page1[0].kind, DrawKind::Line);
    EXPECT_EQ(page1[0].coords, (std::vector<double>{10, 20, 30, 40}));
    EXPECT_EQ(page1[0].colour, QColor(0, 0, 255));
    EXPECT_EQ(page1[1].kind, DrawKind::FilledBox);
    EXPECT_EQ(page1[1].coords, (std::vector<double>{5, 6, 50, 60}));  // corners put in order
    EXPECT_EQ(page1[1].fillColour, QColor(255, 0, 0));

    const auto page2 = sink->RecordsOfPage(2);
    ASSERT_EQ(page2.size(), 2u) << sink->Dump();
    EXPECT_EQ(page2[0].kind, DrawKind::Circle);
    // A circle is recorded with two radii, equal here.
    EXPECT_EQ(page2[0].coords, (std::vector<double>{100, 120, 7.5, 7.5}));
    EXPECT_EQ(page2[0].fillStyle, 0);
    EXPECT_EQ(page2[0].fillColour, QColor(255, 255, 0));
    EXPECT_EQ(page2[1].kind, DrawKind::Polygon);
    EXPECT_EQ(page2[1].coords, (std::vector<double>{0, 0, 10, 0, 5, 8}));
}

// The fill style is taken when the box is drawn: changing it afterwards leaves the first record at
// 1.
TEST_F(PrinterTest, BoxOutlineIsFilledByFillStyle) {
    printer->Line(1, 2, 3, 4, std::nullopt, print::LineShape::Box);
    printer->SetFillStyle(5);
    printer->SetFillColor(gui::RGB(0, 255, 0));
    printer->Line(1, 2, 3, 4, std::nullopt, print::LineShape::Box);
    const auto boxes = sink->OfKind(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].fillStyle, 1);  // transparent by default
    EXPECT_EQ(boxes[1].fillStyle, 5);
    EXPECT_EQ(boxes[1].fillColour, QColor(0, 255, 0));
}

// At 600 dots per inch one dot is 25.4 / 600 = 0.042 mm and three are 0.127 mm. The dotted style
// gives way to a solid line at three dots, while the transparent style holds at that width too.
TEST_F(PrinterTest, PenWidthCountsDotsAndBrokenStylesHoldForThinLinesOnly) {
    printer->SetDrawStyle(print::StyleDot);
    printer->Line(0, 0, 1, 0);
    printer->SetDrawWidth(3);
    printer->Line(0, 0, 1, 0);
    printer->SetDrawStyle(print::StyleTransparent);
    printer->Line(0, 0, 1, 0);
    const auto lines = sink->OfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].style, print::StyleDot);
    EXPECT_NEAR(lines[0].widthMm, 25.4 / 600, 1e-9);
    EXPECT_EQ(lines[1].style, print::StyleSolid);
    EXPECT_NEAR(lines[1].widthMm, 3 * 25.4 / 600, 1e-9);
    EXPECT_EQ(lines[2].style, print::StyleTransparent);
}

// Black replaces even the blue passed to the circle itself, and its yellow fill, while the text
// keeps the red foreground colour.
TEST_F(PrinterTest, BlacknessDrawModeDrawsLinesAndFillsBlackButNotText) {
    printer->SetDrawMode(print::DrawModeBlackness);
    printer->SetForeColor(gui::RGB(255, 0, 0));
    printer->SetFillStyle(0);
    printer->SetFillColor(gui::RGB(255, 255, 0));
    printer->Circle(10, 10, 2, gui::RGB(0, 0, 255));
    printer->Print("x");
    const auto& records = sink->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].colour, QColor(Qt::black));
    EXPECT_EQ(records[0].fillColour, QColor(Qt::black));
    EXPECT_EQ(records[1].colour, QColor(255, 0, 0));
}

TEST_F(PrinterTest, PrintPlacesTextAtTheCurrentPositionAndMovesOn) {
    printer->SetFontName("Arial");
    printer->SetFontSize(10);
    printer->SetFontBold(true);
    printer->SetCurrentX(20);
    printer->SetCurrentY(30);
    // Measured after the font is set, since the size depends on the current font, and before
    // printing, so that the moves can be checked against it.
    const double h = printer->TextHeight("Ag");
    const double w = printer->TextWidth("AB");
    // With false the position stays on the line, at the end of the text, and the next text starts
    // there. Without it, x returns to 0 and y goes down by one line height.
    printer->Print("AB", false);
    EXPECT_NEAR(printer->CurrentX(), 20 + w, 1e-9);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 30);
    printer->Print("C");
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 0);
    EXPECT_NEAR(printer->CurrentY(), 30 + h, 1e-9);

    const auto texts = sink->OfKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].coords, (std::vector<double>{20, 30}));
    EXPECT_EQ(texts[0].font.name, "Arial");
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_NEAR(texts[1].coords[0], 20 + w, 1e-9);

    // A 10-point line is about 3.5 mm high (ten points are 3.53 mm).
    EXPECT_GT(h, 3.0);
    EXPECT_LT(h, 5.0);
    printer->SetFontSize(20);
    EXPECT_NEAR(printer->TextWidth("AB"), 2 * w, 0.05 * w);
}

TEST_F(PrinterTest, ScaleModesConvertToMillimetres) {
    EXPECT_EQ(printer->ScaleMode(), print::ScaleMillimeters);
    EXPECT_DOUBLE_EQ(printer->ScaleWidth(), 200);   // A4 less 5 mm margins on the recorder
    EXPECT_DOUBLE_EQ(printer->ScaleHeight(), 287);
    printer->SetScaleMode(print::ScaleTwips);
    EXPECT_NEAR(printer->ScaleWidth(), 200 / 25.4 * 1440, 1e-6);
    // 1440 twips are one inch, so the start (1440, 720) is recorded as (25.4, 12.7). In
    // centimetres below, y = 2 becomes 20 mm and the radius 0.5 becomes 5 mm.
    printer->Line(1440, 720, 2880, 0);
    printer->SetScaleMode(print::ScaleCentimeters);
    printer->Circle(1, 2, 0.5);
    const auto& records = sink->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NEAR(records[0].coords[0], 25.4, 1e-9);
    EXPECT_NEAR(records[0].coords[1], 12.7, 1e-9);
    EXPECT_NEAR(records[1].coords[1], 20, 1e-9);
    EXPECT_NEAR(records[1].coords[2], 5, 1e-9);
}

TEST_F(PrinterTest, PicturesTakeTheirOwnSizeOrTheOneGiven) {
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    printer->PaintPicture(image, 10, 20);
    printer->PaintPicture(image, 10, 20, 50.0, 30.0, QRect(8, 4, 16, 12));
    const auto blits = sink->OfKind(DrawKind::Blit);
    ASSERT_EQ(blits.size(), 2u);
    // The record holds the place and size on paper, then the part of the image used: x, y, width
    // and height in pixels. With no part given it is the whole image.
    EXPECT_EQ(blits[0].coords, (std::vector<double>{10, 20, 25.4, 12.7, 0, 0, 96, 48}));  // 96 pixels = 1 inch
    EXPECT_EQ(blits[1].coords, (std::vector<double>{10, 20, 50, 30, 8, 4, 16, 12}));
    EXPECT_EQ(ErrorOf([&] { printer->PaintPicture(QImage(), 0, 0); }), rt::ErrInvalidCall);
}

TEST_F(PrinterTest, OrientationChangeAppliesFromTheNextPage) {
    // Starts page 1 while the setting is still portrait. The scale width follows the change at
    // once, but the page already begun keeps its setup.
    printer->Line(0, 0, 1, 1);
    printer->SetOrientation(print::OrientLandscape);
    EXPECT_DOUBLE_EQ(printer->ScaleWidth(), 287);
    printer->NewPage();
    printer->EndDoc();
    EXPECT_EQ(sink->SetupOfPage(1).orientation, print::OrientPortrait);
    EXPECT_EQ(sink->SetupOfPage(2).orientation, print::OrientLandscape);
}

TEST_F(PrinterTest, DocumentLifecycle) {
    printer->EndDoc();  // nothing to end
    printer->KillDoc();
    EXPECT_TRUE(sink->Events().empty());

    printer->NewPage();  // starts the document; its first page stays blank
    EXPECT_EQ(printer->Page(), 2);
    printer->KillDoc();
    EXPECT_EQ(printer->Page(), 0);
    // A page break with no document open sends both "begin" and "page", which is why the page
    // number was 2.
    EXPECT_EQ(sink->Events(), (std::vector<std::string>{"begin", "page", "abort"}));

    printer->Print("again");  // a new document
    EXPECT_EQ(printer->Page(), 1);
    // The recorder's log runs on across documents, so only its last event tells about the new one.
    EXPECT_EQ(sink->Events().back(), "begin");
}

TEST_F(PrinterTest, OutputFailuresRaisePrinterError) {
    // The failure is used up by one start, either of a document or of a page. Here it hits the
    // document, which leaves nothing open, and the same line succeeds when drawn again below.
    sink->FailNextStart();
    EXPECT_EQ(ErrorOf([&] { printer->Line(0, 0, 1, 1); }), print::ErrPrinter);
    EXPECT_EQ(printer->Page(), 0);
    EXPECT_TRUE(sink->Records().empty());

    printer->Line(0, 0, 1, 1);
    // A document is open by now, so the page start fails instead, and the printer aborts the whole
    // document rather than staying on page 1.
    sink->FailNextStart();
    EXPECT_EQ(ErrorOf([&] { printer->NewPage(); }), print::ErrPrinter);
    EXPECT_EQ(printer->Page(), 0);  // the document was dropped
    EXPECT_EQ(sink->Events().back(), "abort");
}

TEST_F(PrinterTest, InvalidPropertyValuesRaise380) {
    // Kept as separate calls because each one throws; run in one sequence, the first would hide
    // the rest.
    const std::vector<std::function<void()>> calls = {
        [&] { printer->SetOrientation(0); },  [&] { printer->SetOrientation(3); },
        [&] { printer->SetDrawWidth(0); },    [&] { printer->SetDrawStyle(7); },
        [&] { printer->SetDrawMode(0); },     [&] { printer->SetFillStyle(8); },
        [&] { printer->SetScaleMode(0); },    [&] { printer->SetScaleMode(8); },
        [&] { printer->SetFontSize(0); },     [&] { printer->SetColorMode(3); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(ErrorOf(calls[i]), print::ErrInvalidPropertyValue) << "call " << i;
    }
    // A refused value leaves the setting as it was.
    EXPECT_EQ(printer->Orientation(), print::OrientPortrait);
    EXPECT_EQ(printer->DrawWidth(), 1);
}

// A recorder that leaves its events behind when the printer lets it go.
class WitnessSink : public print::RecordingSink {
public:
    explicit WitnessSink(std::vector<std::string>& out) : out_(out) {}
    // The events must be copied out here, because the recorder is gone by the time the test can
    // look at them. The vector has to outlive the sink.
    ~WitnessSink() override { out_ = Events(); }

private:
    std::vector<std::string>& out_;
};

TEST(PrinterOutput, ChoosingAnotherOutputEndsTheDocumentInProgress) {
    std::vector<std::string> firstEvents;
    // The event list is declared before the printer, so it is still there whenever the printer
    // destroys its sink.
    print::Printer printer(std::make_unique<WitnessSink>(firstEvents));
    printer.Print("page one");
    auto next = std::make_unique<print::RecordingSink>();
    print::RecordingSink* second = next.get();
    printer.UseSink(std::move(next));
    // The list is filled only when the old sink is destroyed, so this also shows that the printer
    // let it go. The last event is "end", not "abort": the page is kept.
    EXPECT_EQ(firstEvents, (std::vector<std::string>{"begin", "end"}));  // the old output got its page
    EXPECT_EQ(printer.Page(), 0);
    EXPECT_EQ(printer.DeviceName(), "Recorder");
    EXPECT_TRUE(printer.PdfFile().empty());
    printer.Print("x");
    EXPECT_EQ(second->PageCount(), 1);
    // A printer name that is not found gives false and leaves the current output in place.
    EXPECT_FALSE(printer.UseSystemPrinter("No Such Printer 12345"));
    EXPECT_EQ(&printer.Sink(), second);
}

// The object is shared by the whole process, so a test that changed its output or left a document
// open would upset these checks. Nothing is drawn here, and of the path only the file name is
// compared.
TEST(ProgramPrinter, IsOneObjectPrintingToAPdfFileUntilToldOtherwise) {
    print::Printer& printer = print::ProgramPrinter();
    EXPECT_EQ(&printer, &print::ProgramPrinter());
    EXPECT_EQ(printer.DeviceName(), "PDF");
    EXPECT_EQ(rt::NamePart(printer.PdfFile()), "printout.pdf");
    EXPECT_EQ(printer.Page(), 0);
}

}  // namespace
