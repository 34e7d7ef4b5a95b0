#include <gtest/gtest.h>

#include <set>

#include "platform/rt/codepage.h"

namespace {

const rt::CodePage kBoth[] = {rt::CodePage::Turkish, rt::CodePage::Arabic};

std::string AllBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

// Restores the system code page after a test changes it.
struct SystemCodePageGuard {
    rt::CodePage saved = rt::SystemCodePage();
    ~SystemCodePageGuard() { rt::SetSystemCodePage(saved); }
};

}  // namespace

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    const std::string bytes = AllBytes();
    for (const rt::CodePage cp : kBoth) {
        SCOPED_TRACE(static_cast<int>(cp));
        EXPECT_EQ(rt::FromUtf8(rt::ToUtf8(bytes, cp), cp), bytes);
        // One distinct Unicode value per byte.
        std::set<char32_t> seen;
        for (int b = 0; b < 256; ++b) {
            const char32_t u = rt::ByteToUnicode(static_cast<unsigned char>(b), cp);
            EXPECT_TRUE(seen.insert(u).second) << "byte " << b;
            EXPECT_EQ(rt::UnicodeToByte(u, cp), b);
        }
    }
}

TEST(CodePage, KnownCodes) {
    struct Case {
        rt::CodePage cp;
        unsigned char byte;
        char32_t unicode;
    };
    const Case cases[] = {
        {rt::CodePage::Turkish, 'A', U'A'},        {rt::CodePage::Turkish, 0x80, U'€'},
        {rt::CodePage::Turkish, 0xD0, U'Ğ'},       {rt::CodePage::Turkish, 0xDD, U'İ'},
        {rt::CodePage::Turkish, 0xDE, U'Ş'},       {rt::CodePage::Turkish, 0xF0, U'ğ'},
        {rt::CodePage::Turkish, 0xFD, U'ı'},       {rt::CodePage::Turkish, 0xFE, U'ş'},
        {rt::CodePage::Turkish, 0xB2, U'²'},       {rt::CodePage::Turkish, 0xC4, U'Ä'},
        {rt::CodePage::Turkish, 0x81, 0xF781},     {rt::CodePage::Turkish, 0x9E, 0xF79E},
        {rt::CodePage::Arabic, 0xC7, U'ا'},        {rt::CodePage::Arabic, 0x81, U'پ'},
        {rt::CodePage::Arabic, 0xBF, U'؟'},        {rt::CodePage::Arabic, 0xFF, U'ے'},
        {rt::CodePage::Arabic, 0xE0, U'à'},        {rt::CodePage::Arabic, 0x9D, 0x200C},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.cp) << " byte " << int(c.byte));
        EXPECT_EQ(rt::ByteToUnicode(c.byte, c.cp), c.unicode);
    }
}

TEST(CodePage, NarrowLiteralsAreTurkishBytes) {
    EXPECT_EQ(rt::ToUtf8("ZOV4 İŞLEM HATASI", rt::CodePage::Turkish),
              reinterpret_cast<const char*>(u8"ZOV4 İŞLEM HATASI"));
    EXPECT_EQ(rt::FromUtf8(reinterpret_cast<const char*>(u8"kiriş ığ"), rt::CodePage::Turkish), "kiriş ığ");
}

TEST(CodePage, UnmappableAndMalformedBecomeQuestionMarks) {
    // UTF-8 input is spelled in bytes: characters outside the code page cannot
    // appear in literals of this source.
    EXPECT_EQ(rt::FromUtf8("a\xE2\x86\x92" "b", rt::CodePage::Turkish), "a?b");
    EXPECT_EQ(rt::FromUtf8("\xD8\xA7", rt::CodePage::Turkish), "?");
    EXPECT_EQ(rt::FromUtf8("\xC5\xBE", rt::CodePage::Turkish), "?");  // in 1252, not in 1254
    EXPECT_EQ(rt::FromUtf8("\xC5\x9F", rt::CodePage::Arabic), "?");
    EXPECT_EQ(rt::FromUtf8("\xF0\x9F\x98\x80", rt::CodePage::Turkish), "?");
    // A private-use value stands only for a byte the code page leaves undefined.
    EXPECT_EQ(rt::FromUtf8("\xEF\x9F\x87", rt::CodePage::Turkish), "?");
    // Malformed input: stray continuation, truncated sequence, overlong form, surrogate.
    EXPECT_EQ(rt::FromUtf8("a\x80z", rt::CodePage::Turkish), "a?z");
    EXPECT_EQ(rt::FromUtf8("a\xC5", rt::CodePage::Turkish), "a?");
    EXPECT_EQ(rt::FromUtf8("\xC0\xAF", rt::CodePage::Turkish), "??");
    EXPECT_EQ(rt::FromUtf8("\xED\xA0\x80", rt::CodePage::Turkish), "???");
}

TEST(CodePage, SystemCodePageSelectsTheTable) {
    SystemCodePageGuard guard;
    EXPECT_EQ(rt::SystemCodePage(), rt::CodePage::Turkish);
    const std::string byte(1, '\xC7');
    EXPECT_EQ(rt::ToUnicode(byte), reinterpret_cast<const char*>(u8"Ç"));
    rt::SetSystemCodePage(rt::CodePage::Arabic);
    EXPECT_EQ(rt::ToUnicode(byte), "\xD8\xA7");
    EXPECT_EQ(rt::FromUnicode("\xD8\xA7"), byte);
}

TEST(CodePage, TheArabicDisplayReplacesTheListedBytesByTheirWindows1256Characters) {
    // Windows-1256 at the bytes the report list's Arabic display replaces.
    const struct {
        unsigned char byte;
        char32_t shown;
    } replaced[] = {{0xA1, 0x060C}, {0xBF, 0x061F}, {0xC0, 0x06C1}, {0xC1, 0x0621}, {0xC2, 0x0622},
                    {0xC3, 0x0623}, {0xC4, 0x0624}, {0xC5, 0x0625}, {0x9D, 0x200C}, {0x9E, 0x200D},
                    {0x81, 0x067E}, {0xDF, 0x0643}, {0xFF, 0x06D2}};
    for (const auto& c : replaced) EXPECT_EQ(rt::ArabicDisplayChar(c.byte), c.shown) << int(c.byte);
    // Everything else stays as it is: 0xDD, 0xDE and 0xF0 among them.
    for (unsigned char b : {0xDD, 0xDE, 0xF0, 0xB4, 0xD7, 0xE0, 0xE2, 0xF4, 0x80, 0x41, 0x20})
        EXPECT_EQ(rt::ArabicDisplayChar(b), 0u) << int(b);
    // 0x81, 0x8D-0x90, 0x9D, 0x9E, 0xA1, 0xAA, 0xBA, 0xBF, 0xC0-0xD6, 0xD8-0xDC, 0xDF, 0xE1,
    // 0xE3-0xE6, 0xEC, 0xED, 0xF1-0xF3, 0xF5, 0xF6, 0xF8, 0xFA, 0xFF: 55 bytes.
    int count = 0;
    for (int b = 0; b < 256; ++b) count += rt::ArabicDisplayChar(static_cast<unsigned char>(b)) != 0;
    EXPECT_EQ(count, 55);
}
