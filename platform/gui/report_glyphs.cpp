#include "platform/gui/report_glyphs.h"

#include "platform/rt/codepage.h"

namespace gui {

namespace {

struct GlyphEntry {
    unsigned char code;
    char32_t symbol;
};

// Box pieces sit at their DOS code-page positions; the rest are the signs
// the report and formula texts use.
constexpr GlyphEntry kReportGlyphs[] = {
    {0x60, U'\u2032'},  // `  prime
    {0xA1, U'\u2502'},  // ¡  vertical rule
    {0xB4, U'\u2524'},  // ´  right junction
    {0xBF, U'\u2510'},  // ¿  top-right corner
    {0xC0, U'\u2514'},  // À  bottom-left corner
    {0xC1, U'\u2534'},  // Á  bottom junction
    {0xC2, U'\u252C'},  // Â  top junction
    {0xC3, U'\u251C'},  // Ã  left junction
    {0xC4, U'\u2500'},  // Ä  horizontal rule
    {0xC5, U'\u253C'},  // Å  crossing
    {0xC8, U'\u2265'},  // È  greater or equal
    {0xCB, U'\u2264'},  // Ë  less or equal
    {0xCC, U'\u03A6'},  // Ì  capital phi
    {0xCD, U'\u03B3'},  // Í  gamma
    {0xD4, U'\u03C4'},  // Ô  tau
    {0xD9, U'\u2518'},  // Ù  bottom-right corner
    {0xDA, U'\u250C'},  // Ú  top-left corner
    {0xDF, U'\u03B2'},  // ß  beta
    {0xE0, U'\u03B1'},  // à  alpha
    {0xE2, U'\u03C6'},  // â  phi
    {0xE3, U'\u03C0'},  // ã  pi
    {0xE4, U'\u03A3'},  // ä  sum
    {0xE5, U'\u03C3'},  // å  sigma
    {0xE8, U'\u03BB'},  // è  lambda
    {0xE9, U'\u03B8'},  // é  theta
    {0xEA, U'\u03B5'},  // ê  epsilon
    {0xEB, U'\u03B4'},  // ë  delta
    {0xED, U'\u2300'},  // í  diameter
    {0xEF, U'\u03C1'},  // ï  rho
    {0xF1, U'\u2717'},  // ñ  fail mark
    {0xF2, U'\u2713'},  // ò  pass mark
    {0xF4, U'\u0394'},  // ô  capital delta
    {0xFB, U'\u221A'},  // û  square root
};

struct GlyphTable {
    char32_t map[256] = {};
    constexpr GlyphTable() {
        for (const auto& e : kReportGlyphs) map[e.code] = e.symbol;
    }
};

constexpr GlyphTable kTable;

}  // namespace

char32_t ReportGlyph(unsigned char byte) { return kTable.map[byte]; }

QString ReportText(std::string_view bytes) {
    const rt::CodePage cp = rt::SystemCodePage();
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t u = kTable.map[b];
        if (u == 0) u = rt::ByteToUnicode(b, cp);
        if (u > 0xFFFF) {
            const char32_t uu[1] = {u};
            out += QString::fromUcs4(uu, 1);
        } else {
            out += QChar(static_cast<char16_t>(u));
        }
    }
    return out;
}

}  // namespace gui
