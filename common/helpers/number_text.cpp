/*
 * Builds report and label text in two steps: the rt conversions write the number, then commas are
 * turned into points, so the result does not hang on the separator they used. The fixed-width
 * fields build on FormatNum, and the storey label builds on the field and StrDot. NumberText is
 * shared state that is only read here: the moment factor, the 5 cm switch and the storey tables
 * must be set before the functions that use them are called.
 */
#include "common/helpers/number_text.h"

#include <cmath>

#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace common {

NumberTextState NumberText;

namespace {

// Every "," made "."; with dropFinalPoint a last "." is removed.
std::string Dotted(std::string s, bool dropFinalPoint) {
    for (char& c : s) {
        if (c == ',') c = '.';
    }
    // This runs after the loop, so a final comma goes too: "2," becomes "2." and then "2".
    if (dropFinalPoint && !s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The first "," made ".".
std::string FirstCommaDotted(std::string s) {
    // Later commas stay, so ValDot hands "1.5,2" to rt::Val for "1,5,2" and the number ends at the
    // second comma.
    const auto p = s.find(',');
    if (p != std::string::npos) s[p] = '.';
    return s;
}

// Values of larger magnitude than this do not go into a field.
bool AboveFieldLimit(double value) {
    // The limit is the float nearest to 1e12, 999999995904, so a double of exactly 1e12 already
    // counts as above it.
    return std::fabs(value) > static_cast<double>(1e12f);
}

// The over-limit field: h blanks, the marker and the rest of the width.
std::string OverLimitField(int width) {
    // Width 8 gives 4 blanks, the marker and 3 blanks. The marker is written even when the width
    // is 0.
    const long h = static_cast<long>(rt::Int(width / 2.0));
    const long rest = width - h - 1;
    return rt::Space(h < 0 ? 0 : h) + "Ê" + rt::Space(rest < 0 ? 0 : rest);
}

// The pattern of a field: "#...#0.00" with d decimals, or width "#".
std::string FieldPattern(int width, int decimals, int d) {
    if (decimals == 0) return rt::String(width < 0 ? 0 : width, '#');
    // The 2 stands for the "0." in the pattern: width 8 with 2 decimals gives "####0.00", again 8
    // characters.
    const long hashes = width - d - 2;
    return rt::String(hashes > 0 ? hashes : 0, '#') + "0." + rt::String(d, '0');
}

// T must reach FormatNum unchanged: a float widened to double would be written to 15 digits and
// show its binary rounding.
template <typename T>
std::string FieldNumOf(T value, int width, int decimals) {
    if (AboveFieldLimit(static_cast<double>(value))) return OverLimitField(width);
    const int d = std::abs(decimals);
    std::string t = FormatNum(value, FieldPattern(width, decimals, d));
    // The sign is added before the length is taken, so it uses up one place of the field and can
    // push a number over the width.
    if (decimals < 0) t = "±" + rt::LTrim(t);
    const long n = rt::Len(t);
    // A number wider than its field keeps its first width characters.
    if (n > width) return rt::Left(t, width);
    if (n < width) return rt::Space(width - n) + t;
    return t;
}

template <typename T>
std::string StrDotOf(T value) {
    std::string s = rt::Str(value);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return FirstCommaDotted(std::move(s));
}

}  // namespace

std::string FormatNum(double value, std::string_view pattern) {
    return Dotted(rt::Format(value, pattern), true);
}
std::string FormatNum(float value, std::string_view pattern) {
    return Dotted(rt::Format(value, pattern), true);
}
std::string FormatNumInteger(std::int64_t value, std::string_view pattern) {
    return Dotted(rt::FormatInteger(value, pattern), true);
}

// The pattern has at least one decimal, so no bare final point can arise and none is dropped.
std::string FormatScaled3(double value) {
    return Dotted(rt::Format(value * NumberText.MomentUnitFactor, "######0.0##"), false);
}
std::string FormatScaled3(float value) {
    return Dotted(rt::Format(value * NumberText.MomentUnitFactor, "######0.0##"), false);
}

std::string FormatDec2(double value) { return Dotted(rt::Format(value, "######0.0#"), false); }
std::string FormatDec2(float value) { return Dotted(rt::Format(value, "######0.0#"), false); }

std::string FieldNum(double value, int width, int decimals) { return FieldNumOf(value, width, decimals); }
std::string FieldNum(float value, int width, int decimals) { return FieldNumOf(value, width, decimals); }
std::string FieldNumInteger(std::int64_t value, int width, int decimals) {
    return FieldNumOf(value, width, decimals);
}

std::string StrDot(double value) { return StrDotOf(value); }
std::string StrDot(float value) { return StrDotOf(value); }
std::string StrDotInteger(std::int64_t value) { return StrDotOf(value); }

double ValDot(std::string_view text) {
    return rt::Val(FirstCommaDotted(std::string(text)));
}

std::string CenterText(std::string_view text, long width) {
    const long n = rt::Len(text);
    if (width < n) return rt::Right(text, width);
    // The added 1 puts the odd blank on the left: 7 characters in width 10 get 2 blanks before and
    // 1 after.
    const long l = static_cast<long>(rt::Int((width - n + 1) / 2.0));
    const long r = width - n - l;
    return rt::Space(l) + std::string(text) + rt::Space(r);
}

std::string Blanks(double n) {
    const std::int32_t k = rt::CLng(n);
    return k < 0 ? std::string() : rt::Space(k);
}

std::string PadRight(std::string_view text, long width) {
    return rt::Left(std::string(text) + rt::Space(width), width);
}

std::string FitText(std::string_view text, long width) {
    std::string t = rt::RTrim(text);
    // Inner blanks are given up only when the text is too long: "AB CD" in width 4 becomes "ABCD",
    // but in width 5 it stays as it is.
    if (rt::Len(t) > width) t = rt::Replace(t, " ", "");
    return PadRight(t, width);
}

std::string StoreyRowLabel(long row, int width) {
    std::string t;
    if (NumberText.StoreyCount == NumberText.SeismicStoreyCount) {
        t = FieldNum(row, width, 0) + " ";
    } else {
        const bool narrow = width < 4;
        // The row indexes a table with entries 0..1111, so it must lie in that range whenever the
        // two storey counts differ.
        t = StrDot(NumberText.SeismicRowStorey[row]) + (narrow ? "/" : "(") + StrDot(row) +
            (narrow ? " " : ")");
    }
    return rt::Right(rt::Space(4) + t, width);
}

float ZeroIfTiny(double value) {
    // The sign is lost here: -2.5 gives 2.5.
    const float m = std::fabs(rt::CSng(value));
    return m < 1e-6f ? 0.0f : m;
}

std::int32_t RoundUp(double value) {
    // Int rounds down, so negating twice rounds up: 2.1 goes through -3 to 3, and -2.7 gives -2.
    return rt::CLng(-rt::Int(-value));
}

std::int32_t RoundSpacing(double value) {
    const std::int32_t a = rt::CLng(value);
    if (NumberText.Etr5cm == 0) return a < value ? a + 1 : a;
    // With the switch on, the multiple of 5 is used only when it lowers the spacing: 12 gives 10,
    // while 13 stays 13 because its nearest multiple is 15.
    const std::int32_t m = 5 * rt::CLng(value / 5);
    return m < a ? m : a;
}

void SwapLong(std::int32_t& a, std::int32_t& b) {
    std::swap(a, b);
}

}  // namespace common
