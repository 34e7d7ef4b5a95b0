/*
 * Picks texts, member letters and level codes by the flags in the shared Language state, and
 * replaces Turkish letters through its table. The flags are read at each call, so a change of
 * language shows in the next text but not in strings already made.
 */
#include "common/helpers/lang_text.h"

#include "platform/rt/convert.h"

namespace common {

LanguageState Language;

// Serves as the default initializer of TurkishLetterPairs, so a reset state gets the full table
// back. The array counts from 0 and the table from 1.
rt::Table<LetterPair, 1, 12> LanguageState::DefaultLetterPairs() {
    // Ç C, ç c, Ğ G, ğ g, ı i, İ I, Ö O, ö o, Ş S, ş s, ü u, Ü U (code page 1254).
    static constexpr LetterPair kPairs[12] = {
        {199, 67}, {231, 99}, {208, 71}, {240, 103}, {253, 105}, {221, 73},
        {214, 79}, {246, 111}, {222, 83}, {254, 115}, {252, 117}, {220, 85},
    };
    rt::Table<LetterPair, 1, 12> t;
    for (long i = 1; i <= 12; ++i) t[i] = kPairs[i - 1];
    return t;
}

namespace {
bool English() { return Language.EnglishFlag != 0; }
}  // namespace

bool EnglishMemberLetters() {
    return Language.MemberLetterFlag < 0 ? English() : Language.MemberLetterFlag != 0;
}

std::string LangText(std::string_view turkish, std::string_view english) {
    return std::string(English() ? english : turkish);
}

std::string_view ElementLetterView(std::string_view letter) {
    if (!EnglishMemberLetters()) return letter;
    if (letter == "D") return "S";
    if (letter == "S") return "C";
    if (letter == "K") return "B";
    return letter;
}

std::string ElementLetter(std::string_view letter) { return std::string(ElementLetterView(letter)); }

// The code splits into tens and units: 23 gives tens 2 and unit 3, so English text is "CP/BR". An
// unknown unit adds no text of its own.
std::string PerfLevelCode(double code, std::int32_t& colour) {
    const double tens = rt::Int(code / 10);
    const double unit = code - 10 * tens;
    std::string text;
    if (unit == 1) {
        text = English() ? "IO" : (Language.SpectrumCodeFlag == 1 ? "SH" : "MH");
        colour = 10;
    } else if (unit == 2) {
        text = English() ? "LS" : "BH";
        colour = 14;
    } else if (unit == 3) {
        text = English() ? "CP" : "IH";
        colour = 13;
    } else if (unit == 4) {
        text = English() ? "CC" : "GB";
        colour = 12;
    } else {
        colour = 15;
    }
    // Runs after the unit is handled, so its colour replaces the unit's: 13 becomes 14 for code
    // 23.
    if (tens > 0) {
        colour = 14;
        text += English() ? "/BR" : "/GV";
    }
    return text;
}

std::string DamageCodeText(std::string_view code) {
    if (English()) {
        if (code == "MH") return "IO";
        if (code == "BH") return "LS";
        if (code == "IH") return "CP";
        if (code == "GB") return "CC";
        return std::string(code);
    }
    if (code == "MH" && Language.SpectrumCodeFlag == 1) return "SH";
    return std::string(code);
}

std::string ToLocaleText(std::string_view text) {
    return std::string(text);
}

std::string ReplaceCharPairs(std::string_view text) {
    std::string out(text);
    if (out.empty()) return out;
    for (long row = 1; row <= 12; ++row) {
        const LetterPair& p = Language.TurkishLetterPairs[row];
        // Table and text are both compared as char, so codes above 127 match whether char is
        // signed or not.
        const char from = static_cast<char>(p.Turkish);
        const char to = static_cast<char>(p.Plain);
        for (char& c : out) {
            if (c == from) c = to;
        }
    }
    return out;
}

}  // namespace common
