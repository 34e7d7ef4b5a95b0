/*
 * Checks the helpers that pick or convert texts according to the global Language state: its
 * English flag, spectrum code flag, code page kind and letter table. Tests change these fields
 * between calls, and the next call has to follow the new setting. The fixture therefore restores
 * the defaults before and after each test.
 */
#include "common/helpers/lang_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/codepage.h"

namespace common {
namespace {

class LangTextTest : public ::testing::Test {
protected:
    void SetUp() override { Language = LanguageState{}; }
    void TearDown() override { Language = LanguageState{}; }
};

TEST_F(LangTextTest, LangTextPicksByTheFlag) {
    EXPECT_EQ(LangText("KİRİŞ", "BEAM"), "KİRİŞ");
    Language.EnglishFlag = 1;
    EXPECT_EQ(LangText("KİRİŞ", "BEAM"), "BEAM");
    Language.EnglishFlag = 2;   // any value but 0 is English
    EXPECT_EQ(LangText("KİRİŞ", "BEAM"), "BEAM");
}

// D becomes S and S becomes C, so applying the pairs one after the other would wrongly turn D into
// C. The match is on the whole text and its case: "d" and "D " stay as they are.
TEST_F(LangTextTest, ElementLetterMapsOnceAndExactly) {
    const char* letters[] = {"D", "S", "K", "M", "P", "d", "D ", ""};
    const char* english[] = {"S", "C", "B", "M", "P", "d", "D ", ""};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ElementLetter(letters[i]), letters[i]) << i;
    Language.EnglishFlag = 1;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ElementLetter(letters[i]), english[i]) << i;
}

struct PerfCase {
    double code;
    std::uint8_t english;
    std::int32_t spectrumFlag;
    const char* text;
    std::int32_t colour;
};

// Codes 10 and 13 act as 0 and 3 with "/BR" added, and the colour is then 14 in place of 15 and
// 13. A code without a text, such as 7, gives an empty text and colour 15.
TEST_F(LangTextTest, PerfLevelCodeTable) {
    const PerfCase cases[] = {
        {2, 1, 0, "LS", 14},     {2, 0, 0, "BH", 14},
        {13, 1, 0, "CP/BR", 14}, {13, 0, 0, "IH/GV", 14},
        {0, 1, 0, "", 15},       {0, 0, 0, "", 15},
        {1, 0, 1, "SH", 10},     {1, 0, 0, "MH", 10},   // TBDY2018 / TDY2007
        {1, 1, 1, "IO", 10},     {4, 1, 0, "CC", 12},
        {4, 0, 0, "GB", 12},     {3, 1, 0, "CP", 13},
        {7, 1, 0, "", 15},       {10, 1, 0, "/BR", 14},
    };
    for (const auto& c : cases) {
        Language.EnglishFlag = c.english;
        Language.SpectrumCodeFlag = c.spectrumFlag;
        // Starts at a value that no row expects, so a call that left the colour unset would fail,
        // even for an empty text.
        std::int32_t colour = -1;
        EXPECT_EQ(PerfLevelCode(c.code, colour), c.text) << c.code;
        EXPECT_EQ(colour, c.colour) << c.code;
    }
}

TEST_F(LangTextTest, DamageCodeText) {
    Language.EnglishFlag = 1;
    EXPECT_EQ(DamageCodeText("MH"), "IO");
    EXPECT_EQ(DamageCodeText("BH"), "LS");
    EXPECT_EQ(DamageCodeText("IH"), "CP");
    EXPECT_EQ(DamageCodeText("GB"), "CC");
    // An unknown code comes back unchanged.
    EXPECT_EQ(DamageCodeText("XX"), "XX");
    Language.EnglishFlag = 0;
    EXPECT_EQ(DamageCodeText("MH"), "MH");
    EXPECT_EQ(DamageCodeText("BH"), "BH");
    Language.SpectrumCodeFlag = 1;
    // With the flag set, the non-English text for MH changes too, matching PerfLevelCode for code
    // 1.
    EXPECT_EQ(DamageCodeText("MH"), "SH");
}

TEST_F(LangTextTest, ToLocaleTextKeepsTheCodePageBytes) {
    const std::string text = "A\xC7\xD0z";   // A, code 199, code 208, z
    EXPECT_EQ(ToLocaleText(text), text);
    // The setting must not alter the bytes; only the code page they are later read in changes the
    // letter.
    Language.CodePageKind = 2;
    const std::string out = ToLocaleText(text);
    EXPECT_EQ(out, text);
    // Read in the Arabic code page, 199 is the letter U+0627 and 208 stays 208.
    EXPECT_EQ(rt::ByteToUnicode(static_cast<unsigned char>(out[1]), rt::CodePage::Arabic), U'\u0627');
    EXPECT_EQ(static_cast<unsigned char>(out[2]), 208);
    EXPECT_EQ(ToLocaleText(""), "");
}

TEST_F(LangTextTest, ReplaceCharPairs) {
    EXPECT_EQ(ReplaceCharPairs("Çağ"), "Cag");
    EXPECT_EQ(ReplaceCharPairs("ÇçĞğıİÖöŞşüÜ"), "CcGgiIOoSsuU");
    EXPECT_EQ(ReplaceCharPairs("âx"), "âx");   // not in the table
    EXPECT_EQ(ReplaceCharPairs(""), "");
    // The pairs come from the code table; a changed row is used.
    Language.TurkishLetterPairs[1] = {199, 'K'};
    EXPECT_EQ(ReplaceCharPairs("Ça"), "Ka");
}

}  // namespace
}  // namespace common
