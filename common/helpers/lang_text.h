#pragma once
// Texts in the language of the run: every text the viewer shows exists as a
// Turkish and an English text, and these helpers pick one. Also the member
// letters and performance codes in the current language, and the two
// conversions for text written to files (Arabic code page, plain letters).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/helpers/language_state.h"

namespace common {

// The English text when Language.EnglishFlag is not 0, else the Turkish one.
std::string LangText(std::string_view turkish, std::string_view english);

// Member letter in the current language. Turkish: unchanged. English: "D"
// gives "S", "S" gives "C", "K" gives "B"; any other text is unchanged. The
// comparison is exact (case and whole text) and the mapping is one step.
std::string ElementLetter(std::string_view letter);
// The same without making a string: `letter` itself or a letter literal.
std::string_view ElementLetterView(std::string_view letter);

// Whether member letters are the English ones (LanguageState::MemberLetterFlag).
bool EnglishMemberLetters();

// Performance level text of a member code (units digit 1..4; a tens digit
// above 0 adds "/BR" or "/GV") and its colour index of the 16-colour
// palette (10, 14, 13, 12; 15 for other units; 14 when the tens digit is set).
std::string PerfLevelCode(double code, std::int32_t& colour);

// Damage level code in the current language ("MH" -> "IO" ... in English;
// "MH" -> "SH" in Turkish under the newer seismic codes).
std::string DamageCodeText(std::string_view code);

// Text prepared for a file on a machine whose code page is Arabic. Run-time
// text is kept in the system code page, one byte a character, so under code
// page 1256 the bytes already are the Arabic letters the file needs and the
// text is returned as it is; likewise under any other code page.
std::string ToLocaleText(std::string_view text);

// Turkish letters replaced by plain Latin letters through
// Language.TurkishLetterPairs (rows 1..12 in order); the length is kept.
std::string ReplaceCharPairs(std::string_view text);

}  // namespace common
