/*
 * Converts doubles to whole numbers or 32-bit reals and does the arithmetic that can fail. The
 * rounding conversions and both integer operators share one path: round, test the range, then
 * cast. Results that do not fit leave through Raise, except in SaturatedLng, which clamps them.
 */
#include "platform/rt/convert.h"

#include <cmath>
#include <limits>

#include "platform/rt/errors.h"

namespace rt {

namespace {

// Rounds v ties-to-even and checks it against [lo, hi]; error 6 outside.
double RoundChecked(double v, double lo, double hi) {
    // Tested first because NaN compares false with both bounds below and would reach the cast.
    if (!std::isfinite(v)) Raise(ErrOverflow);
    const double r = RoundEven(v);
    // The rounded value is tested, not v: for a byte, 255.4 gives 255 and passes, 255.5 gives 256
    // and raises.
    if (r < lo || r > hi) Raise(ErrOverflow);
    return r;
}

std::int32_t LongOperand(double v) {
    return static_cast<std::int32_t>(RoundChecked(v, -2147483648.0, 2147483647.0));
}

}  // namespace

namespace converting {

double RoundEvenFraction(double v) {
    if (!std::isfinite(v)) return v;
    const double down = std::floor(v);
    const double frac = v - down;  // exact for doubles
    if (frac > 0.5) return down + 1.0;
    if (frac < 0.5) return down;
    // For -2.5, down is -3 and frac 0.5; -3 is odd, so the result is -2.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::uint8_t RoundedByte(double v) { return static_cast<std::uint8_t>(RoundChecked(v, 0.0, 255.0)); }

std::int16_t RoundedInt(double v) { return static_cast<std::int16_t>(RoundChecked(v, -32768.0, 32767.0)); }

std::int32_t RoundedLng(double v) { return LongOperand(v); }

}  // namespace converting

std::int32_t SaturatedLng(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

float CSng(double v) {
    if (std::isnan(v)) Raise(ErrOverflow);
    const float f = static_cast<float>(v);
    if (std::isinf(f)) Raise(ErrOverflow);
    return f;
}


int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double Div(double a, double b) {
    if (b == 0.0) Raise(ErrDivisionByZero);
    const double q = a / b;
    if (std::isinf(q) && std::isfinite(a)) Raise(ErrOverflow);
    return q;
}

std::int32_t IntDiv(double a, double b) {
    const std::int32_t x = LongOperand(a);
    const std::int32_t y = LongOperand(b);
    if (y == 0) Raise(ErrDivisionByZero);
    // The quotient would be 2147483648, one above the 32-bit maximum.
    if (x == std::numeric_limits<std::int32_t>::min() && y == -1) Raise(ErrOverflow);
    return x / y;
}

std::int32_t Mod(double a, double b) {
    const std::int32_t x = LongOperand(a);
    const std::int32_t y = LongOperand(b);
    if (y == 0) Raise(ErrDivisionByZero);
    // Answers without dividing, since the smallest 32-bit value % -1 is undefined in C++.
    if (y == -1) return 0;
    return x % y;
}

}  // namespace rt
