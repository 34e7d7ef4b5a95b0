// The second-mode amplification of a wall from its stack's dynamic storey
// shears, worked by hand, under the viewer's and the printer's rules.

#include "engineering/walls/second_mode_factor.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering {
namespace {

// Floors 3 m apart; `v` the shears of storeys 1.. (index 0 unused), `holds`
// the storeys of the stack.
SecondModeSeries Series(const std::vector<double>& v, const std::vector<bool>& holds) {
    SecondModeSeries s;
    s.Top = static_cast<std::int32_t>(v.size()) - 1;
    s.Holds = [holds](std::int32_t j) { return holds[static_cast<std::size_t>(j)]; };
    s.Shear = [v](std::int32_t j) { return j < static_cast<std::int32_t>(v.size()) ? v[static_cast<std::size_t>(j)] : 0.0; };
    s.Level = [](std::int32_t j) { return 3.0 * j; };
    return s;
}

TEST(SecondModeFactor, TheStoreyForcesAndTheirSignChange) {
    struct Case {
        const char* what;
        std::vector<double> v;
        std::vector<bool> holds;
        double z;
    } cases[] = {
        // Forces 2, 1, -2, 4: positive to negative above storey 2,
        // z = 6 + 3 x 1 / (1 + 2) = 7.
        {"one change", {0, 5, 3, 2, 4}, {false, true, true, true, true}, 7.0},
        // Forces 20, -5, 25, -10, 10: changes above storeys 1 and 3; the
        // higher one counts: z = 9 + 3 x 25 / 35.
        {"the highest change", {0, 40, 20, 25, 0, 10}, {false, true, true, true, true, true}, 9 + 75.0 / 35},
        // Shears falling up the stack: every force positive, no change.
        {"no change", {0, 30, 20, 10}, {false, true, true, true}, 0.0},
        // Storey 1 lies outside the stack: its stray shear gives no force,
        // which would otherwise turn 5 -> -10 above it (z = 4).
        {"a storey outside the stack", {0, 5, 0, 10, 0}, {false, false, true, true, true}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SecondModeSignChange(Series(c.v, c.holds)), c.z, 1e-12);
    }
    const SecondModeSeries s = Series({0, 5, 3, 2, 4}, {false, true, true, true, true});
    EXPECT_EQ(SecondModeStoreyForce(s, 3), -2);
    EXPECT_EQ(SecondModeStoreyForce(s, 4), 4);  // the top: its shear alone
}

TEST(SecondModeFactor, BetaWithinItsBoundsUnderBothRules) {
    struct Case {
        double H, h, viewer, printer;
    } cases[] = {
        {45, 20, 1.5, 1.5},     // 30 / 20
        {24, 20, 1.3, 1.3},     // 16 / 20 raised to 1.3
        {45, 1, 2.0, 2.0},      // 30 lowered to 2
        {45, 0, 1.3, 1.3},      // no effective height
        // 2/3 x 10 over 4: the printer takes 2/3 H in single precision.
        {10, 4, 2.0 / 3.0 * 10 / 4, static_cast<float>(20.0 / 3.0) / 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << " " << c.h);
        EXPECT_DOUBLE_EQ(SecondModeBeta(c.H, c.h, ViewerSecondModeRules), c.viewer);
        EXPECT_DOUBLE_EQ(SecondModeBeta(c.H, c.h, PrinterSecondModeRules), c.printer);
    }
    EXPECT_NE(SecondModeBeta(10, 4, ViewerSecondModeRules), SecondModeBeta(10, 4, PrinterSecondModeRules));
}

TEST(SecondModeFactor, TheFirstShearAmplification) {
    struct Case {
        bool assessment;
        std::int32_t system;
        double least, expected;
    } cases[] = {
        {false, 1, 1.0, 1.5},   // a new building's design
        {true, 1, 1.2, 1.2},    // an assessment takes the least factor
        {false, 1, 1.8, 1.8},   // raised to the least factor
        {false, 3, 1.8, 1.0},   // systems 2, 3 and 11 keep 1
        {true, 11, 1.2, 1.0},
        {false, 2, 0.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstShearAmplification(c.assessment, c.system, c.least), c.expected)
            << c.assessment << " " << c.system << " " << c.least;
}

}  // namespace
}  // namespace engineering
