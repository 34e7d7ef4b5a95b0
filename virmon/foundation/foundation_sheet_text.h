#pragma once
// The text helpers the foundation result sheets share: texts and numbers of
// the sheet grid in a colour code, the two number forms of their value
// blocks and bar texts, and the governing load slot of a member's end loads.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/results/records.h"

namespace virmon::foundation_sheet {

// The diameter sign of the bar texts (code 248).
inline const std::string Phi = "ø";

// A text or a number (DrawNumberText) on the sheet grid in colour code `colour`.
void Text(std::int32_t colour, std::string_view text, double column, double row, std::int32_t style = 0);
void Number(std::int32_t colour, double value, double column, double row, std::int32_t width, std::int32_t decimals);

// A number with one leading blank when it is not negative.
std::string BlankLed(double v);
// A number inside a bar text: no blanks.
std::string Whole(double v);

// The load slot among `from`..`from + 3` whose |end I| + |end J| loads
// (".THE" FoundationValue3 and 4) are the largest, in single precision; the
// first of equal ones, `from` when every sum is 0.
int GoverningLoadSlot(const model::FoundationRecord& r, int from);

}  // namespace virmon::foundation_sheet
