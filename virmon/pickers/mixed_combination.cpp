/*
 * Turns one combination of the factor table into terms for calculation or into a line of text.
 * Both functions go through the case kinds 1 to 6 in order, but CopyMixedCombination skips
 * negative factors while MixedCombinationLine prints them.
 */
#include "virmon/pickers/mixed_combination.h"

#include "common/helpers/number_text.h"

namespace virmon {

MixedTerms MixedCombinationTerms;

namespace {

// Index 0 is a filler, so a case kind indexes the array directly.
constexpr const char* CaseLetters[7] = {"", " G", " Q", " S", " E", " W", " T"};

}  // namespace

void ClearMixedTerms(MixedTerms& terms) {
    for (int n = 0; n <= 4; ++n)
        for (int r = 0; r <= 2; ++r) terms[n][r] = 0;
}

int32_t CopyMixedCombination(const MixedCombinationTable& table, int32_t combination, MixedTerms& terms) {
    ClearMixedTerms(terms);
    // Set before the range check, so a number outside 1 to 30 leaves the flag at 1 with no terms.
    terms[0][0] = 1;
    if (combination < 1 || combination > 30) return 0;
    int n = 0;
    int32_t left = 0;
    for (int j = 1; j <= 6; ++j) {
        const float factor = table.Factors[j][combination];
        if (factor <= 0) continue;
        // All four slots are taken; further positive factors are only counted.
        if (n == 4) {
            ++left;
            continue;
        }
        ++n;
        terms[n][1] = static_cast<float>(j);
        terms[n][2] = factor;
    }
    return left;
}

std::string MixedCombinationLine(const MixedCombinationTable& table, int32_t combination) {
    std::string line;
    if (combination < 1 || combination > 30) return line;
    bool first = true;
    for (int j = 1; j <= 6; ++j) {
        const float factor = table.Factors[j][combination];
        if (factor == 0) continue;
        if (!first) line += " +";
        first = false;
        if (factor != 1) line += common::FormatNum(factor, "#.##");
        line += CaseLetters[j];
    }
    return line;
}

}  // namespace virmon
