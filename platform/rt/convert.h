#pragma once
// Checked number conversions and the arithmetic operators that can fail.
//
// Whole-number conversions round to the nearest, a half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), and raise error 6 (overflow)
// when the rounded value does not fit the target type. NaN and infinities
// never fit.

#include <cmath>
#include <cstdint>
#include <concepts>

namespace rt {

// The conversions' rounding and range checks, for values that are not
// already whole numbers in the target's range.
namespace converting {
double RoundEvenFraction(double v);
std::uint8_t RoundedByte(double v);
std::int16_t RoundedInt(double v);
std::int32_t RoundedLng(double v);
}  // namespace converting

// Most values converted are whole numbers in range (counts, diameters and
// codes taken from records and tables): those are their own rounding and
// are answered here, inline; the rest go to the rounding above.

// Nearest whole number, ties to even; no range check.
inline double RoundEven(double v) {
    if (std::abs(v) < 4.5e15 && static_cast<double>(static_cast<long long>(v)) == v) return v;
    return converting::RoundEvenFraction(v);
}

// Byte 0..255, 16-bit and 32-bit signed whole numbers; error 6 when out of range.
inline std::uint8_t CByte(double v) {
    if (v >= 0.0 && v <= 255.0) {
        const auto i = static_cast<std::uint8_t>(v);
        if (i == v) return i;
    }
    return converting::RoundedByte(v);
}
inline std::int16_t CInt(double v) {
    if (v >= -32768.0 && v <= 32767.0) {
        const auto i = static_cast<std::int16_t>(v);
        if (i == v) return i;
    }
    return converting::RoundedInt(v);
}
inline std::int32_t CLng(double v) {
    if (v >= -2147483648.0 && v <= 2147483647.0) {
        const auto i = static_cast<std::int32_t>(v);
        if (i == v) return i;
    }
    return converting::RoundedLng(v);
}

// Truncated toward zero and held to the 32-bit range; not-a-number gives 0.
// For counts and numbers read from outside files, where a damaged value must
// not become an error or an undefined conversion.
std::int32_t SaturatedLng(double v);

// 64-bit real to 32-bit real; error 6 when the magnitude exceeds the 32-bit
// range (values below the smallest 32-bit real become 0).
float CSng(double v);

// Whole part rounded down (Int(-2.5) is -3) and truncated (Fix(-2.5) is -2).
inline double Int(double v) { return std::floor(v); }
inline float Int(float v) { return std::floor(v); }
inline double Fix(double v) { return std::trunc(v); }
inline float Fix(float v) { return std::trunc(v); }
template <std::integral T> constexpr T Int(T v) { return v; }
template <std::integral T> constexpr T Fix(T v) { return v; }

// -1, 0 or 1.
int Sgn(double v);

// a / b; error 11 when b is 0, error 6 when the quotient overflows.
double Div(double a, double b);

// The integer division operator: both operands are first rounded to 32-bit
// whole numbers (ties to even, error 6 when out of range); the quotient is
// truncated towards zero. Error 11 when the rounded divisor is 0.
std::int32_t IntDiv(double a, double b);

// The remainder operator with the same operand rounding as IntDiv; the
// result takes the sign of the dividend (7 Mod -3 is 1, -7 Mod 3 is -1).
// Error 11 when the rounded divisor is 0.
std::int32_t Mod(double a, double b);

}  // namespace rt
