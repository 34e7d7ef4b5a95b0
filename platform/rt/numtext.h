#pragma once
// Numbers <-> text with the classic BASIC rules, a point as the decimal
// separator always (never the locale's).
//
// Precision follows the static type: float values are taken to 7
// significant decimal digits, double values to 15, integers exactly.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The leading number of a text. Blanks, tabs and line feeds are skipped
// wherever they stand ("3 4" is 34, " - 1 .5" is -1.5); then an optional
// sign, digits with at most one point, an optional exponent (E or D,
// optional sign, digits). "&H" / "&O" start a hexadecimal / octal whole
// number; a value up to &HFFFF is taken as a signed 16-bit value and one up
// to &HFFFFFFFF as a signed 32-bit value ("&HFFFF" is -1, "&H10000" 65536). Reading stops at the first character that does not
// fit; a text without a number gives 0. Never throws: a number beyond the
// 64-bit range gives +/- infinity, one below it 0.
double Val(std::string_view text);

// Fast reader for text files: a plain decimal number at the very start of
// text (optional sign, digits with at most one point, optional exponent E or
// D with optional sign and digits). Nothing is skipped. Returns the number of
// characters used and stores the value; 0 (and value 0) when text does not
// start with a number. Out-of-range values as Val.
std::size_t ScanNumber(std::string_view text, double& value);

// Plain text of a number: a leading blank for values >= 0 (minus sign
// otherwise), no zero before the point (" .5", "-.25"), the shortest form of
// at most 7 (float) or 15 (double) significant digits, exponent form when
// the decimal exponent is below -4 or reaches the precision
// (" 1E+16", " 1.234568E+07", " 1E-05").
std::string Str(double v);
std::string Str(float v);
std::string StrInteger(std::int64_t v);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string Str(T v) {
    return StrInteger(static_cast<std::int64_t>(v));
}

// Number formatted by a digit pattern:
//   0  a digit always shown          #  a digit shown only when significant
//   .  the decimal point (first one) ,  between integer digits: grouping
//   %  shown as "%", multiplies the value by 100
//   \x the character x              "..." the quoted characters
//   any other character             shown as it stands
// The value is taken to its decimal form (7 / 15 significant digits, see
// above) and rounded half away from zero to the number of digit places after
// the point; trailing zeros are kept up to the last 0 after the point and
// dropped for the # places beyond it. The integer part shows at least as many
// digits as there are places from the first 0 before the point; a pattern
// without such a 0 shows no integer digit for a value below 1 (".5"), and
// nothing at all for "#####" and a value rounding to 0. The point is shown
// whenever the pattern has one ("#.##" of 2 is "2."). Grouping puts a point
// between groups of three digits, the decimal separator is a point too:
// Format(1234.5, "###,###,###,###.00") is "1.234.50". A negative value
// that does not round to 0 gets a leading minus sign, before any literal.
// An empty pattern gives the plain text of Str without its leading blank.
std::string Format(double v, std::string_view pattern);
std::string Format(float v, std::string_view pattern);
std::string FormatInteger(std::int64_t v, std::string_view pattern);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string Format(T v, std::string_view pattern) {
    return FormatInteger(static_cast<std::int64_t>(v), pattern);
}

}  // namespace rt
