/*
 * Checks reading and writing of text files in the Basic manner, on texts in memory. The reader
 * takes one value at a time, and the type of the target variable decides how the field is parsed,
 * so the order of reads must follow the order of the data. The writer has two formats: print, with
 * blanks around numbers and columns in zones, and write, with commas and quoted texts that the
 * reader can take back. One test sends the writer's output through the reader to tie both halves
 * together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/errors.h"
#include "platform/rt/textstream.h"

namespace {

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace

// Texts read one value at a time: quotes, empty fields, blanks and line ends.
TEST(TextReader, TextValues) {
    // Each case lists all values of its input, so the reader must be at the end right after the
    // last one.
    struct Case {
        const char* input;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"1, \"a,b\" ,,3.5\r\n", {"1", "a,b", "", "3.5"}},
        {"  left  ,  right  \r\n", {"left", "right"}},
        {"\"  keep  \",x\n", {"  keep  ", "x"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"\"q\"junk,next\r\n", {"q", "next"}},
        {"one two, three\r\n", {"one two", "three"}},
        {",x\r\n", {"", "x"}},
        {"a,\r\n\r\nb", {"a", "b"}},            // line ends before a value are skipped
        {"\"unclosed", {"unclosed"}},
        {"\"\",\"\"\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        rt::TextReader r(c.input);
        for (const std::string& want : c.values) {
            // Differs from every expected value, so a read that leaves its target untouched is
            // noticed even where an empty text is expected.
            std::string got = "?";
            r.Input(got);
            EXPECT_EQ(got, want) << "input: " << c.input;
        }
        EXPECT_TRUE(r.AtEnd()) << "input: " << c.input;
    }
}

TEST(TextReader, NumberValues) {
    struct Case {
        const char* input;
        std::vector<double> values;
    };
    // An empty field reads as 0, D works as an exponent letter like E, and &H starts a hexadecimal
    // number, so &H10 gives 16.
    const Case cases[] = {
        {"1, 2 ,,3.5\r\n", {1, 2, 0, 3.5}},
        {"3 4\r\n", {3, 4}},                   // a blank ends a number
        {"-1.5E+2,.25,-.5\r\n", {-150, 0.25, -0.5}},
        {"1D2\r\n", {100}},
        {"\"12\",7\r\n", {12, 7}},             // a quoted number is converted
        {"abc,5\r\n", {0, 5}},                 // no number: 0
        {"12abc,5\r\n", {12, 5}},              // Val rules: the leading number
        {"&H10,\r\n9", {16, 9}},
        {"1\r\n\r\n2\r\n", {1, 2}},
        {"  7\t,8", {7, 8}},
    };
    for (const Case& c : cases) {
        rt::TextReader r(c.input);
        for (double want : c.values) {
            // Not 0, because 0 is an expected result for empty and non-numeric fields.
            double got = -999;
            r.Input(got);
            EXPECT_DOUBLE_EQ(got, want) << "input: " << c.input;
        }
        EXPECT_TRUE(r.AtEnd()) << "input: " << c.input;
    }
}

TEST(TextReader, MixedBatchAcrossLines) {
    // The comma inside the quotes must not end the name, and the third read has to step over the
    // line end.
    rt::TextReader r("7,\"Name, with comma\"\r\n2.5,-3\r\n");
    std::int16_t n = 0;
    std::string name;
    float f = 0;
    std::int32_t l = 0;
    r.Input(n);
    r.Input(name);
    r.Input(f);
    r.Input(l);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(name, "Name, with comma");
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_EQ(l, -3);
    EXPECT_TRUE(r.AtEnd());
}

TEST(TextReader, IntegerTargetsRoundHalfEvenAndCheckRange) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would
    // give 3 for the first, cutting off would give 3 for the second.
    rt::TextReader r("2.5,3.5,-2.5,255,40000,256,-1");
    std::int16_t i = 0;
    r.Input(i);
    EXPECT_EQ(i, 2);
    r.Input(i);
    EXPECT_EQ(i, 4);
    r.Input(i);
    EXPECT_EQ(i, -2);
    std::uint8_t b = 0;
    r.Input(b);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(ErrorOf([&] { r.Input(i); }), 6);   // 40000 does not fit 16 bits
    EXPECT_EQ(ErrorOf([&] { r.Input(b); }), 6);   // 256 does not fit a byte
    EXPECT_EQ(ErrorOf([&] { r.Input(b); }), 6);   // -1 neither
}

TEST(TextReader, ReadingPastTheEndRaises62) {
    struct Case {
        const char* input;
        int valuesBefore;
    };
    // In the third case only line ends and blanks follow the 1; they do not count as another empty
    // value.
    const Case cases[] = {{"", 0}, {"1,2\r\n", 2}, {"1\r\n\r\n  \r\n", 1}, {"x", 1}};
    for (const Case& c : cases) {
        rt::TextReader r(c.input);
        std::string s;
        for (int k = 0; k < c.valuesBefore; ++k) r.Input(s);
        // The error must come again on the second attempt, for a number as well as for a text.
        EXPECT_EQ(ErrorOf([&] { r.Input(s); }), 62) << c.input;
        double d;
        EXPECT_EQ(ErrorOf([&] { r.Input(d); }), 62) << c.input;
    }
}

TEST(TextReader, LineInputEndsAtCrLfCrOrLf) {
    // Unlike Input, a line read keeps quotes, commas and trailing blanks, and an empty line counts
    // as a line of its own.
    rt::TextReader r("first, \"kept\"  \r\nsecond\rthird\nfourth\r\n\r\nlast");
    const std::vector<std::string> want = {"first, \"kept\"  ", "second", "third", "fourth", "", "last"};
    for (const std::string& w : want) {
        ASSERT_FALSE(r.AtEnd());
        EXPECT_EQ(r.LineInput(), w);
    }
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(ErrorOf([&] { r.LineInput(); }), 62);
}

TEST(TextReader, EofAfterTheLastLineEndIsConsumed) {
    rt::TextReader r("1,2\r\n");
    double d;
    r.Input(d);
    EXPECT_FALSE(r.AtEnd());
    // Takes the closing line end along with the value. Otherwise a loop that runs until AtEnd
    // would try one more read and raise 62.
    r.Input(d);
    EXPECT_TRUE(r.AtEnd());
}

TEST(TextWriter, PrintSpacingAndZones) {
    struct Case {
        std::string got;
        const char* want;
    };
    // Each call uses a fresh writer, so zones are counted from column 1.
    auto print = [](auto... items) {
        rt::TextWriter w;
        w.PrintLine(items...);
        return w.Buffer();
    };
    // A number gets a leading blank or minus sign and a trailing blank. Zones are 14 columns wide:
    // after "ab" 12 blanks follow, and a text of exactly 14 characters already fills its zone, so
    // the next one is skipped and "y" lands in column 29.
    const Case cases[] = {
        {print("A", 3.5, "B"), "A 3.5 B\r\n"},
        {print(-2, 0), "-2  0 \r\n"},
        {print(0.5f, -0.25), " .5 -.25 \r\n"},
        {print("ab", rt::Zone, "c"), "ab            c\r\n"},
        {print(rt::Zone, "x"), "              x\r\n"},
        {print("12345678901234", rt::Zone, "y"), "12345678901234              y\r\n"},
        {print(1, rt::Zone, 2), " 1             2 \r\n"},
        {print(), "\r\n"},
        {print(std::int16_t{7}, 100000L), " 7  100000 \r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextWriter, PrintPartKeepsTheLineAndItsColumn) {
    rt::TextWriter w;
    w.PrintPart("abc");
    // The column has to carry over between calls: "abc" ends in column 3, so 11 blanks lead to
    // column 15. The line end then resets it for the next line.
    w.PrintPart(rt::Zone);
    w.PrintLine("d");
    w.PrintLine("e", rt::Zone, "f");
    EXPECT_EQ(w.Buffer(), "abc           d\r\ne             f\r\n");
}

TEST(TextWriter, WriteQuotesTextsAndDropsTheNumberBlank) {
    rt::TextWriter w;
    w.WriteLine(1, "a,b", 2.5, -3.25f, std::string("x y"), 0.5);
    w.WriteLine("only");
    // Without items only the line end is written.
    w.WriteLine();
    EXPECT_EQ(w.Buffer(), "1,\"a,b\",2.5,-3.25,\"x y\",.5\r\n\"only\"\r\n\r\n");
}

TEST(TextStreams, WrittenValuesReadBack) {
    rt::TextWriter w;
    // The numbers have exact binary forms, so they can be compared for equality after the trip
    // through text.
    w.WriteLine(12, "Beam, first", 3.75, -0.125f);
    w.WriteLine("", 0);
    rt::TextReader r(w.Buffer());
    std::int32_t n = 0;
    std::string s;
    double d = 0;
    float f = 0;
    r.Input(n);
    r.Input(s);
    r.Input(d);
    r.Input(f);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(s, "Beam, first");
    EXPECT_EQ(d, 3.75);
    EXPECT_EQ(f, -0.125f);
    // The empty text was written as a pair of quotes, so it comes back as a value of its own and
    // is not skipped with the line end before it.
    r.Input(s);
    r.Input(n);
    EXPECT_EQ(s, "");
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(r.AtEnd());
}
