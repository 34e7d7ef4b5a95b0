/*
 * Converts text between single-byte code pages and Unicode, with UTF-8 as the outer form. Bytes
 * below 0x80 stand for themselves in both pages, so a table holds only the upper 128 characters,
 * indexed by byte minus 0x80. ToUtf8 goes byte by byte through ByteToUnicode and AppendUtf8;
 * FromUtf8 goes back through DecodeUtf8 and UnicodeToByte. ToUnicode and FromUnicode do the same
 * with the system code page, a process-wide atomic that starts as Turkish.
 */
#include "platform/rt/codepage.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace rt {

namespace {

// 0 marks a byte the code page leaves undefined.
using HighHalf = std::array<char16_t, 128>;

// Built at compile time. Entries left at 0 are the undefined bytes, which ByteToUnicode and
// UnicodeToByte treat specially.
constexpr HighHalf MakeTurkish() {
    HighHalf t{};
    constexpr char16_t c1[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,       // 88-8F
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,  // 98-9F
    };
    for (int i = 0; i < 32; ++i) t[i] = c1[i];
    // A0-FF: ISO 8859-1 apart from the six Turkish letters.
    for (int b = 0xA0; b <= 0xFF; ++b) t[b - 0x80] = static_cast<char16_t>(b);
    // These replacements must follow the loop, which has just filled their places with the ISO
    // 8859-1 letters. Those letters, such as U+00D0, thereby have no byte in this page.
    t[0xD0 - 0x80] = 0x011E;  // G breve
    t[0xDD - 0x80] = 0x0130;  // I dot above
    t[0xDE - 0x80] = 0x015E;  // S cedilla
    t[0xF0 - 0x80] = 0x011F;  // g breve
    t[0xFD - 0x80] = 0x0131;  // dotless i
    t[0xFE - 0x80] = 0x015F;  // s cedilla
    return t;
}

// No entry is 0, so this page has no undefined bytes.
constexpr HighHalf kArabic = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,  // 88-8F
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,  // 98-9F
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0-A7
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8-AF
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0-B7
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,  // B8-BF
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,  // C0-C7
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,  // C8-CF
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,  // D0-D7
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,  // D8-DF
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,  // E0-E7
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,  // E8-EF
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,  // F0-F7
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,  // F8-FF
};

constexpr HighHalf kTurkish = MakeTurkish();

// Any value other than Arabic gets the Turkish table.
const HighHalf& Table(CodePage cp) { return cp == CodePage::Arabic ? kArabic : kTurkish; }

std::atomic<CodePage> gSystemCodePage{CodePage::Turkish};

// The lead byte tells the length and each following byte carries six bits. U+011F takes two bytes:
// 0xC0 | 4 = 0xC4, then 0x80 | 0x1F = 0x9F. The input is not checked for surrogates or for values
// above U+10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD (and
// advances by one byte) for a malformed, overlong or surrogate sequence.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra;
    char32_t c;
    // The smallest value that needs this length; anything below it is an overlong form.
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07, min = 0x10000;
    } else {
        // A continuation byte standing alone, or a lead byte of 0xF8 and above, ends up here.
        ++i;
        return 0xFFFD;
    }
    // The last byte of the sequence must lie inside the text; this test keeps the loop below from
    // reading past the end.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a valid character right after a broken sequence is
            // still read. The price is that one broken sequence can give several U+FFFD.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // For example 0xC0 0x80 decodes to 0, below the minimum 0x80, and is refused.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace

char32_t ByteToUnicode(unsigned char byte, CodePage cp) {
    if (byte < 0x80) return byte;
    const char16_t u = Table(cp)[byte - 0x80];
    // An undefined byte gets a placeholder of its own instead of a shared replacement, so
    // UnicodeToByte can give the same byte back. In Turkish, 0x81 becomes UndefinedByteBase +
    // 0x81.
    return u != 0 ? char32_t{u} : UndefinedByteBase + byte;
}

// Returns -1 when the page has no byte for the character. Values below 0x80 are answered first, so
// character 0 can't match the table's 0 entries in the search.
int UnicodeToByte(char32_t ch, CodePage cp) {
    if (ch < 0x80) return static_cast<int>(ch);
    const HighHalf& t = Table(cp);
    if (ch >= UndefinedByteBase + 0x80 && ch <= UndefinedByteBase + 0xFF) {
        const std::size_t b = ch - UndefinedByteBase;
        // A placeholder is accepted only where this page really leaves the byte undefined; the one
        // for 0x81 gives -1 in Arabic, where that byte is a letter.
        return t[b - 0x80] == 0 ? static_cast<int>(b) : -1;
    }
    if (ch > 0xFFFF) return -1;
    // A linear search over 128 entries. In Turkish, U+011E is found at index 0x50 and gives byte
    // 0xD0.
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k] == ch) return static_cast<int>(k + 0x80);
    return -1;
}

std::string ToUtf8(std::string_view bytes, CodePage cp) {
    std::string out;
    // Only a first guess: bytes from 0x80 up take two or three bytes in UTF-8, and the string
    // grows when there are many.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) AppendUtf8(out, ByteToUnicode(static_cast<unsigned char>(c), cp));
    return out;
}

std::string FromUtf8(std::string_view utf8, CodePage cp) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = DecodeUtf8(utf8, i);
        const int b = UnicodeToByte(c, cp);
        // One byte comes out for each decoded character, and "?" stands for those the page lacks.
        // U+FFFD is in neither table, so a broken sequence can yield more than one "?".
        out.push_back(b < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(b)));
    }
    return out;
}

// Gives the Arabic page's character for the listed bytes and 0 for all others, whatever the system
// code page is. The list stands apart from the table: 0xDD has U+0641 there but gives 0 here, so a
// change to the table doesn't change which bytes are replaced. The lowest listed byte is 0x81,
// which keeps the index in range.
char32_t ArabicDisplayChar(unsigned char byte) {
    const bool replaced =
        byte == 0x81 || (byte >= 0x8D && byte <= 0x90) || byte == 0x9D || byte == 0x9E || byte == 0xA1 ||
        byte == 0xAA || byte == 0xBA || byte == 0xBF || (byte >= 0xC0 && byte <= 0xD6) ||
        (byte >= 0xD8 && byte <= 0xDC) || byte == 0xDF || byte == 0xE1 || (byte >= 0xE3 && byte <= 0xE6) ||
        byte == 0xEC || byte == 0xED || (byte >= 0xF1 && byte <= 0xF3) || byte == 0xF5 || byte == 0xF6 ||
        byte == 0xF8 || byte == 0xFA || byte == 0xFF;
    return replaced ? kArabic[byte - 0x80] : 0;
}

void SetSystemCodePage(CodePage cp) { gSystemCodePage.store(cp); }

CodePage SystemCodePage() { return gSystemCodePage.load(); }

// The system code page is read once per call, so a change made meanwhile on another thread can't
// split one text between two pages.
std::string ToUnicode(std::string_view bytes) { return ToUtf8(bytes, SystemCodePage()); }

std::string FromUnicode(std::string_view utf8) { return FromUtf8(utf8, SystemCodePage()); }

}  // namespace rt
