#pragma once
// Checked number conversions and the arithmetic operators that can fail.
//
// Whole-number conversions round to the nearest, a half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), and raise error 6 (overflow)
// when the rounded value does not fit the target type. NaN and infinities
// never fit.

#include <cstdint>
#include <concepts>

namespace rt {

// Nearest whole number, ties to even; no range check.
double RoundEven(double v);

// Byte 0..255, 16-bit and 32-bit signed whole numbers; error 6 when out of range.
std::uint8_t CByte(double v);
std::int16_t CInt(double v);
std::int32_t CLng(double v);

// Truncated toward zero and held to the 32-bit range; not-a-number gives 0.
// For counts and numbers read from outside files, where a damaged value must
// not become an error or an undefined conversion.
std::int32_t SaturatedLng(double v);

// 64-bit real to 32-bit real; error 6 when the magnitude exceeds the 32-bit
// range (values below the smallest 32-bit real become 0).
float CSng(double v);

// Whole part rounded down (Int(-2.5) is -3) and truncated (Fix(-2.5) is -2).
double Int(double v);
float Int(float v);
double Fix(double v);
float Fix(float v);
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
