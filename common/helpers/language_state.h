#pragma once
// The language of every text and the values the text helpers read.
//
// EnglishFlag is set once by the main window's load from the setting
// "ZOVlanguage" (section "Settings"); CodePageKind by the settings reader at
// start; SpectrumCodeFlag by the start-up and the model completion (a copy of
// the model's value); TurkishLetterPairs by the options reader from the code
// table file. All of them stay fixed for the rest of the run.
// Tests reset the state with `Language = LanguageState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace common {

// A Turkish letter of code page 1254 and the plain letter that replaces it.
struct LetterPair {
    int Turkish = 0;
    int Plain = 0;
};

struct LanguageState {
    // 0 = Turkish, any other value = English.
    std::uint8_t EnglishFlag = 0;
    // The language of the member letters ("D" slab, "S" column, "K" beam):
    // the printing program's selection dialog keeps the program's language
    // of the start-up here when it changes EnglishFlag to the report
    // language. Below 0 (from start-up on) the letters follow EnglishFlag.
    std::int16_t MemberLetterFlag = -1;
    // 2 when the system code page is 1256 (Arabic), otherwise 1.
    std::int32_t CodePageKind = 1;
    // 1 when the seismic code is TBDY2018, IBC2015 or ASCE7, otherwise 0.
    std::int32_t SpectrumCodeFlag = 0;
    // Rows 1..12; start with the pairs the code table normally holds.
    rt::Table<LetterPair, 1, 12> TurkishLetterPairs = DefaultLetterPairs();

    static rt::Table<LetterPair, 1, 12> DefaultLetterPairs();
};

extern LanguageState Language;

}  // namespace common
