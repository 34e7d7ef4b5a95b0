/*
 * Pins down the helpers that turn numbers into pattern text, fixed-width fields and labels, and
 * read them back, by comparing results with literal strings. Tables drive the pattern and field
 * tests, while the others assert directly. The helpers read the global NumberText state, so the
 * fixture resets it around each test, and a test that needs a factor, storey counts or a rounding
 * switch sets it just before the calls that depend on it. The expected strings fix the edge rules:
 * ties, zero, values too wide for the field, negative input and the difference between float and
 * double.
 */
#include "common/helpers/number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/errors.h"

namespace common {
namespace {

class NumberTextTest : public ::testing::Test {
protected:
    // A reset on both sides keeps a value such as MomentUnitFactor = 9.81 from scaling results in
    // a later test of the same process.
    void SetUp() override { NumberText = NumberTextState{}; }
    void TearDown() override { NumberText = NumberTextState{}; }
};

// One row: the value, the pattern that lays it out and the exact text wanted.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST_F(NumberTextTest, FormatNumPatterns) {
    // A "0" place writes its digit even when it is zero, a "#" place only when there is one to
    // show: with "###0.0#", 12.0 keeps one decimal and 12.345 takes two, 12.35. Ties such as 2.5
    // and 0.125 are exact in binary, so they test the rounding rule and not a storage error.
    const FormatCase cases[] = {
        {2, "#.##", "2"},                      // the final point is dropped
        {2.346, "##0.00", "2.35"},
        {0, "#####", ""},                      // no 0 place: nothing for 0
        {0.4, "#####", ""},
        {0.5, "#.##", ".5"},
        {0.5, "0.00", "0.50"},
        {2.5, "0", "3"},                       // half away from zero
        {-2.5, "0", "-3"},
        {-2.5, "0.0", "-2.5"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1234.5, "###,###,###,###.00", "1.234.50"},  // grouping with points
        {1234567, "#,##0", "1.234.567"},
        {7, "000", "007"},
        {12.0, "###0.0#", "12.0"},
        {12.345, "###0.0#", "12.35"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNum(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST_F(NumberTextTest, FormatNumFollowsTheValueType) {
    // A float is taken to 7 digits (1.005), the same value as a double to 15
    // (1.00499999523...), which rounds the other way.
    EXPECT_EQ(FormatNum(1.005f, "0.00"), "1.01");
    EXPECT_EQ(FormatNum(static_cast<double>(1.005f), "0.00"), "1.00");
    EXPECT_EQ(FormatNum(42, "0.0"), "42.0");
    EXPECT_EQ(FormatNum(static_cast<long long>(-5), "#"), "-5");
}

TEST_F(NumberTextTest, FormatScaled3AndFormatDec2) {
    EXPECT_EQ(FormatScaled3(2.5), "2.5");
    EXPECT_EQ(FormatScaled3(1.23456), "1.235");
    EXPECT_EQ(FormatScaled3(0.0), "0.0");
    // The factor multiplies before the text is made: 2.0 x 9.81 = 19.62. With the reset state
    // above, values pass through unscaled.
    NumberText.MomentUnitFactor = 9.81f;
    EXPECT_EQ(FormatScaled3(1.0), "9.81");
    EXPECT_EQ(FormatScaled3(2.0f), "19.62");
    // The factor is still 9.81 here, and 2 giving "2.0" shows that this helper does not apply it.
    EXPECT_EQ(FormatDec2(2), "2.0");
    EXPECT_EQ(FormatDec2(2.345), "2.35");
    EXPECT_EQ(FormatDec2(-1234.5), "-1234.5");
}

struct FieldCase {
    double value;
    int width;
    // The magnitude is the number of decimals; a negative value also asks for the "±" sign, so -2
    // turns 1.5 into "±1.50".
    int decimals;
    const char* expected;
};

TEST_F(NumberTextTest, FieldNumTable) {
    const FieldCase cases[] = {
        {3.14159, 8, 2, "    3.14"},
        {-3.14159, 8, 2, "   -3.14"},
        {0, 5, 0, "     "},          // a whole-number field shows nothing for 0
        {0.4, 5, 0, "     "},
        {7, 4, 0, "   7"},
        {1.5, 8, -2, "   ±1.50"},     // negative decimals: the "±" sign
        {0.125, 6, 2, "  0.13"},      // half away from zero
        {-0.125, 6, 2, " -0.13"},
        {1234.5, 8, 2, " 1234.50"},
        {12345.6, 7, 1, "12345.6"},   // exactly the width
        {999999995904.0, 14, 0, "  999999995904"},
        // Above 1e12 (taken as a float): the marker in the middle.
        {2e12, 9, 2, "    Ê    "},
        {-1e13, 6, 0, "   Ê  "},
        {1e12, 14, 0, "       Ê      "},
        // Too wide for the field: the text is cut to its first width
        // characters. "##0.0" gives 123456.7, first 5: 12345.
        {123456.7, 5, 1, "12345"},
        {12345.6, 6, 1, "12345."},     // "###0.0": 12345.6, first 6
        {-12345.6, 7, 1, "-12345."},   // "####0.0": -12345.6, first 7
        {1234.567, 7, 3, "1234.56"},   // "##0.000": 1234.567, first 7
        {99.5, 2, 0, "10"},            // "##": rounds up to 100, first 2
        {123.5, 5, -1, "±123."},       // "##0.0": ±123.5, first 5
    };
    for (const auto& c : cases) {
        const std::string t = FieldNum(c.value, c.width, c.decimals);
        EXPECT_EQ(t, c.expected) << c.value << " w" << c.width << " d" << c.decimals;
        // size() counts bytes, so this holds for the marker rows only while "Ê" and "±" are single
        // bytes in the literals and in the result.
        EXPECT_EQ(static_cast<int>(t.size()), c.width) << c.value;
    }
}

TEST_F(NumberTextTest, FieldMarkersAreCodePageBytes) {
    // The report font shows these codes: 0xCA the over-limit marker, 0xB1 "±".
    EXPECT_EQ(static_cast<unsigned char>(FieldNum(2e12, 3, 0)[1]), 0xCA);
    // "±1.5" is four characters in a field of five, so one blank precedes the sign and it stands
    // at index 1. The cast is needed because a signed char would hold 0xB1 as a negative number
    // and never equal it.
    EXPECT_EQ(static_cast<unsigned char>(FieldNum(1.5, 5, -1)[1]), 0xB1);
}

TEST_F(NumberTextTest, FieldNumOfFloatsAndWholeNumbers) {
    EXPECT_EQ(FieldNum(1.005f, 6, 2), "  1.01");
    EXPECT_EQ(FieldNum(42, 5, 0), "   42");
    EXPECT_EQ(FieldNum(-42, 6, 1), " -42.0");
    // A whole number beyond 1e12 gets the marker too, centred with four blanks on either side in a
    // width of 9.
    EXPECT_EQ(FieldNum(static_cast<long long>(2000000000000LL), 9, 0), "    Ê    ");
}

TEST_F(NumberTextTest, StrDotShortestForms) {
    // The zero before the point is dropped, also after a minus sign, but a value of zero still
    // gives "0".
    EXPECT_EQ(StrDot(0.5), ".5");
    EXPECT_EQ(StrDot(-0.25), "-.25");
    EXPECT_EQ(StrDot(1e16), "1E+16");
    EXPECT_EQ(StrDot(3.0), "3");
    EXPECT_EQ(StrDot(0.0), "0");
    EXPECT_EQ(StrDot(-3), "-3");
    EXPECT_EQ(StrDot(1205), "1205");
    EXPECT_EQ(StrDot(0.1f), ".1");
    EXPECT_EQ(StrDot(static_cast<double>(0.1f)), ".100000001490116");
    EXPECT_EQ(StrDot(123456789.0), "123456789");
    // A float carries 7 significant digits, too few for nine whole places, so the text changes to
    // exponent form; the double above has digits enough to stay plain.
    EXPECT_EQ(StrDot(123456789.0f), "1.234568E+08");
}

TEST_F(NumberTextTest, ValDotReadsTheLeadingNumber) {
    // The first comma counts as the decimal point and a second one ends the number, so "1,5,2"
    // reads as 1.5. Blanks are skipped even between digits, an exponent is read, and text without
    // a leading number gives 0.
    EXPECT_DOUBLE_EQ(ValDot("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(ValDot("1,5,2"), 1.5);
    EXPECT_DOUBLE_EQ(ValDot("3 4"), 34);
    EXPECT_DOUBLE_EQ(ValDot(" -2.5E1x"), -25);
    EXPECT_DOUBLE_EQ(ValDot("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(ValDot("abc"), 0);
    EXPECT_DOUBLE_EQ(ValDot(""), 0);
}

TEST_F(NumberTextTest, CenterBlanksAndPad) {
    EXPECT_EQ(CenterText("abc", 6), "  abc ");  // the odd blank on the left
    EXPECT_EQ(CenterText("ab", 5), "  ab ");
    EXPECT_EQ(CenterText("abc", 3), "abc");
    EXPECT_EQ(CenterText("abc", 2), "bc");      // the last width characters
    EXPECT_EQ(Blanks(-3), "");
    EXPECT_EQ(Blanks(2.5), "  ");               // rounded half to even
    EXPECT_EQ(Blanks(3.5), "    ");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    // Text that is too long keeps its first characters here, while CenterText keeps the last ones.
    EXPECT_EQ(PadRight("abcdef", 4), "abcd");
}

TEST_F(NumberTextTest, StoreyRowLabels) {
    NumberText.StoreyCount = 5;
    NumberText.SeismicStoreyCount = 5;
    EXPECT_EQ(StoreyRowLabel(3, 6), "    3 ");
    EXPECT_EQ(StoreyRowLabel(12, 3), "12 ");

    // With more seismic rows than storeys the label names both: row 7 is looked up in
    // SeismicRowStorey and gives storey 5, so "5(7)". In a width of 3 the form is "5/7 ", of which
    // the last three characters remain.
    NumberText.SeismicStoreyCount = 8;
    NumberText.SeismicRowStorey[7] = 5;
    EXPECT_EQ(StoreyRowLabel(7, 6), "  5(7)");
    EXPECT_EQ(StoreyRowLabel(7, 4), "5(7)");
    EXPECT_EQ(StoreyRowLabel(7, 3), "/7 ");      // narrow: storey/row and a blank
    EXPECT_EQ(StoreyRowLabel(7, 10), "    5(7)"); // shorter than the width
}

TEST_F(NumberTextTest, SmallNumericHelpers) {
    // The result is also made positive: -0.5 gives 0.5. 1e-7 counts as tiny, 1e-6 no longer does.
    EXPECT_FLOAT_EQ(ZeroIfTiny(-1e-7), 0);
    EXPECT_FLOAT_EQ(ZeroIfTiny(-0.5), 0.5f);
    EXPECT_FLOAT_EQ(ZeroIfTiny(-3.2), 3.2f);
    EXPECT_FLOAT_EQ(ZeroIfTiny(1e-6), 1e-6f);

    EXPECT_EQ(RoundUp(2.5), 3);
    EXPECT_EQ(RoundUp(3), 3);
    // Up means towards positive infinity, so a negative value moves closer to zero.
    EXPECT_EQ(RoundUp(-2.5), -2);
    EXPECT_EQ(RoundUp(2.0000001), 3);
    // 3e9 lies above the 32-bit limit of 2147483647 and must raise an error, not wrap round.
    EXPECT_THROW(RoundUp(3e9), rt::VbError);

    EXPECT_EQ(RoundSpacing(12.3), 13);
    EXPECT_EQ(RoundSpacing(12), 12);
    EXPECT_EQ(RoundSpacing(12.5), 13);
    // With the switch on, 12.3 drops to 10 and 17 to 15, but 14 and 18 stay, so results are not
    // always multiples of 5.
    NumberText.Etr5cm = 1;
    EXPECT_EQ(RoundSpacing(12.3), 10);
    EXPECT_EQ(RoundSpacing(17), 15);
    EXPECT_EQ(RoundSpacing(14), 14);
    EXPECT_EQ(RoundSpacing(18), 18);

    std::string a = "a", b = "b";
    SwapVar(a, b);
    EXPECT_EQ(a + b, "ba");
    std::int32_t x = 1, y = 2;
    SwapLong(x, y);
    // Both values sit in one number: 21 needs x = 2 and y = 1.
    EXPECT_EQ(x * 10 + y, 21);

    std::int32_t flags = 1;
    // The first argument is a mask, not a bit position: 4 turns 1 into 5, and 6 clears two bits of
    // 7 at once.
    SetFlagBit(4, flags, true);
    EXPECT_EQ(flags, 5);
    flags = 7;
    SetFlagBit(6, flags, false);
    EXPECT_EQ(flags, 1);
    flags = 3;
    SetFlagBit(4, flags, false);   // a clear bit stays clear
    EXPECT_EQ(flags, 3);
}

}  // namespace
}  // namespace common
