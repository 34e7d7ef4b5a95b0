/*
 * Checks the two parsers that split section texts into numbers, each from a table of texts and
 * expected outputs. Neither reports an error: parts that are missing or cannot be read come back
 * as 0, and a missing count as 1.
 */
#include "common/helpers/size_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace common {
namespace {

TEST(SizeTextsTest, PlatesAndTubes) {
    struct Case {
        std::string text;
        double a, b, c;
    };
    // For a "#" plate the first output is the smaller thickness, then the width, then the second
    // thickness: "#250x12-8" gives 8, 250, 8. For a "Ø" tube it is the diameter, then the wall.
    const std::vector<Case> cases = {
        {"#200x10", 10, 200, 0},
        {"#250x12-8", 8, 250, 8},
        {"#250x8-12", 8, 250, 12},
        {"#250x8-", 8, 250, 0},       // "-" last: the second thickness is missing
        {"PL#1 20 x15", 15, 120, 0},  // blanks inside a number are skipped
        {"Ø114.3x6", 114.3, 6, 0},
        {"Ø114.3x", 114.3, 0, 0},
        {"#200X10", 0, 0, 0},         // only the lower-case x separates
        {"Ø88.9", 0, 0, 0},
        {"HEA200", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the parser writes its outputs, zeros included.
        double a = -1, b = -1, cc = -1;
        ParsePlateOrTube(c.text, a, b, cc);
        EXPECT_DOUBLE_EQ(a, c.a) << c.text;
        EXPECT_DOUBLE_EQ(b, c.b) << c.text;
        EXPECT_DOUBLE_EQ(cc, c.c) << c.text;
    }
}

TEST(SizeTextsTest, CountsAndSizes) {
    struct Case {
        std::string text;
        double count, s1, s2, s3;
    };
    // Sizes after "#" come back largest first: "4#5x10x20" gives 20, 10, 5. "2#16" has no "x", so
    // only its count is read.
    const std::vector<Case> cases = {
        {"2#100x50x5", 2, 100, 50, 5},
        {"3#50x100", 3, 100, 50, 0},
        {"#20x30", 1, 30, 20, 0},
        {"4#5x10x20", 4, 20, 10, 5},
        {"2#16", 2, 0, 0, 0},
        {"5x6x7x8x9", 1, 0, 0, 9},  // no "#": the number after the fourth "x"
        {"5x6", 1, 0, 0, 6},
        {"", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double n = -1, s1 = -1, s2 = -1, s3 = -1;
        ParseCountDiameter(c.text, n, s1, s2, s3);
        EXPECT_DOUBLE_EQ(n, c.count) << c.text;
        EXPECT_DOUBLE_EQ(s1, c.s1) << c.text;
        EXPECT_DOUBLE_EQ(s2, c.s2) << c.text;
        EXPECT_DOUBLE_EQ(s3, c.s3) << c.text;
    }
}

}  // namespace
}  // namespace common
