/*
 * Turns numbers into text and text into numbers. On the way out a real is cut to 7 or 15
 * significant digits by Significant, while an integer with a pattern keeps all its digits through
 * FromUnsigned; DecimalText or ApplyPattern then lays the resulting Decimal out. On the way in,
 * Val tries ScanNumber on the text as it stands and falls back to a copy without blanks. The one
 * state kept between calls is the per-thread cache of parsed patterns.
 */
#include "platform/rt/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace rt {

namespace {

// Significant digits kept for a float and for a double. 0.1f widened to double is about
// 0.100000001490116; cut to 7 digits it is .1 again.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// A non-negative decimal: value = 0.<digits> x 10^point. digits holds no
// leading or trailing zeros; an empty digits is zero.
struct Decimal {
    std::string digits;
    int point = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts digits to their first keep and adds one unit in the last place kept;
// a carry out of the front (all nines) leaves "1" one place further left.
void RoundUpPrefix(Decimal& d, std::size_t keep) {
    // keep may be 0: the loop is then skipped and the insert below supplies the only digit. So 0.7
    // (digits 7, point 0) rounded to no places becomes digits 1, point 1, which is 1.
    d.digits.resize(keep);
    std::size_t i = keep;
    while (i > 0) {
        --i;
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    // Reached when every kept digit was 9, or none was kept: 99 is 00 by now and becomes 100. The
    // zeros stay until the caller strips them.
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
}

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// The n-digit decimal form of a positive finite value, rounded to nearest,
// an exact half going away from zero.
Decimal Significant(double a, int n) {
    constexpr int kGuard = 20;
    char buf[64];
    // The precision counts the digits after the point, so this gives n + 20 significant ones: n to
    // keep and 20 to judge the rounding by. For n = 15 the text takes at most 41 characters.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n + kGuard - 1);
    // Layout: d.dddd...e[+-]xx
    Decimal d;
    d.digits.reserve(static_cast<std::size_t>(n + kGuard));
    d.digits.push_back(buf[0]);
    const char* p = buf + 2;
    while (*p != 'e') d.digits.push_back(*p++);
    int exp10 = 0;
    std::from_chars(p + 2, res.ptr, exp10);  // past "e" and its sign
    if (p[1] == '-') exp10 = -exp10;
    // The text has one digit before its point and Decimal has none, hence the one more: 123 is
    // printed as 1.23...e+02 and gets point 3.
    d.point = exp10 + 1;

    const std::size_t keep = static_cast<std::size_t>(n);
    const char first = d.digits[keep];
    bool up = first > '5';
    // A 5 with a nonzero guard digit after it lies above the half. With zeros only, the guard text
    // may itself have been rounded up from 4999..., so the exact digit decides: 4 means down, 5
    // means a tie or more, thus up.
    if (first == '5') {
        up = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
        if (!up) {
            // The guard digits cannot tell a tie from a value just below or
            // above it: look at the exact expansion (at most 767 digits).
            char exact[1200];
            std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 1100);
            up = exact[keep + 1] >= '5';  // digit keep, past "d."
        }
    }
    if (up)
        RoundUpPrefix(d, keep);
    else
        d.digits.resize(keep);
    StripTrailingZeros(d);
    return d;
}

Decimal FromUnsigned(std::uint64_t v) {
    Decimal d;
    if (v == 0) return d;
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    d.digits.assign(buf, res.ptr);
    d.point = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

std::uint64_t Magnitude(std::int64_t v) {
    // Negated as unsigned, where wrap-around is defined: the lowest int64 has no positive
    // counterpart in its own type, but gives 2^63 here.
    return v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

void AppendExponent(std::string& out, int e) {
    out.push_back('E');
    out.push_back(e < 0 ? '-' : '+');
    const int m = e < 0 ? -e : e;
    if (m < 10) out.push_back('0');
    out += std::to_string(m);
}

// Plain or exponent text of a decimal with the given precision (no sign).
std::string DecimalText(const Decimal& d, int precision) {
    if (d.digits.empty()) return "0";
    const int k = static_cast<int>(d.digits.size());
    const int e = d.point - 1;
    std::string out;
    // Exponents from -4 to precision - 1 are written plainly. With precision 15, 1E14 gives
    // 100000000000000 and 1E15 gives 1E+15; 0.0001 gives .0001 and 0.00001 gives 1E-05.
    if (e < -4 || e >= precision) {
        out.push_back(d.digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(d.digits, 1, std::string::npos);
        }
        AppendExponent(out, e);
    } else if (d.point <= 0) {
        out.push_back('.');
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= k) {
        out = d.digits;
        out.append(static_cast<std::size_t>(d.point - k), '0');
    } else {
        out.assign(d.digits, 0, static_cast<std::size_t>(d.point));
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(d.point), std::string::npos);
    }
    return out;
}

std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-1.#INF" : "1.#INF";
}

std::string StrOf(double v, int precision) {
    if (!std::isfinite(v)) return (v > 0 ? " " : "") + NonFiniteText(v);
    const bool neg = v < 0;
    const Decimal d = v == 0 ? Decimal{} : Significant(std::fabs(v), precision);
    return (neg && !d.digits.empty() ? "-" : " ") + DecimalText(d, precision);
}

// ---------------------------------------------------------------- Format

struct Pattern {
    enum Kind { Zero, Hash, Point, Literal };
    struct Item {
        Kind kind;
        std::string text;  // Literal only
    };
    std::vector<Item> items;
    int intPlaces = 0;     // digit places before the point
    int intMinDigits = 0;  // places from the first 0 before the point
    int fracPlaces = 0;    // digit places after the point
    int fracMinDigits = 0; // places up to the last 0 after the point
    bool grouping = false;
    int percent = 0;       // number of % signs
};

Pattern ParsePattern(std::string_view p) {
    Pattern pat;
    bool afterPoint = false;
    int firstZero = -1;
    auto literal = [&](std::string_view s) {
        if (!pat.items.empty() && pat.items.back().kind == Pattern::Literal)
            pat.items.back().text.append(s);
        else
            pat.items.push_back({Pattern::Literal, std::string(s)});
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        switch (c) {
        case '0':
        case '#':
            pat.items.push_back({c == '0' ? Pattern::Zero : Pattern::Hash, {}});
            if (afterPoint) {
                ++pat.fracPlaces;
                // The last 0 decides: .#0# keeps two fraction digits even when they are zeros, and
                // drops the third when it is zero.
                if (c == '0') pat.fracMinDigits = pat.fracPlaces;
            } else {
                if (c == '0' && firstZero < 0) firstZero = pat.intPlaces;
                ++pat.intPlaces;
            }
            break;
        case '.':
            if (afterPoint) {
                literal(".");
            } else {
                afterPoint = true;
                pat.items.push_back({Pattern::Point, {}});
            }
            break;
        case ',':
            // A comma asks for grouping only between the first integer place and the point, and
            // then leaves no item behind; anywhere else it is printed.
            if (!afterPoint && pat.intPlaces > 0)
                pat.grouping = true;
            else
                literal(",");
            break;
        case '%':
            ++pat.percent;
            literal("%");
            break;
        case '\\':
            if (i + 1 < p.size()) literal(p.substr(++i, 1));
            break;
        case '"': {
            const std::size_t close = p.find('"', i + 1);
            // Without a closing quote the rest of the pattern is literal. With one, i is left on
            // it and the loop's own increment steps over it.
            const std::size_t end = close == std::string_view::npos ? p.size() : close;
            literal(p.substr(i + 1, end - i - 1));
            i = end;
            break;
        }
        default:
            literal(p.substr(i, 1));
            break;
        }
    }
    // Every integer place from the first 0 on is obligatory, even a #: in #0## the first 0 has
    // index 1 of 4 places, so at least 3 digits show.
    if (firstZero >= 0) pat.intMinDigits = pat.intPlaces - firstZero;
    return pat;
}

// Reports format thousands of numbers with a handful of patterns: the
// patterns parsed last are kept, so each is parsed once.
const Pattern& CachedPattern(std::string_view text) {
    struct Entry {
        std::string text;
        Pattern pattern;
    };
    constexpr std::size_t Slots = 16;
    // One cache per thread, so no lock is needed. Slots are refilled in turn, which means a
    // returned reference holds only until later new patterns reach its slot; ApplyPattern looks
    // its pattern up on each call and does not keep it.
    thread_local std::array<Entry, Slots> cache;
    thread_local std::size_t used = 0, next = 0;
    for (std::size_t k = 0; k < used; ++k)
        if (cache[k].text == text) return cache[k].pattern;
    Entry& e = cache[next];
    e.text.assign(text);
    e.pattern = ParsePattern(text);
    next = (next + 1) % Slots;
    used = std::min(used + 1, Slots);
    return e.pattern;
}

std::string ApplyPattern(Decimal d, bool negative, std::string_view patternText) {
    const Pattern& pat = CachedPattern(patternText);
    // Each % moves the point two places: 0.125 has digits 125 and point 0, gets point 2, and
    // prints as 12.5% with the pattern 0.0%.
    if (!d.digits.empty()) d.point += 2 * pat.percent;

    // Round half away from zero to the pattern's decimal places.
    const long keepL = static_cast<long>(d.point) + pat.fracPlaces;
    if (!d.digits.empty()) {
        // keepL is how many leading digits fall within the pattern's places. Below 0 the value is
        // less than a tenth of the last place and vanishes. At 0 the first digit lies just past
        // that place and can still round up: with 0.00, 0.005 (digits 5, point -2) becomes 0.01
        // and 0.004 becomes zero.
        if (keepL < 0) {
            d = Decimal{};
        } else if (keepL < static_cast<long>(d.digits.size())) {
            const std::size_t keep = static_cast<std::size_t>(keepL);
            if (d.digits[keep] >= '5')
                RoundUpPrefix(d, keep);
            else
                d.digits.resize(keep);
            StripTrailingZeros(d);
        }
    }
    const bool zero = d.digits.empty();

    // Integer digits (no leading zeros) and exactly fracPlaces fraction digits.
    std::string intDigits;
    std::string frac;
    if (!zero) {
        const int k = static_cast<int>(d.digits.size());
        if (d.point > 0) {
            intDigits = d.digits.substr(0, static_cast<std::size_t>(std::min(d.point, k)));
            if (d.point > k) intDigits.append(static_cast<std::size_t>(d.point - k), '0');
        }
        if (d.point < 0) frac.append(static_cast<std::size_t>(-d.point), '0');
        if (d.point < k) frac.append(d.digits, static_cast<std::size_t>(std::max(d.point, 0)), std::string::npos);
    }
    // The rounding above left at most fracPlaces digits, so this only pads. The zeros past the
    // obligatory places are then cut: with 0.0##, 1.5 has the fraction 500, then 5.
    frac.resize(static_cast<std::size_t>(pat.fracPlaces), '0');
    while (static_cast<int>(frac.size()) > pat.fracMinDigits && frac.back() == '0') frac.pop_back();
    if (static_cast<int>(intDigits.size()) < pat.intMinDigits)
        intDigits.insert(0, static_cast<std::size_t>(pat.intMinDigits) - intDigits.size(), '0');

    std::string out;
    // Tested after the rounding, so a negative value that rounds to zero loses its sign: -0.001
    // with 0.00 gives 0.00.
    if (negative && !zero) out.push_back('-');
    const int P = pat.intPlaces;
    const int L = static_cast<int>(intDigits.size());
    int next = 0;  // next integer digit to show
    auto emitDigitsUpTo = [&](int end) {
        for (; next < end; ++next) {
            out.push_back(intDigits[static_cast<std::size_t>(next)]);
            if (pat.grouping && next < L - 1 && (L - 1 - next) % 3 == 0) out.push_back('.');
        }
    };
    int intPlace = 0;
    int fracPlace = 0;
    bool afterPoint = false;
    for (const Pattern::Item& it : pat.items) {
        switch (it.kind) {
        case Pattern::Zero:
        case Pattern::Hash:
            if (afterPoint) {
                if (fracPlace < static_cast<int>(frac.size())) out.push_back(frac[static_cast<std::size_t>(fracPlace)]);
                ++fracPlace;
            } else {
                // With ### (P = 3) and 12345 (L = 5) the ends are 3, 4 and 5, so the first place
                // shows 123. With 12 they are 0, 1 and 2, so the first place shows nothing.
                ++intPlace;
                // Place j (1-based) shows the digits up to index L - (P - j); the first
                // place also takes every digit the pattern has no place for.
                emitDigitsUpTo(std::max(0, L - (P - intPlace)));
            }
            break;
        case Pattern::Point:
            emitDigitsUpTo(L);  // a pattern without integer places still shows the integer part
            afterPoint = true;
            out.push_back('.');
            break;
        case Pattern::Literal:
            out += it.text;
            break;
        }
    }
    return out;
}

Decimal DecimalOf(double a, int precision) { return a == 0 ? Decimal{} : Significant(a, precision); }

std::string FormatReal(double v, std::string_view pattern, int precision) {
    // The pattern is not applied to infinities and NaN, and unlike Str no blank goes before them.
    if (!std::isfinite(v)) return NonFiniteText(v);
    if (pattern.empty()) {
        std::string s = StrOf(v, precision);
        return s[0] == ' ' ? s.substr(1) : s;
    }
    // The cut to 15 or 7 digits comes before the pattern's own rounding. The double 1.005 is
    // stored slightly below that value, but arrives as digits 1005, so 0.00 gives 1.01.
    return ApplyPattern(DecimalOf(std::fabs(v), precision), v < 0, pattern);
}

// ---------------------------------------------------------------- reading

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

double OutOfRange(std::string_view num, bool negative) {
    // Decide overflow or underflow from the decimal magnitude of the text.
    std::size_t i = 0;
    if (i < num.size() && (num[i] == '+' || num[i] == '-')) ++i;
    long intDigits = 0;
    long leadZeros = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; i < num.size(); ++i) {
        const char c = num[i];
        if (c == '.') {
            afterPoint = true;
        } else if (IsDigit(c)) {
            if (!afterPoint) {
                if (c != '0' || seenNonZero) ++intDigits;
                if (c != '0') seenNonZero = true;
            } else if (!seenNonZero) {
                if (c == '0')
                    ++leadZeros;
                else
                    seenNonZero = true;
            }
        } else {
            break;
        }
    }
    long exp10 = 0;
    if (i < num.size()) {  // exponent letter
        ++i;
        bool eneg = false;
        if (i < num.size() && (num[i] == '+' || num[i] == '-')) eneg = num[i++] == '-';
        // Further digits are passed over once the exponent has reached 100000000, which keeps it
        // below 10^9 and so within a 32-bit long.
        for (; i < num.size() && IsDigit(num[i]); ++i)
            if (exp10 < 100000000) exp10 = exp10 * 10 + (num[i] - '0');
        if (eneg) exp10 = -exp10;
    }
    // The power of ten as in Decimal's point: 1E400 gives 1 + 400, hence infinity, and .001E-400
    // gives -2 - 400, hence zero. The sign alone is enough, since ScanNumber calls this only for
    // values from_chars found out of range, which are far from 1.
    const long mag = (intDigits > 0 ? intDigits : -leadZeros) + exp10;
    const double r = mag > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -r : r;
}

}  // namespace

