/*
 * Checks the numeric conversions and divisions of rt by their results and by the error numbers
 * they raise: 6 when a value does not fit, 11 for a zero divisor. ErrorOf turns a thrown
 * rt::VbError into a plain number, so a refusal is compared like a result. Tables are run through
 * loops whose trace names the failing input, and single expectations pin down the range ends. Many
 * inputs sit on or just beside a rounding tie, where a different rounding rule would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

namespace {

// Error number raised by f, 0 when it returns normally.
template <class F>
int ErrorOf(F f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        // Only rt::VbError is turned into a number; another exception type passes through and
        // fails the running test.
        return e.number;
    }
    return 0;
}

struct WholeCase {
    double in;
    long expected;  // ignored when error != 0
    int error;
};

}  // namespace

TEST(Convert, CIntRoundsHalfToEvenAndChecksRange) {
    // The range is checked on the rounded value, not on the input: 32767.4 becomes 32767 and fits,
    // 32767.5 ties to the even 32768 and raises 6, while -32768.5 ties to -32768 and still fits.
    const WholeCase cases[] = {
        {2.5, 2, 0},        {3.5, 4, 0},        {-2.5, -2, 0},     {-3.5, -4, 0},
        {0.5, 0, 0},        {1.5, 2, 0},        {2.4999, 2, 0},    {2.5001, 3, 0},
        {-0.4, 0, 0},       {32767.4, 32767, 0}, {32767.5, 0, 6},  {32767.6, 0, 6},
        {-32768.5, -32768, 0}, {-32768.6, 0, 6}, {1e10, 0, 6},
        {std::numeric_limits<double>::quiet_NaN(), 0, 6},
        {std::numeric_limits<double>::infinity(), 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        if (c.error) {
            EXPECT_EQ(ErrorOf([&] { rt::CInt(c.in); }), c.error);
        } else {
            EXPECT_EQ(rt::CInt(c.in), c.expected);
        }
    }
}

// Whole numbers take a shorter way than fractions: the range ends and the
// zeros must come out as the rounding gives them.
TEST(Convert, WholeNumbersAtTheRangesEnds) {
    EXPECT_EQ(rt::CInt(32767.0), 32767);
    EXPECT_EQ(rt::CInt(-32768.0), -32768);
    EXPECT_EQ(ErrorOf([] { rt::CInt(32768.0); }), 6);
    EXPECT_EQ(ErrorOf([] { rt::CInt(-32769.0); }), 6);
    EXPECT_EQ(rt::CInt(-0.0), 0);
    EXPECT_EQ(rt::CLng(2147483647.0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so a minus sign in
    // front of it would act on a wider literal.
    EXPECT_EQ(rt::CLng(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(ErrorOf([] { rt::CLng(2147483648.0); }), 6);
    EXPECT_EQ(ErrorOf([] { rt::CLng(1e300); }), 6);
    EXPECT_EQ(rt::CByte(255.0), 255);
    EXPECT_EQ(rt::CByte(-0.0), 0);
    EXPECT_EQ(ErrorOf([] { rt::CByte(256.0); }), 6);
    EXPECT_EQ(ErrorOf([] { rt::CByte(-1.0); }), 6);
    // The sign of a zero stands as the rounding leaves it.
    EXPECT_TRUE(std::signbit(rt::RoundEven(-0.0)));
    // A fraction that rounds to zero gives a zero without a sign here, where std::nearbyint would
    // return -0 for -0.4.
    EXPECT_FALSE(std::signbit(rt::RoundEven(-0.4)));
    EXPECT_EQ(rt::RoundEven(-4503599627370495.0), -4503599627370495.0);
    // Between 2^51 and 2^52 doubles are 0.5 apart, so this input is an exact tie; it goes to the
    // even neighbour, 2^52.
    EXPECT_EQ(rt::RoundEven(4503599627370495.5), 4503599627370496.0);
    // NaN is unequal to itself, so EXPECT_EQ could not check this result.
    EXPECT_TRUE(std::isnan(rt::RoundEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(rt::RoundEven(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

TEST(Convert, CLngAndCByteRanges) {
    EXPECT_EQ(rt::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(rt::CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(rt::CLng(40000.5), 40000);
    EXPECT_EQ(rt::CLng(40001.5), 40002);
    EXPECT_EQ(ErrorOf([] { rt::CLng(2147483647.5); }), 6);
    EXPECT_EQ(ErrorOf([] { rt::CLng(-2147483649.0); }), 6);

    EXPECT_EQ(rt::CByte(255.4), 255);
    EXPECT_EQ(rt::CByte(-0.5), 0);  // rounds to -0, which fits
    EXPECT_EQ(rt::CByte(0.5), 0);
    EXPECT_EQ(ErrorOf([] { rt::CByte(255.5); }), 6);
    // -0.5 ties to zero and fits, but -0.6 rounds to -1, which is below the range of a byte.
    EXPECT_EQ(ErrorOf([] { rt::CByte(-0.6); }), 6);
}

TEST(Convert, SaturatedLngHoldsDamagedNumbersToTheRange) {
    const double inf = std::numeric_limits<double>::infinity();
    // Unlike CLng, this conversion raises nothing and does not round: fractions are cut toward
    // zero (12.7 gives 12, -2.9 gives -2), values beyond the range stop at its ends, and NaN gives
    // 0.
    const struct { double v; std::int32_t want; } cases[] = {
        {1e300, 2147483647},  {-1e300, -2147483647 - 1}, {inf, 2147483647},   {-inf, -2147483647 - 1},
        {std::nan(""), 0},    {2147483647.9, 2147483647}, {-2.9, -2},           {12.7, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(rt::SaturatedLng(c.v), c.want);
    }
}

TEST(Convert, CSngOverflowRaises6) {
    EXPECT_EQ(rt::CSng(1.5), 1.5f);
    // Too small for a float is no error: the value becomes 0. Only the other end of the range
    // raises 6.
    EXPECT_EQ(rt::CSng(1e-60), 0.0f);
    EXPECT_EQ(rt::CSng(3.4e38), 3.4e38f);
    EXPECT_EQ(ErrorOf([] { rt::CSng(1e39); }), 6);
    EXPECT_EQ(ErrorOf([] { rt::CSng(-1e39); }), 6);
    EXPECT_EQ(ErrorOf([] { rt::CSng(std::numeric_limits<double>::quiet_NaN()); }), 6);
}

TEST(Convert, IntRoundsDownFixTruncates) {
    EXPECT_EQ(rt::Int(-2.5), -3.0);
    EXPECT_EQ(rt::Int(2.5), 2.0);
    EXPECT_EQ(rt::Fix(-2.5), -2.0);
    EXPECT_EQ(rt::Fix(2.9), 2.0);
    EXPECT_EQ(rt::Int(-0.5f), -1.0f);
    EXPECT_EQ(rt::Int(7), 7);
    EXPECT_EQ(rt::Sgn(-0.1), -1);
    EXPECT_EQ(rt::Sgn(0.0), 0);
    EXPECT_EQ(rt::Sgn(3.0), 1);
    EXPECT_EQ(rt::RoundEven(-2.5), -2.0);
    // 2^52 + 1 is odd and whole. Rounding by adding 0.5 would end at 2^52 + 2, because the sum is
    // not representable.
    EXPECT_EQ(rt::RoundEven(4503599627370497.0), 4503599627370497.0);
}

TEST(Convert, DivisionRaises11OnZeroDivisor) {
    EXPECT_DOUBLE_EQ(rt::Div(1, 4), 0.25);
    EXPECT_EQ(ErrorOf([] { rt::Div(1, 0); }), 11);
    EXPECT_EQ(ErrorOf([] { rt::Div(0, 0); }), 11);
    // The quotient, 1e318, is beyond the largest double (about 1.8e308), so this is an overflow
    // although the divisor is not zero.
    EXPECT_EQ(ErrorOf([] { rt::Div(1e308, 1e-10); }), 6);
}

TEST(Convert, IntDivAndModRoundTheirOperandsFirst) {
    struct Case {
        double a, b;
        long quotient, remainder;
    };
    // The quotient is cut toward zero and the remainder takes the sign of the dividend: for -7 and
    // 2 they are -3 and -1, and -3 * 2 - 1 gives -7 again.
    const Case cases[] = {
        {7, 2, 3, 1},     {-7, 2, -3, -1}, {7, -2, -3, 1}, {7.5, 2, 4, 0},  // 7.5 -> 8
        {6.5, 2.5, 3, 0},                                               // 6.5 -> 6, 2.5 -> 2
        {10, 3.6, 2, 2},                                                // 3.6 -> 4
        {-2147483648.0, -1, 0, 0},                                      // quotient overflows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        // 2147483648 does not fit 32 bits, so IntDiv raises 6, yet the remainder is still 0. Mod
        // needs care here because C++ leaves % undefined for this pair of 32-bit values. The row's
        // quotient column is not read.
        if (c.a == -2147483648.0) {
            EXPECT_EQ(ErrorOf([&] { rt::IntDiv(c.a, c.b); }), 6);
            EXPECT_EQ(rt::Mod(c.a, c.b), 0);
            continue;
        }
        EXPECT_EQ(rt::IntDiv(c.a, c.b), c.quotient);
        EXPECT_EQ(rt::Mod(c.a, c.b), c.remainder);
    }
    // A divisor that rounds to 0 is a division by zero.
    EXPECT_EQ(ErrorOf([] { rt::IntDiv(5, 0.4); }), 11);
    EXPECT_EQ(ErrorOf([] { rt::Mod(5, 0.5); }), 11);  // 0.5 -> 0
    // The operand 3e9 is itself outside the 32-bit range, so Mod raises 6 even though the
    // remainder would be small.
    EXPECT_EQ(ErrorOf([] { rt::Mod(3e9, 7); }), 6);
}
