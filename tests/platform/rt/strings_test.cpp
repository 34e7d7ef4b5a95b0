/*
 * Checks the Basic-style string functions, which count positions from 1 and treat one byte as one
 * character. The literals hold Turkish letters as single code-page bytes, so this source must keep
 * its encoding or the lengths and positions no longer match. Invalid arguments are expected to
 * raise error 5, whereas positions or counts beyond the end of the text are cut off quietly.
 */
#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace {

// Error number raised by f, 0 when it returns normally.
template <class F>
int ErrorOf(F f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace

TEST(Strings, LeftRightMidCountBytes) {
    // "İŞ" is two code-page bytes.
    const std::string s = "İŞLEM";
    EXPECT_EQ(rt::Len(s), 5);
    EXPECT_EQ(rt::Left(s, 2), "İŞ");
    EXPECT_EQ(rt::Right(s, 3), "LEM");
    // A count beyond the length gives the whole text and is no error.
    EXPECT_EQ(rt::Left(s, 99), s);
    EXPECT_EQ(rt::Right(s, 99), s);
    EXPECT_EQ(rt::Left(s, 0), "");
    EXPECT_EQ(rt::Mid(s, 2, 2), "ŞL");
    EXPECT_EQ(rt::Mid(s, 4), "EM");
    EXPECT_EQ(rt::Mid(s, 5, 10), "M");
    // Position 6 is just past the five bytes: a start beyond the end gives an empty text, while a
    // start of 0 raises error 5.
    EXPECT_EQ(rt::Mid(s, 6), "");
    EXPECT_EQ(rt::Mid(s, 600, 1), "");
    EXPECT_EQ(rt::Mid(s, 1, 0), "");
}

TEST(Strings, InvalidArgumentsRaise5) {
    EXPECT_EQ(ErrorOf([] { rt::Mid("abc", 0); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::Mid("abc", 1, -1); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::Left("abc", -1); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::Right("abc", -1); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::Space(-1); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::String(-1, 'x'); }), 5);
    // A character code must fit in one byte, so 255 is the highest.
    EXPECT_EQ(ErrorOf([] { rt::String(3, 256); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::String(3, ""); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::InStr(0, "abc", "a"); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::InStrRev("abc", "a", 0); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::Chr(256); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::Chr(-1); }), 5);
    EXPECT_EQ(ErrorOf([] { rt::Asc(""); }), 5);
}

TEST(Strings, InStrAndInStrRev) {
    // Shared by both directions; in the backward cases a start of -1 means to search from the end
    // of the text.
    struct Case {
        long start;
        const char* s;
        const char* find;
        long expected;
    };
    // An empty search text is found at the start position itself, as long as that lies within the
    // text: start 2 in "abc" gives 2, start 4 gives 0.
    const Case forward[] = {
        {1, "a,b,c", ",", 2}, {3, "a,b,c", ",", 4}, {5, "a,b,c", ",", 0}, {1, "abc", "", 1},
        {2, "abc", "", 2},    {4, "abc", "", 0},    {1, "", "", 0},       {1, "abc", "abcd", 0},
        {1, "xxabab", "ab", 3},
    };
    for (const auto& c : forward) {
        SCOPED_TRACE(testing::Message() << c.start << " '" << c.s << "' '" << c.find << "'");
        EXPECT_EQ(rt::InStr(c.start, c.s, c.find), c.expected);
    }
    EXPECT_EQ(rt::InStr("a.b.c", "."), 2);

    // A match has to end at or before the start position. In "abcab" the second "ab" covers 4 and
    // 5, so start 5 finds it, but start 4 falls back to the one at 1. A start beyond the length
    // gives 0.
    const Case backward[] = {
        {-1, "a.b.c", ".", 4}, {3, "a.b.c", ".", 2}, {4, "a.b.c", ".", 4},
        {5, "abcab", "ab", 4}, {4, "abcab", "ab", 1}, {-1, "abc", "", 3},
        {6, "abc", "a", 0},    {-1, "", "a", 0},
    };
    for (const auto& c : backward) {
        SCOPED_TRACE(testing::Message() << c.start << " '" << c.s << "' '" << c.find << "'");
        EXPECT_EQ(rt::InStrRev(c.s, c.find, c.start), c.expected);
    }
}

TEST(Strings, TrimRemovesOnlyBlanks) {
    EXPECT_EQ(rt::Trim("  a b  "), "a b");
    EXPECT_EQ(rt::LTrim("  a b  "), "a b  ");
    EXPECT_EQ(rt::RTrim("  a b  "), "  a b");
    // Tabs are not blanks here and stay in place.
    EXPECT_EQ(rt::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(rt::Trim("    "), "");
    EXPECT_EQ(rt::LTrim(""), "");
}

TEST(Strings, CaseChangesAsciiLettersOnly) {
    // Dotless i, i, dotted capital I and the other Turkish letters keep their bytes.
    EXPECT_EQ(rt::UCase("ıi şğüöç az"), "ıI şğüöç AZ");
    EXPECT_EQ(rt::LCase("İI ŞĞÜÖÇ AZ"), "İi ŞĞÜÖÇ az");
    // The explicit length keeps the zero byte, which must not end the text early.
    EXPECT_EQ(rt::UCase(std::string("a\0b", 3)), std::string("A\0B", 3));
    std::string all;
    // Every byte from 128 to 255 must come through unchanged, whatever letter the code page puts
    // there.
    for (int c = 128; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(rt::UCase(all), all);
    EXPECT_EQ(rt::LCase(all), all);
}

TEST(Strings, SpaceStringChrAsc) {
    EXPECT_EQ(rt::Space(3), "   ");
    EXPECT_EQ(rt::Space(0), "");
    EXPECT_EQ(rt::String(4, '-'), "----");
    EXPECT_EQ(rt::String(2, 196), "\xC4\xC4");
    // Only the first character of the text is repeated.
    EXPECT_EQ(rt::String(3, "xyz"), "xxx");
    EXPECT_EQ(rt::Chr(0), std::string(1, '\0'));
    EXPECT_EQ(rt::Chr(221), "İ");
    EXPECT_EQ(rt::Asc("İstanbul"), 221);
    EXPECT_EQ(rt::Asc("A"), 65);
    // Covers all byte values, including those above 127, which would turn negative if read as
    // signed char.
    for (int c = 0; c < 256; ++c) EXPECT_EQ(rt::Asc(rt::Chr(c)), c);
}

TEST(Strings, ReplaceScansLeftToRightWithoutOverlap) {
    EXPECT_EQ(rt::Replace("1,5,2", ",", "."), "1.5.2");
    // The two pairs each become one "a". The result is not scanned again, which would shrink it
    // further to "a".
    EXPECT_EQ(rt::Replace("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(rt::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(rt::Replace("abc", "b", ""), "ac");
    EXPECT_EQ(rt::Replace("a\\b\\c", "\\", "/"), "a/b/c");
    EXPECT_EQ(rt::Replace("", "a", "b"), "");
}