// Returns how many characters the number at the start takes, or 0 (with value 0) when it has no
// digit. Blanks are not skipped, and what follows the number is left to the caller.
std::size_t ScanNumber(std::string_view text, double& value) {
    value = 0.0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    bool dExponent = false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        // An exponent letter counts only with a digit behind it: 1E+ gives 1 with one character
        // used, 1D3 gives 1000 with three.
        if (j < n && IsDigit(text[j])) {
            dExponent = text[i] == 'D' || text[i] == 'd';
            while (j < n && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    const std::string_view num = text.substr(0, i);
    // from_chars takes neither a plus sign nor a D exponent.
    std::string_view conv = num.front() == '+' ? num.substr(1) : num;
    std::string copy;
    if (dExponent) {
        copy.assign(conv);
        for (char& c : copy)
            if (c == 'D' || c == 'd') c = 'e';
        conv = copy;
    }
    double v = 0.0;
    const auto res = std::from_chars(conv.data(), conv.data() + conv.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range)
        v = OutOfRange(num, negative);
    else if (res.ec != std::errc())
        v = 0.0;
    value = v;
    return i;
}

double Val(std::string_view text) {
    // Fast path: a number at the start, not followed by a blank that could
    // join it to more digits.
    double v = 0.0;
    if (!text.empty() && text.front() != '&' && !IsValBlank(text.front())) {
        const std::size_t used = ScanNumber(text, v);
        if (used == text.size()) return v;
        const char next = text[used];
        // A blank or an exponent letter right after the number may still lead to more of it once
        // the blanks are gone: 1 2 reads as 12 and 1E 5 as 100000. Likewise a lone sign or point
        // may find its digits later, as in - 5.
        if (used > 0 && !IsValBlank(next) && next != 'E' && next != 'e' && next != 'D' && next != 'd') return v;
        if (used == 0 && next != '+' && next != '-' && next != '.') return 0.0;
    }
    // General path: blanks, tabs and line feeds do not count anywhere.
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text)
        if (!IsValBlank(c)) clean.push_back(c);
    if (clean.size() >= 2 && clean[0] == '&') {
        const char kind = clean[1];
        int base = 0;
        if (kind == 'H' || kind == 'h') base = 16;
        if (kind == 'O' || kind == 'o') base = 8;
        if (base == 0) return 0.0;
        std::uint64_t u = 0;
        std::size_t i = 2;
        for (; i < clean.size(); ++i) {
            const char c = clean[i];
            int dv;
            if (IsDigit(c))
                dv = c - '0';
            else if (c >= 'A' && c <= 'F')
                dv = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                dv = c - 'a' + 10;
            else
                break;
            if (dv >= base) break;
            // Stops before a multiplication by 16 could overflow 64 bits; the digits from there on
            // are ignored.
            if (u > (std::numeric_limits<std::uint64_t>::max() >> 4)) break;
            u = u * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(dv);
        }
        // The narrowest width that holds the value decides the sign: &HFFFF gives -1, &H10000
        // gives 65536, &HFFFFFFFF gives -1 again, and larger values stay positive.
        if (u <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(u)));
        if (u <= 0xFFFFFFFFu) return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(u)));
        return static_cast<double>(u);
    }
    ScanNumber(clean, v);
    return v;
}

std::string Str(double v) { return StrOf(v, kDoubleDigits); }

std::string Str(float v) { return StrOf(static_cast<double>(v), kSingleDigits); }

std::string StrInteger(std::int64_t v) {
    std::string out(1, v < 0 ? '-' : ' ');
    out += std::to_string(Magnitude(v));
    return out;
}

std::string Format(double v, std::string_view pattern) { return FormatReal(v, pattern, kDoubleDigits); }

std::string Format(float v, std::string_view pattern) {
    return FormatReal(static_cast<double>(v), pattern, kSingleDigits);
}

// No double is involved, so integers of more than 15 digits stay exact: 9007199254740993 with the
// pattern 0 prints unchanged.
std::string FormatInteger(std::int64_t v, std::string_view pattern) {
    if (pattern.empty()) {
        std::string s = StrInteger(v);
        return s[0] == ' ' ? s.substr(1) : s;
    }
    return ApplyPattern(FromUnsigned(Magnitude(v)), v < 0, pattern);
}

}  // namespace rt
