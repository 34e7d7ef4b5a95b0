/*
 * Checks how report bytes become symbols: ReportGlyph answers for a single code, with 0 for a byte
 * that is no symbol, and ReportText converts a whole line.
 */
#include "platform/gui/report_glyphs.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

// The upright stroke is expected at 0xA1, not at the 0xB3 of code page 437.
TEST(ReportGlyphs, BoxPiecesSitAtTheirDosPositions) {
    const struct {
        unsigned char code;
        char32_t symbol;
    } cases[] = {
        {0xDA, U'┌'}, {0xC2, U'┬'}, {0xBF, U'┐'}, {0xC3, U'├'}, {0xC5, U'┼'}, {0xB4, U'┤'},
        {0xC0, U'└'}, {0xC1, U'┴'}, {0xD9, U'┘'}, {0xC4, U'─'}, {0xA1, U'│'},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportGlyph(c.code), c.symbol) << int(c.code);
}

TEST(ReportGlyphs, FormulaSignsAndMarks) {
    const struct {
        unsigned char code;
        char32_t symbol;
    } cases[] = {
        {0xE4, U'Σ'}, {0xFB, U'√'}, {0xC8, U'≥'}, {0xCB, U'≤'}, {0xE2, U'φ'}, {0xF2, U'✓'}, {0xF1, U'✗'},
        {0xE0, U'α'}, {0xE3, U'π'}, {0xE9, U'θ'}, {0xEB, U'δ'}, {0xEF, U'ρ'}, {0xF4, U'Δ'}, {0xDF, U'β'},
        {0xE5, U'σ'}, {0xD4, U'τ'}, {0xED, U'⌀'},
    };
    // The code is cast to int so that a failure prints a number, not a raw character.
    for (const auto& c : cases) EXPECT_EQ(ReportGlyph(c.code), c.symbol) << int(c.code);
}

TEST(ReportGlyphs, LettersAndDigitsShowThemselves) {
    for (int c : {int{'A'}, int{'z'}, int{'0'}, int{' '}, int{'='}, 0xDD, 0xFE, 0xF8, 0xD7})
        EXPECT_EQ(ReportGlyph(static_cast<unsigned char>(c)), 0u) << c;
}

TEST(ReportGlyphs, ReportTextKeepsOneCharacterPerByte) {
    // A hex escape swallows any hex digits after it; the N ends \xE4 here.
    const std::string line = "\xA1 Kat \xA1 \xE4N=12.5 \xF2";
    const QString shown = ReportText(line);
    const QString want = QString::fromUtf16(u"│ Kat │ ΣN=12.5 ✓");
    EXPECT_EQ(shown, want);
    // All 17 bytes become 17 UTF-16 units, so columns padded by byte count stay aligned.
    EXPECT_EQ(shown.size(), static_cast<qsizetype>(line.size()));
    const QString turkish = QString::fromUtf16(u"İı");
    EXPECT_EQ(ReportText("\xDD\xFD"), turkish);
}

}  // namespace
}  // namespace gui
