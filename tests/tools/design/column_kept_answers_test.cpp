// The answers a column run keeps per column: the last few of each column,
// each found only by inputs of its own bytes (hashes alike or not), none
// of another column's or of a run before.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "virmon/design/column_run_kept.h"

namespace virmon::test {
namespace {

constexpr std::size_t Bytes = 24;
constexpr std::uint32_t PerColumn = 3;
using Inputs = KeptInputs<Bytes>;

Inputs InputsOf(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    Inputs in;
    const std::uint64_t words[3] = {a, b, c};
    in.Put(words, sizeof words);
    in.Seal();
    return in;
}

TEST(KeptColumnAnswersOf, TheLastFewOfAColumnAreFoundEachByItsOwnInputs) {
    KeptAnswersOf<Bytes, int, PerColumn> kept;
    const KeptColumnAnswers run;
    // Five inputs kept in turn for column 7: the first two are gone. The
    // fourth and fifth are the second and third with two words swapped,
    // which the hash does not tell apart.
    const std::vector<Inputs> in = {InputsOf(1, 2, 3), InputsOf(4, 5, 6), InputsOf(7, 8, 9), InputsOf(5, 4, 6),
                                    InputsOf(8, 7, 9)};
    ASSERT_EQ(in[1].hash, in[3].hash);
    ASSERT_EQ(in[2].hash, in[4].hash);
    for (std::size_t k = 0; k < in.size(); ++k) kept.Keep(7, in[k], 100 + static_cast<int>(k));
    struct Case {
        std::size_t input;
        const int* answer;
    };
    const int answers[] = {102, 103, 104};
    const Case cases[] = {{0, nullptr}, {1, nullptr}, {2, &answers[0]}, {3, &answers[1]}, {4, &answers[2]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const int* found = kept.Find(7, in[c.input]);
        if (!c.answer) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, *c.answer);
        // Another column keeps none of them.
        EXPECT_EQ(kept.Find(8, in[c.input]), nullptr);
    }
    // Kept again, the oldest goes: the sixth replaces the third.
    kept.Keep(7, in[0], 200);
    EXPECT_EQ(kept.Find(7, in[2]), nullptr);
    ASSERT_NE(kept.Find(7, in[0]), nullptr);
    EXPECT_EQ(*kept.Find(7, in[0]), 200);
    EXPECT_EQ(*kept.Find(7, in[4]), 104);
}

TEST(KeptColumnAnswersOf, ARunFindsNoneOfTheRunBefore) {
    KeptAnswersOf<Bytes, int, PerColumn> kept;
    const Inputs in = InputsOf(11, 12, 13);
    {
        const KeptColumnAnswers run;
        kept.Keep(3, in, 5);
        ASSERT_NE(kept.Find(3, in), nullptr);
    }
    const KeptColumnAnswers next;
    EXPECT_EQ(kept.Find(3, in), nullptr);
    kept.Keep(3, in, 6);
    EXPECT_EQ(*kept.Find(3, in), 6);
}

}  // namespace
}  // namespace virmon::test
