// Number fields, printer-font conversion, printer device texts, the tab
// bar's layout and the printer status measures.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/helpers/number_text.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/print_tab_bar.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/engine/printer_status.h"
#include "platform/rt/errors.h"

namespace dralip::test {
namespace {

TEST(FieldNumTest, Cases) {
    struct Case {
        double value;
        int width, decimals;
        std::string expected;
    };
    // Zero without decimals leaves the field blank, while with decimals it prints. Decimals of -1
    // put the ± mark before the number. The mark Ê stands in the middle of its width, three blanks
    // either side in width 7, and width 0 pads nothing.
    const Case cases[] = {
        {12.5, 8, 2, "   12.50"},
        {0, 6, 0, "      "},
        {0, 6, 1, "   0.0"},
        {-1.5, 6, -1, " ±-1.5"},
        {2e12, 7, 2, "   Ê   "},
        {2e12, 0, 2, "Ê"},
        {123456, 5, 0, "12345"},
        {3.14159, 7, 3, "  3.142"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldNum(c.value, c.width, c.decimals), c.expected) << c.value << " " << c.width << " " << c.decimals;
}

// A single is rounded from its own decimal form of seven significant
// digits, a double from fifteen: 5.185f is "5.185" and prints 5.19, while
// the same single widened to a double is 5.18499994277954 and prints 5.18.
// Whole numbers print as their value.
TEST(FieldNumTest, ASingleRoundsFromItsOwnDigits) {
    EXPECT_EQ(FieldNum(5.185f, 6, 2), "  5.19");
    EXPECT_EQ(FieldNum(static_cast<double>(5.185f), 6, 2), "  5.18");
    EXPECT_EQ(FieldNum(5.185, 6, 2), "  5.19");
    // A half goes away from zero on both signs; rounding half to even would give 15.52 and -0.52
    // here.
    EXPECT_EQ(FieldNum(15.525f, 9, 2), "    15.53");
    EXPECT_EQ(FieldNum(-0.525f, 6, 2), " -0.53");
    EXPECT_EQ(FieldNum(2e12f, 7, 2), "   Ê   ");
    EXPECT_EQ(FieldNum(12, 5, 0), "   12");
    EXPECT_EQ(FieldNum(std::int16_t{-7}, 4, 1), "-7.0");
}

// The printed field and the viewer's are one rule: a too-wide number keeps
// its first width characters (123456.7 in width 5 with 1 decimal: "##0.0"
// gives 123456.7, so 12345), a value above 1e12 the mark.
TEST(FieldNumTest, ThePrintedFieldIsTheViewers) {
    struct Case {
        double value;
        int width, decimals;
        std::string expected;
    };
    // Rounding comes before the cut: 99.5 without decimals is 100, of which width 2 keeps 10. The
    // sign and the point count as characters, so -12345.6 in width 7 loses its decimal.
    const Case cases[] = {
        {123456.7, 5, 1, "12345"}, {-12345.6, 7, 1, "-12345."}, {99.5, 2, 0, "10"},
        {100, 4, 1, "100."},       {3.14159, 8, 2, "    3.14"}, {2e12, 9, 2, "    Ê    "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldNum(c.value, c.width, c.decimals), c.expected) << c.value;
        EXPECT_EQ(FieldNum(c.value, c.width, c.decimals), common::FieldNum(c.value, c.width, c.decimals)) << c.value;
        EXPECT_EQ(FieldNum(static_cast<float>(c.value), c.width, c.decimals),
                  common::FieldNum(static_cast<float>(c.value), c.width, c.decimals))
            << c.value;
    }
}

TEST(FieldNumTest, SignedFieldKeepsItsWidth) {
    const std::string s = FieldNum(-1.5, 6, -1);
    // A blank, the mark and the four characters of -1.5 make six bytes only while ± is one byte;
    // in UTF-8 it would take two.
    EXPECT_EQ(s.size(), 6u);
    EXPECT_EQ(s.back(), '5');
    EXPECT_NE(s.find("±"), std::string::npos);
}

class TurkishLettersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        FillPrinterFontConversionTable();
    }
};

TEST_F(TurkishLettersTest, EnglishPrinterFontGetsPlainLetters) {
    Engine.PrinterFontRow = 1;
    // The offset goes in and comes back: under row 1 a 1 returns as 0 once the letters are
    // replaced, while under row 0 it stays 1.
    int offset = 1;
    EXPECT_EQ(ConvertTurkishChars("ÖZEL ŞEKİL m² ığü", offset), "OZEL SEKIL m² igu");
    EXPECT_EQ(offset, 0);
}

TEST_F(TurkishLettersTest, TurkishPrinterFontKeepsTheTextUnlessAskedForPlainLetters) {
    Engine.PrinterFontRow = 0;
    int none = 0;
    EXPECT_EQ(ConvertTurkishChars("ÇİZİM", none), "ÇİZİM");
    int plain = 1;
    EXPECT_EQ(ConvertTurkishChars("ÇİZİM", plain), "CIZIM");
    EXPECT_EQ(plain, 1);
}

TEST(DeviceTextTest, NameAndPort) {
    // The name ends at the first comma and the port begins after the second. With a single comma
    // the port is the whole text, but a name without any comma throws.
    EXPECT_EQ(DeviceNamePart("Office Jet,winspool,USB001"), "Office Jet");
    EXPECT_EQ(DevicePortPart("Office Jet,winspool,USB001"), "USB001");
    EXPECT_EQ(DevicePortPart("Office Jet,winspool"), "Office Jet,winspool");
    EXPECT_THROW(DeviceNamePart("NoComma"), rt::VbError);
}

TEST(TabBarTest, TabsFillTheBarInTheirRatio) {
    // The first edge is 360 on both widths. The tabs after it are 378 and 472 wide on 1280, 80 and
    // 100 on 600, about 4 to 5 each time.
    EXPECT_EQ(TabEdges(1280), (std::array<int, 3>{360, 738, 1210}));
    EXPECT_EQ(TabEdges(600), (std::array<int, 3>{360, 440, 540}));
}

TEST(TabBarTest, CaptionFitting) {
    // Width: 6 pixels a character at 8 points, 5 at 7 points.
    const auto width = [](const std::string& t, int size) { return static_cast<int>(t.size()) * (size == 8 ? 6 : 5); };
    TabCaptionFit fit = FitTabCaption("ANALYSIS RESULTS", 100, width);
    EXPECT_EQ(fit.Size, 8);
    EXPECT_EQ(fit.Lines, (std::vector<std::string>{"ANALYSIS RESULTS"}));
    fit = FitTabCaption("ANALYSIS RESULTS", 85, width);
    EXPECT_EQ(fit.Size, 7);
    EXPECT_EQ(fit.Lines.size(), 1u);
    // At 7 points the 33 characters take 165 pixels, so the caption is split. GET ANALYSIS takes
    // 60 and RESULTS would bring it to 100, past the 90 allowed; the second line takes the
    // remaining words, each with a blank after it.
    fit = FitTabCaption("GET ANALYSIS RESULTS FORM PRINTER", 90, width);
    EXPECT_EQ(fit.Size, 7);
    EXPECT_EQ(fit.Lines, (std::vector<std::string>{"GET ANALYSIS", "RESULTS FORM PRINTER "}));
    // At 29 no line comes back, although ANY needs only 18 pixels at 8 points.
    EXPECT_TRUE(FitTabCaption("ANY", 29, width).Lines.empty());
}

TEST(PrinterStatusTest, PdfOutputMeasuresAnA4PageWithoutOffsets) {
    Engine = PrintEngineState{};
    ShowPrinterStatus();
    EXPECT_EQ(Engine.PrinterAvailable, 1);
    EXPECT_EQ(Engine.PdfPrinterState, 2);
    // An A4 sheet is 210 by 297 mm; the page measured here is 10 mm less each way.
    EXPECT_EQ(Engine.PageWidthMm, 200);
    EXPECT_EQ(Engine.PageHeightMm, 287);
    EXPECT_EQ(Engine.PageOffsetX, 0);
    EXPECT_EQ(Engine.OutputMode, OutputTextFile);
    EXPECT_EQ(Engine.PrinterSizeText, "SIZE  : 200x287  mm");
    EXPECT_EQ(Engine.PrinterNameText, "doPDF");
}

}  // namespace
}  // namespace dralip::test
