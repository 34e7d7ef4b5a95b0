#include "engineering/capacity/existing_storey_mechanism.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "model/results/seismic_results.h"

namespace engineering {
namespace {

// Rows 1 to 3 of block 1, row 4 of block 2. The loads of a row whose lowest
// loaded row is 2 in X and 3 in Y: X 30 over the moment 150, Y 20 over 60.
// Top joints (row, code, beam sums of cases 1..4):
//   a: row 2, code 0,   10,  5,  4,  6   plain
//   b: row 2, code 100, 20, 30,  2,  2   coded (100 / 100 = 1)
//   c: row 3, code 250,  6,  3,  1,  2   coded (whole part of 2.5 = 2)
//   d: row 3, code 99,   1,  1,  1,  1   plain (whole part of 0.99 = 0)
//   e: row 1, code 0,  500 in every case: below both lowest loaded rows
//   f: row 4, code 0, 1000: another block
//   g: row 7, code 0, 2000: no storey row
// X takes rows 2 and up: plain a + d = 11, 6; coded b + c = 26, 33.
// Y takes row 3 only: plain d = 1, 1; coded c = 1, 2.
// Existing column sums (cases 1..4): row 2 100, 110, 80, 70; row 3 50, 40,
// 30, 35. Shear limits: row 2 X 25, row 3 Y 12.
class ExistingStoreyMechanismTest : public ::testing::Test {
protected:
    std::vector<std::int32_t> block{0, 1, 1, 1, 2};
    std::vector<ColumnTopBeams> tops{{2, {0, 10, 5, 4, 6}},        {2, {100, 20, 30, 2, 2}},
                                     {3, {250, 6, 3, 1, 2}},       {3, {99, 1, 1, 1, 1}},
                                     {1, {0, 500, 500, 500, 500}}, {4, {0, 1000, 1000, 1000, 1000}},
                                     {7, {0, 2000, 2000, 2000, 2000}}};
    std::vector<std::array<float, 5>> columnSums{{}, {}, {0, 100, 110, 80, 70}, {0, 50, 40, 30, 35}, {}};
    std::vector<float> softX{0, 0, 25, 1000, 0}, softY{0, 0, 1000, 12, 0};
    StoreyLoads loads{.LoadX = 30, .MomentX = 150, .LoadY = 20, .MomentY = 60, .FirstX = 2, .FirstY = 3};
};

// The storey row's beam sums and capacities, by the rows of the default
// material's beams. Worked by hand:
// - storey row 2 with such a beam in row 2: the coded joints are left out:
//   11, 6, 1, 1. X: 100 + 11 = 111 against 110 + 6 = 116, case 1,
//   111 · 30 / 150 = 22.2 (under 25). Y: 30 + 1 = 31 against 35 + 1 = 36,
//   case 3, 31 · 20 / 60 = 10.3333 (under 12).
// - storey row 3 (that beam is in another row), and no such beam at all:
//   the coded joints count: 37, 39, 2, 3. X: 137 against 149, case 1,
//   137 · 0.2 = 27.4, held at 25. Y: 32 against 38, case 3, 32 / 3 =
//   10.6667.
// - a beam of the default material in row 4 (another block) and row 3: for
//   storey row 3 the coded joints are left out again (as the first case).
TEST_F(ExistingStoreyMechanismTest, CodedJointsCountOnlyWithoutNewBeamsInTheStorey) {
    const struct {
        std::int32_t row;
        std::vector<std::int32_t> newBeamRows;
        std::array<double, 5> beams;
        std::int32_t caseX, caseY;
        double vrX, vrY;
    } cases[] = {{2, {2}, {0, 11, 6, 1, 1}, 1, 3, 22.2, 31.0 / 3},
                 {3, {2}, {0, 37, 39, 2, 3}, 1, 3, 25.0, 32.0 / 3},
                 {2, {}, {0, 37, 39, 2, 3}, 1, 3, 25.0, 32.0 / 3},
                 {3, {4, 3}, {0, 11, 6, 1, 1}, 1, 3, 22.2, 31.0 / 3}};
    for (const auto& k : cases) {
        const ExistingStoreyInputs in{.Block = block, .Columns = tops, .NewBeamRows = k.newBeamRows,
                                      .ColumnSums = columnSums, .SoftX = softX, .SoftY = softY};
        const std::array<double, 5> beams = ExistingStoreyBeams(in, loads, 1, k.row);
        for (std::size_t c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(beams[c], k.beams[c]) << k.row << " case " << c;
        const StoreyMechanism m = ExistingStoreyMechanism(in, loads, 1, k.row);
        EXPECT_EQ(m.X.Case, k.caseX) << k.row;
        EXPECT_EQ(m.Y.Case, k.caseY) << k.row;
        EXPECT_NEAR(m.X.Capacity, k.vrX, 1e-4) << k.row;
        EXPECT_NEAR(m.Y.Capacity, k.vrY, 1e-4) << k.row;
        EXPECT_EQ(m.LoadX, 30) << k.row;
    }
}

// Rows 1 to 5: rows 1, 2, 3 and 5 of block 1, row 4 of block 2. Row 3's row
// below is 1; rows 2 and 5 (block 1) and 4 (block 2) have row 3 above.
// Worked by hand: row 3's base is the larger of 1 and the block's rows 2 and
// 5, so 5; scanning rows 1 to 4 only, 2. Row 2's base is its row below, 1,
// as no row has it above. Row 5's row below 4 is kept: row 1 has it above
// but is lower.
TEST(StoreyBaseRowTest, TheRowBelowRaisedToTheHighestLinkedRowOfTheBlock) {
    model::SeismicResultsState& s = model::SeismicResults;
    const model::SeismicResultsState kept = s;
    const std::vector<std::int32_t> block{0, 1, 1, 1, 2, 1};
    // By row 0..5: the row below, the row above.
    const std::int32_t links[6][2] = {{0, 0}, {0, 5}, {1, 3}, {1, 0}, {0, 3}, {4, 3}};
    for (std::int32_t i = 0; i <= 5; ++i) s.DiaphragmLinkA[i] = links[i][0], s.DiaphragmLinkB[i] = links[i][1];
    const struct {
        std::int32_t row, lastRow, base;
    } cases[] = {{3, 5, 5}, {3, 4, 2}, {2, 5, 1}, {5, 5, 4}};
    for (const auto& k : cases) EXPECT_EQ(StoreyBaseRow(s, block, k.lastRow, 1, k.row), k.base) << k.row << " " << k.lastRow;
    s = kept;
}

}  // namespace
}  // namespace engineering
