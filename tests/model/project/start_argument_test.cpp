#include "model/project/start_argument.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/errors.h"

namespace model {
namespace {

struct ArgumentCase {
    const char* commandLine;
    double startMode;
    int foundation;
    int skipSummary;
};

class StartArgumentTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(StartArgumentTest, SplitsTheLeadingNumber) {
    const ArgumentCase& c = GetParam();
    const StartArgument a = DecodeStartArgument(c.commandLine);
    EXPECT_EQ(a.StartMode, c.startMode) << c.commandLine;
    EXPECT_EQ(a.FoundationStartFlag, c.foundation) << c.commandLine;
    EXPECT_EQ(a.SkipSummaryFlag, c.skipSummary) << c.commandLine;
}

INSTANTIATE_TEST_SUITE_P(Cases, StartArgumentTest,
                         ::testing::Values(ArgumentCase{"", 0, 0, 0},              // no argument
                                           ArgumentCase{"0", 0, 0, 0},
                                           ArgumentCase{"15", 15, 0, 0},
                                           ArgumentCase{"32", 0, 32, 0},           // foundation panel
                                           ArgumentCase{"64", 0, 0, 64},           // no summary
                                           ArgumentCase{"96", 0, 32, 64},          // both bits
                                           ArgumentCase{"47", 15, 32, 0},          // 32 + 15
                                           ArgumentCase{"111", 15, 32, 64},        // 64 + 32 + 15
                                           ArgumentCase{"99", 15, 0, 0},           // 15 with both bits clear
                                           ArgumentCase{"15 a", 15, 0, 0},         // text after the number
                                           ArgumentCase{"1 5", 15, 0, 0},          // blanks inside a number are skipped
                                           ArgumentCase{"abc", 0, 0, 0},           // no number
                                           ArgumentCase{"96.5", 0.5, 32, 64},      // 96.5 rounds to 96 for the bits
                                           ArgumentCase{"97.5", 1.5, 32, 64}));    // 97.5 rounds to 98

TEST(StartArgument, ANumberBeyondThe32BitRangeIsAnOverflow) {
    try {
        DecodeStartArgument("99999999999");
        FAIL() << "no error raised";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrOverflow);
    }
}

}  // namespace
}  // namespace model
