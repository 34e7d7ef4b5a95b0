/*
 * Checks the conversions between numbers and text: Val and ScanNumber read a number, Str and
 * Format write one. Tables of cases run through a loop, with a trace naming the row that fails,
 * and single checks cover overflow and the effect of the argument's type. Values are compared
 * exactly, so the rows pin down rounding, blanks and signs. The last test changes the process-wide
 * numeric locale and has to put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/rt/numtext.h"

TEST(NumText, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Blanks are skipped even inside the number, so "3 4" reads as 34, while a carriage return
    // stops the reading. An exponent without digits is dropped: "1e+" gives 1. Hex text that fits
    // 16 bits is taken as signed 16-bit, so &HFFFF is -1 and &H8000 is -32768; &H10000 is too wide
    // for that and gives 65536, and &HFFFFFFFF is -1 again as 32 bits.
    const Case cases[] = {
        {"3 4", 34},          {"  12.5abc", 12.5},  {"-.5", -0.5},      {"1.5.2", 1.5},
        {" - 1 .5", -1.5},    {"\t\n7", 7},         {"+3", 3},          {"--3", 0},
        {"1e3", 1000},        {"1D2", 100},         {"2.5E-1", 0.25},   {"1 e 3", 1000},
        {"1E", 1},            {"1e+", 1},           {"1ex", 1},         {"5.", 5},
        {"12,5", 12},         {"abc", 0},           {"", 0},            {".", 0},
        {".e5", 0},           {"\r5", 0},           {"&HFF", 255},      {"&hff", 255},
        {"&HFFFF", -1},       {"&H8000", -32768},   {"&H10000", 65536}, {"&HFFFFFFFF", -1},
        {"&O17", 15},         {"&H", 0},            {"&X1", 0},         {"1e-999", 0},
        {"0.000000000000000000001", 1e-21},         {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::Val(c.text), c.expected);
    }
    EXPECT_EQ(rt::Val("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(rt::Val("-1e999"), -std::numeric_limits<double>::infinity());
    // The limits apply to the whole number, not to the exponent alone: this is 1e992, still above
    // the largest double, and the next one is about 1.2e-396, too small for a double, so it
    // becomes 0.
    EXPECT_EQ(rt::Val("0.0000001e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(rt::Val("12345e-400"), 0.0);
}

TEST(NumText, ScanNumberStopsAtTheFirstCharacterThatDoesNotFit) {
    struct Case {
        const char* text;
        std::size_t used;
        double value;
    };
    const Case cases[] = {
        {"12.5,3", 4, 12.5}, {"-7 8", 2, -7},  {"1e5x", 3, 1e5}, {"1D-2", 4, 0.01},
        {"1e", 1, 1},        {" 1", 0, 0},     {"-", 0, 0},      {"+.5", 3, 0.5},
        {"abc", 0, 0},       {"", 0, 0},       {"0", 1, 0},      {"3.", 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects -99, so the check on v shows that ScanNumber stores 0 even when it uses
        // no characters.
        double v = -99;
        EXPECT_EQ(rt::ScanNumber(c.text, v), c.used);
        EXPECT_EQ(v, c.value);
    }
}

TEST(NumText, StrOfDoubles) {
    struct Case {
        double v;
        const char* expected;
    };
    // A blank stands in the sign's place for values that are not negative, and the zero before the
    // point is dropped. Fifteen digits are kept, so 123456789012345 stays plain while 1e15 needs
    // an exponent; at the small end the change comes between 0.0001 and 0.00001.
    const Case cases[] = {
        {0.5, " .5"},
        {-0.5, "-.5"},
        {-0.25, "-.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {100, " 100"},
        {0.1, " .1"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"},
        {1e16, " 1E+16"},
        {1234567890123456.0, " 1.23456789012346E+15"},
        {1e100, " 1E+100"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1234567890123.125, " 1234567890123.13"},  // exact tie at the 15th digit goes away from zero
        {0.1 + 0.2, " .3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(rt::Str(c.v), c.expected);
    }
}

TEST(NumText, StrPrecisionFollowsTheStaticType) {
    EXPECT_EQ(rt::Str(0.1f), " .1");
    EXPECT_EQ(rt::Str(1.1f), " 1.1");
    // The value of the line before, widened to double: 15 digits show the float's error that 7
    // digits hide.
    EXPECT_EQ(rt::Str(static_cast<double>(1.1f)), " 1.10000002384186");
    EXPECT_EQ(rt::Str(1234567.0f), " 1234567");
    EXPECT_EQ(rt::Str(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(rt::Str(1234567.5f), " 1234568");
    EXPECT_EQ(rt::Str(1234568.5f), " 1234569");  // ties away from zero, not to even
    EXPECT_EQ(rt::Str(-2.5f), "-2.5");
    EXPECT_EQ(rt::Str(5), " 5");
    EXPECT_EQ(rt::Str(static_cast<std::int16_t>(-1)), "-1");
    EXPECT_EQ(rt::Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(rt::Str(static_cast<std::uint8_t>(200)), " 200");
}

TEST(NumText, FormatPatterns) {
    struct Case {
        double v;
        const char* pattern;
        const char* expected;
    };
    // Commas ask for groups of three, but a point joins the groups as well as the decimals: 1234.5
    // gives "1.234.50". Rounding goes away from zero, and its carry can open a new group, as
    // 999.96 shows. A 0 also forces the integer places after it, so 5 with "0##" is "005". The
    // percent sign multiplies by 100, a minus goes before literal text, and a value that rounds to
    // zero loses its minus.
    const Case cases[] = {
        {1234.5, "###,###,###,###.00", "1.234.50"},
        {2, "#.##", "2."},
        {2.346, "##0.00", "2.35"},
        {0, "#####", ""},
        {0.4, "#####", ""},
        {-0.4, "#####", ""},
        {0.5, "#####", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1.005, "0.00", "1.01"},   // 1.00499999999999989 taken at 15 digits first
        {9.995, "0.00", "10.00"},
        {999.96, "#,##0.0", "1.000.0"},
        {3.14159, "####0.00", "3.14"},
        {123456.7, "##0.0", "123456.7"},
        {0.153, "%##0.0", "%15.3"},
        {0, "%##0.0", "%0.0"},
        {0, "%##0.#", "%0."},
        {-0.5, "%0", "-%50"},
        {-1.5, "+##0.000", "-+1.500"},
        {0.5, "#.##", ".5"},
        {0.05, "#.#", ".1"},
        {0.5, "0.00", "0.50"},
        {12.5, ".00", "12.50"},
        {-0.001, "0.00", "0.00"},
        {1234567, "#,##0", "1.234.567"},
        {123, "#,##0", "123"},
        {5, "000", "005"},
        {5, "0##", "005"},
        {1234, "##", "1234"},
        {2.0, "##0.0##", "2.0"},
        {2.25, "##0.0##", "2.25"},
        {0.000123456, "0.#######0", "0.00012346"},
        {0.5, "0.#######0", "0.50000000"},
        {5, "\"x=\"0", "x=5"},
        {5, "\\#0", "#5"},
        {1.5, " ##0.0#####", " 1.5"},
        {1e20, "#", "100000000000000000000"},
        {1e-20, "0.00", "0.00"},
        {-12.3456, "###0.0#", "-12.35"},
        {0.5, "", ".5"},
        {-2, "", "-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " '" << c.pattern << "'");
        EXPECT_EQ(rt::Format(c.v, c.pattern), c.expected);
    }
}

TEST(NumText, FormatPrecisionFollowsTheStaticType) {
    EXPECT_EQ(rt::Format(2.345f, "0.00"), "2.35");
    EXPECT_EQ(rt::Format(12345.678f, "0.00"), "12345.68");  // 12345.677734375 at 7 digits
    EXPECT_EQ(rt::Format(0.153f, "%##0.0"), "%15.3");
    // As a double, 0.1f is 0.10000000149, which shows in the ninth decimal; as a float it is first
    // brought to 7 digits and then filled with zeros.
    EXPECT_EQ(rt::Format(static_cast<double>(0.1f), "0.000000000"), "0.100000001");
    EXPECT_EQ(rt::Format(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(rt::Format(1234, "#,##0.00"), "1.234.00");
    EXPECT_EQ(rt::Format(-7, "00"), "-07");
    EXPECT_EQ(rt::Format(0, "#"), "");
    EXPECT_EQ(rt::Format(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
}

TEST(NumText, PointIsTheSeparatorWhateverTheLocale) {
    // A program may switch the C locale to the user's (a comma locale here);
    // nothing in the number texts may follow it.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "tr_TR.UTF-8");
    EXPECT_EQ(rt::Str(0.5), " .5");
    EXPECT_EQ(rt::Format(1.5, "0.00"), "1.50");
    EXPECT_EQ(rt::Val("1.5"), 1.5);
    // The checks above are EXPECT, which do not leave the test, so a failure still gets here and
    // later tests do not run in a comma locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) GTEST_SKIP() << "no comma locale installed";
}
