#pragma once
// Numbers as text with a point as the decimal separator always, the
// fixed-width report field, blank filling and centring, the storey-row label
// of seismic tables, and a few small numeric helpers.
//
// Number overloads follow the value's type: float values are taken to 7
// significant digits, double values to 15, whole numbers exactly.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/helpers/number_text_state.h"

namespace common {

// The value formatted by the digit pattern ("0", "#", ".", grouping ",",
// literal characters), every "," made "." and a final "." dropped:
// FormatNum(2, "#.##") is "2", FormatNum(2.346, "##0.00") is "2.35".
std::string FormatNum(double value, std::string_view pattern);
std::string FormatNum(float value, std::string_view pattern);
std::string FormatNumInteger(std::int64_t value, std::string_view pattern);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FormatNum(T value, std::string_view pattern) {
    return FormatNumInteger(static_cast<std::int64_t>(value), pattern);
}

// value x NumberText.MomentUnitFactor by "######0.0##", "," made ".".
std::string FormatScaled3(double value);
std::string FormatScaled3(float value);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FormatScaled3(T value) {
    return FormatScaled3(static_cast<double>(value));
}

// value by "######0.0#", "," made ".".
std::string FormatDec2(double value);
std::string FormatDec2(float value);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FormatDec2(T value) {
    return FormatDec2(static_cast<double>(value));
}

// Fixed-width report field: the value with |decimals| decimals right-aligned
// in width characters; negative decimals put "±" in front of the number. A
// value whose magnitude is above 1e12 gives the over-limit field: blanks with
// "Ê" at position width / 2 + 1; a text longer than the width is cut to its
// first width characters.
std::string FieldNum(double value, int width, int decimals);
std::string FieldNum(float value, int width, int decimals);
std::string FieldNumInteger(std::int64_t value, int width, int decimals);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FieldNum(T value, int width, int decimals) {
    return FieldNumInteger(static_cast<std::int64_t>(value), width, decimals);
}

// The shortest plain text of the number without the leading blank of
// non-negative values (".5", "-.25", "1E+16").
std::string StrDot(double value);
std::string StrDot(float value);
std::string StrDotInteger(std::int64_t value);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string StrDot(T value) {
    return StrDotInteger(static_cast<std::int64_t>(value));
}

// The leading number of the text, the first "," taken as the point:
// "12,5" is 12.5, "1,5,2" is 1.5, "3 4" is 34, no number gives 0.
double ValDot(std::string_view text);

// The text centred in width blanks (the odd blank on the left); a text
// longer than width gives its last width characters.
std::string CenterText(std::string_view text, long width);

// n blanks (n rounded); a negative n gives an empty text.
std::string Blanks(double n);

// The text followed by blanks, cut to its first width characters.
std::string PadRight(std::string_view text, long width);

// The text without trailing blanks; when still longer than `width`, without
// any blank; then padded with blanks and cut to exactly `width` characters.
std::string FitText(std::string_view text, long width);

// Label of a seismic table row, at most width characters: the row number
// when the analysis has one row per storey, else "storey(row)" ("5(7)"), or
// "storey/row " for widths below 4.
std::string StoreyRowLabel(long row, int width);

// The magnitude of value as a float; 0 when it is below 1e-6.
float ZeroIfTiny(double value);

// The smallest whole number not below value (error 6 past the 32-bit range).
std::int32_t RoundUp(double value);

// Bar spacing in whole cm: the value rounded up; with NumberText.Etr5cm set,
// the nearest multiple of 5 when that is below the rounded value.
std::int32_t RoundSpacing(double value);

// Exchange two values.
template <typename T>
void SwapVar(T& a, T& b) {
    using std::swap;
    swap(a, b);
}
void SwapLong(std::int32_t& a, std::int32_t& b);

// on: flags := flags OR mask; off: the mask's bits are cleared.
template <std::integral T>
void SetFlagBit(long long mask, T& flags, bool on) {
    const long long f = static_cast<long long>(flags);
    flags = static_cast<T>(on ? (f | mask) : (f - (mask & f)));
}

}  // namespace common
