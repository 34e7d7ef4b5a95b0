/*
 * Checks how the behaviour factor R is proposed, typed and handed to the members. OpenArrangement
 * builds the dialog state from the inputs and the proposal table, and ChooseDuctility rewrites its
 * R text. ApplyArrangement then parses that text, returns the building's factors and writes an R
 * into each target. Row 0 of the table speaks for the whole building, the rows from 1 for the
 * blocks.
 */
#include "virmon/seismic/behaviour_arrangement.h"

#include <gtest/gtest.h>

#include "model/passes/seismic_pass.h"

namespace virmon {
namespace {

using namespace ::model;

class ArrangementTest : public ::testing::Test {
protected:
    void SetUp() override {
        DiaphragmBlocks = DiaphragmBlockState{};
        // Rows 1 and 2 belong to block 1, rows 3 and 4 to block 2; the member targets below find
        // their block through these rows.
        for (int r = 1; r <= 4; ++r) DiaphragmBlocks.BlockOf[r] = r <= 2 ? 1 : 2;
        in.SeismicCode = 5;
        in.Rx = in.Ry = 4;
        in.BlockCount = 1;
        in.ReferenceStorey = 1;
    }
    ArrangementInputs in;
    BehaviourArrangementState a;
};

TEST_F(ArrangementTest, NominalDuctilityOfOneBlock) {
    ArrangementDialogState d = OpenArrangement(in, a);
    EXPECT_EQ(d.RText, "4");
    a.Table[1][3] = 5.5f;
    ChooseDuctility(d, in, a, 1);
    EXPECT_EQ(d.RText, "5.5");
    // Choice 1 took 5.5 from column 3 of the block's row; choice 0 does not use that column and
    // gives 7.
    ChooseDuctility(d, in, a, 0);
    EXPECT_EQ(d.RText, "7");
    // A proposal for the whole building always wins.
    a.Table[0][1] = 6.4f;
    ChooseDuctility(d, in, a, 1);
    EXPECT_EQ(d.RText, "6.4");
}

TEST_F(ArrangementTest, TbdyHidesTheDuctilityChoice) {
    in.SeismicCode = 6;
    in.SystemClass = 4;
    in.Rx = in.Ry = 8;
    in.BaseRx = 8;
    a.Table[1] = {10, 8, 6.4f, 0};
    ArrangementDialogState d = OpenArrangement(in, a);
    EXPECT_FALSE(d.OptionsVisible);
    EXPECT_EQ(d.HighDuctility, 1);
    // The text holds the X and Y factors parted by one backslash, escaped in the literal.
    EXPECT_EQ(d.RText, "6.4\\6.4");
    in.SystemClass = 7;
    EXPECT_EQ(OpenArrangement(in, a).HighDuctility, 0);
}

TEST_F(ArrangementTest, BlockListFillsMissingProposals) {
    in.BlockCount = 2;
    a.Table[1] = {5, 4, 0, 5};
    // A 0 in the last column means no proposal, not a factor of zero.
    a.Table[2] = {5, 4, 0, 0};
    ArrangementDialogState d = OpenArrangement(in, a);
    const auto rows = ArrangementBlockRows(d, in, a);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], " 2");
    EXPECT_EQ(rows[1][1], "4.0");
    EXPECT_EQ(rows[1][2], "5.0");  // block 1's proposal fills block 2
}

// The typed R is checked before anything is applied.
TEST(ArrangementR, OnlyBehaviourFactorsAreTaken) {
    // Zero can mark a refusal because "0" is itself refused. Both decimal point and comma are
    // read, and of a pair such as 7\8 the first number counts.
    const struct {
        const char* text;
        float r;  // 0: refused
    } cases[] = {{"6.5", 6.5f}, {"6,5", 6.5f}, {"7\\8", 7}, {"8 ", 8}, {"abc", 0}, {"", 0},
                 {"0", 0},      {"-4", 0},     {"25", 0},  {"0.5", 0}, {"10", 10}};
    for (const auto& c : cases) {
        const auto r = ArrangementR(c.text);
        if (c.r == 0) EXPECT_FALSE(r.has_value()) << c.text;
        else EXPECT_FLOAT_EQ(r.value_or(0), c.r) << c.text;
    }
}

TEST_F(ArrangementTest, RefusedTextChangesNothing) {
    ArrangementDialogState d = OpenArrangement(in, a);
    d.RText = "R=6";
    std::vector<ArrangementTarget> targets{{false, 1, 1, 0, 0}};
    EXPECT_FALSE(ApplyArrangement(d, in, a, targets).has_value());
    EXPECT_FLOAT_EQ(targets[0].R, 0);
}

TEST_F(ArrangementTest, MemberRByBlock) {
    in.BlockCount = 2;
    in.ReferenceStorey = 2;
    a.Table[1] = {5, 4, 0, 5};
    a.Table[2] = {5, 4, 0, 4.5f};
    ArrangementDialogState d = OpenArrangement(in, a);
    // Typed R differs from block 2's 4.5, so the results show which source each target used.
    d.RText = "5";
    // A target gives beam or column, storey, start row, end row and R. The third runs from row 1
    // to row 3, so it takes min(5, 4.5) = 4.5.
    std::vector<ArrangementTarget> targets{
        {false, 1, 3, 0, 0},  // below the reference storey: the building R
        {false, 2, 3, 0, 0},  // a column of block 2
        {true, 2, 1, 3, 0},   // a beam joining blocks 1 and 2: the smaller proposal
        {true, 2, 0, 3, 0},   // a beam starting in no block: the building R
    };
    const auto r = ApplyArrangement(d, in, a, targets);
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->Rx, 5);
    EXPECT_FLOAT_EQ(r->Ry, 5);
    EXPECT_FLOAT_EQ(targets[0].R, 5);
    EXPECT_FLOAT_EQ(targets[1].R, 4.5f);
    EXPECT_FLOAT_EQ(targets[2].R, 4.5f);
    EXPECT_FLOAT_EQ(targets[3].R, 5);
}

TEST_F(ArrangementTest, TbdyKeepsTheRatioOfRy) {
    in.SeismicCode = 6;
    in.SystemClass = 1;
    in.Rx = 8;
    in.Ry = 7;
    in.SystemR[1] = 8;
    ArrangementDialogState d = OpenArrangement(in, a);
    // The typed value becomes Rx, and Ry follows in the old proportion: 6.4 × 7 / 8 = 5.6. BaseRx
    // remains 8.
    d.RText = "6,4";
    std::vector<ArrangementTarget> none;
    const auto r = ApplyArrangement(d, in, a, none);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->BaseRx, 8);
    EXPECT_FLOAT_EQ(r->Rx, 6.4f);
    EXPECT_FLOAT_EQ(r->Ry, 5.6f);
}

}  // namespace
}  // namespace virmon
