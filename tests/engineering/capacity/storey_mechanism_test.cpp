#include "engineering/capacity/storey_mechanism.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace engineering {
namespace {

// Four storey rows: rows 1 to 3 of block 1 at 3, 6 and 9 m over a base (the
// basement top) at 3 m, so row 1 loads nothing; row 4 of block 2 at 9 m.
// Storey loads X and Y: row 1 5, row 2 10, row 3 20, row 4 50.
// Column sums (cases 1..4): row 2 530.4877, 530.4273, 100, 101; row 3
// 509.2349, 509.3043, 200, 200. Beam sums at the columns' top joints: two
// columns of row 2 (40.0 + 0.2935, 38.0 − 0.1858, 5, 4 and 0, 0, 0, 0), one
// of row 3 (24.5996, 23.1422, 6, 6), one of row 1 (500 in every case) and
// one of row 4 (1000): the last two are never above a loaded row of block 1.
class StoreyMechanismTest : public ::testing::Test {
protected:
    std::vector<double> level{0, 3, 6, 9, 9};
    std::vector<std::int32_t> block{0, 1, 1, 1, 2};
    std::vector<float> force{0, 5, 10, 20, 50};
    std::vector<std::array<float, 5>> columns{
        {}, {0, 1, 1, 1, 1}, {0, 530.4877f, 530.4273f, 100, 101}, {0, 509.2349f, 509.3043f, 200, 200}, {0, 7, 7, 7, 7}};
    std::vector<float> softX{0, 0, 353.66f, 339.49f, 0}, softY{0, 0, 281.55f, 250, 0};
    std::vector<ColumnTopBeams> tops{{2, {0, 40.2935f, 37.8142f, 5, 4}},
                                     {2, {0, 0, 0, 0, 0}},
                                     {3, {0, 24.5996f, 23.1422f, 6, 6}},
                                     {1, {0, 500, 500, 500, 500}},
                                     {4, {0, 1000, 1000, 1000, 1000}}};
    StoreyMechanismInputs Inputs() const {
        return {.Level = level, .Block = block, .ForceX = force, .ForceY = force, .BaseLevelX = 3, .BaseLevelY = 3,
                .ColumnSums = columns, .SoftX = softX, .SoftY = softY, .Columns = tops};
    }
};

void ExpectSide(const MechanismSide& s, std::int32_t k, double column, double beam, double capacity, const std::string& at) {
    EXPECT_EQ(s.Case, k) << at;
    EXPECT_NEAR(s.Column, column, 1e-4) << at;
    EXPECT_NEAR(s.Beam, beam, 1e-4) << at;
    EXPECT_NEAR(s.Total, column + beam, 1e-4) << at;
    EXPECT_NEAR(s.Capacity, capacity, 1e-4) << at;
}

// Worked by hand:
// - row 3 over base row 2: loads row 3 only, X = 20, moment 20·(9 − 6) = 60,
//   first row 3; beams of row 3's column. X: 509.2349 + 24.5996 = 533.8345
//   against 509.3043 + 23.1422 = 532.4465, so case 2 governs, Px =
//   532.4465 · 20 / 60 = 177.48217, below 339.49. Y: 200 + 6 = 206 on both:
//   the tie goes to case 3, Py = 206 · 20 / 60 = 68.6667.
// - row 2 over base row 1: loads rows 2 and 3, 30, moment 10·3 + 20·6 = 150,
//   first row 2; beams of rows 2 and 3: X 40.2935 + 24.5996 = 64.2931 and
//   37.8142 + 23.1422 = 60.9564. X: 530.4877 + 64.2931 = 594.7808 against
//   530.4273 + 60.9564 = 591.3837: case 2, Px = 591.3837 · 30 / 150 =
//   118.27674. Y: 100 + 11 = 111 against 101 + 10 = 111: case 3, Py =
//   111 · 30 / 150 = 22.2.
// - row 2 over base row 0 (level 0): moment 10·6 + 20·9 = 240, the same sums:
//   Px = 591.3837 · 30 / 240 = 73.92296, Py = 111 · 30 / 240 = 13.875.
TEST_F(StoreyMechanismTest, ARowsLoadsBeamsAndGoverningCase) {
    const struct {
        std::int32_t base;
        double load, moment;
        std::int32_t first, caseX, caseY;
        double mcX, mbX, px, mcY, mbY, py;
    } cases[] = {
        {2, 20, 60, 3, 2, 3, 509.3043, 23.1422, 177.48217, 200, 6, 68.66667},
        {1, 30, 150, 2, 2, 3, 530.4273, 60.9564, 118.27674, 100, 11, 22.2},
        {0, 30, 240, 2, 2, 3, 530.4273, 60.9564, 73.92296, 100, 11, 13.875},
    };
    for (const auto& k : cases) {
        for (const MechanismLimitRules& rules : {SinglePrecisionMechanismLimit, PrintedRowMechanismLimit}) {
            const StoreyMechanism m = StoreyRowMechanism(Inputs(), 1, k.base, rules);
            const std::string at = "base row " + std::to_string(k.base);
            EXPECT_EQ((std::array<double, 4>{m.LoadX, m.MomentX, m.LoadY, m.MomentY}),
                      (std::array<double, 4>{k.load, k.moment, k.load, k.moment})) << at;
            EXPECT_EQ(m.FirstX, k.first) << at;
            EXPECT_EQ(m.FirstY, k.first) << at;
            ExpectSide(m.X, k.caseX, k.mcX, k.mbX, k.px, at + " X");
            ExpectSide(m.Y, k.caseY, k.mcY, k.mbY, k.py, at + " Y");
        }
    }
}

// The load step alone, with Y loads of their own (row 1 1, row 2 2, row 3 4,
// row 4 8) and each case's base levels; a row loads a direction when its
// level is above the base level + 0.5. Worked by hand:
// - block 1 over base row 0, bases X 3 (rows above 3.5: 2, 3) and Y 2.4
//   (above 2.9: rows 1, 2, 3): X 10 + 20 = 30, moment 10·6 + 20·9 = 240,
//   first row 2; Y 1 + 2 + 4 = 7, moment 1·3 + 2·6 + 4·9 = 51, first row 1.
// - block 1 over base row 1, the same bases: rows 2 and 3 in both; X 30,
//   10·3 + 20·6 = 150; Y 2 + 4 = 6, 2·3 + 4·6 = 30; first row 2 in both.
// - block 1 over base row 2, bases X 3 and Y 6.5 (above 7: row 3): X 20,
//   20·3 = 60; Y 4, 4·3 = 12; first row 3 in both.
// - block 1 over base row 3 (its top): no row; loads 0, first rows the
//   row count 4.
// - block 2 over base row 0, bases 3: row 4 only (block 1's rows not): X
//   50, 50·9 = 450; Y 8, 8·9 = 72; first row 4.
TEST_F(StoreyMechanismTest, ARowsLoadsAlone) {
    const std::vector<float> forceY{0, 1, 2, 4, 8};
    const struct {
        std::int32_t block, base;
        double baseX, baseY;
        double loadX, momentX, loadY, momentY;
        std::int32_t firstX, firstY;
    } cases[] = {
        {1, 0, 3, 2.4, 30, 240, 7, 51, 2, 1},  {1, 1, 3, 2.4, 30, 150, 6, 30, 2, 2}, {1, 2, 3, 6.5, 20, 60, 4, 12, 3, 3},
        {1, 3, 3, 2.4, 0, 0, 0, 0, 4, 4},      {2, 0, 3, 3, 50, 450, 8, 72, 4, 4},
    };
    for (const auto& k : cases) {
        const StoreyLoadInputs in{.Level = level, .Block = block, .ForceX = force, .ForceY = forceY,
                                 .BaseLevelX = k.baseX, .BaseLevelY = k.baseY};
        const StoreyLoads m = StoreyRowLoads(in, k.block, k.base);
        const std::string at = "block " + std::to_string(k.block) + " base row " + std::to_string(k.base);
        EXPECT_EQ((std::array<double, 4>{m.LoadX, m.MomentX, m.LoadY, m.MomentY}),
                  (std::array<double, 4>{k.loadX, k.momentX, k.loadY, k.momentY})) << at;
        EXPECT_EQ(m.FirstX, k.firstX) << at;
        EXPECT_EQ(m.FirstY, k.firstY) << at;
    }
}

// A row from given loads and beam sums: the column sums and soft storeys of
// each direction's first row. Loads X 30 over 150 from row 2, Y 20 over 60
// from row 3; beams 10, 20, 1, 2. X: 530.4877 + 10 = 540.4877 against
// 530.4273 + 20 = 550.4273: case 1, Px = 540.4877 · 0.2 = 108.09754 (below
// 353.66). Y: 200 + 1 = 201 against 200 + 2 = 202: case 3, Py = 201 / 3 =
// 67, below row 3's soft storey 250; with that soft storey at 50, held at
// 50.
TEST_F(StoreyMechanismTest, ARowFromItsLoadsAndBeams) {
    StoreyLoads loads;
    loads.LoadX = 30, loads.MomentX = 150, loads.FirstX = 2;
    loads.LoadY = 20, loads.MomentY = 60, loads.FirstY = 3;
    const std::array<double, 5> beams{0, 10, 20, 1, 2};
    for (const float soft : {250.0f, 50.0f}) {
        softY[3] = soft;
        const StoreyMechanism m = StoreyLoadsMechanism(loads, beams, columns, softX, softY, SinglePrecisionMechanismLimit);
        EXPECT_EQ(m.FirstX, 2);
        EXPECT_EQ(m.MomentY, 60);
        ExpectSide(m.X, 1, 530.4877, 10, 108.09754, "X");
        ExpectSide(m.Y, 3, 200, 1, soft == 50.0f ? 50.0 : 67.0, "Y");
    }
}

// Block 2's row 4 over base row 0: its own load 50 over 9 m, its column sums
// 7 and its own column's beams 1000: 1007 on both X sides, case 1, Px =
// 1007 · 50 / 450 = 111.889, held at its soft storey's 0. No row of block 2
// is above row 4, and rows of block 1 give it nothing.
TEST_F(StoreyMechanismTest, ARowTakesOnlyItsBlocksRows) {
    const StoreyMechanism m = StoreyRowMechanism(Inputs(), 2, 0, SinglePrecisionMechanismLimit);
    EXPECT_EQ((std::array<double, 2>{m.LoadX, m.MomentX}), (std::array<double, 2>{50, 450}));
    EXPECT_EQ(m.FirstX, 4);
    ExpectSide(m.X, 1, 7, 1000, 0, "block 2");
}

// A block without loaded rows: the first row is the row count (4), no load
// and no moment; the capacity is 0 under the printed rows' rule, and under
// the viewer's it is compared too: a soft-storey capacity of −1 at row 4
// holds it at −1.
TEST_F(StoreyMechanismTest, ARowWithoutLoadsTakesTheRowCountAndNoCapacity) {
    softX[4] = -1;
    const StoreyMechanism printed = StoreyRowMechanism(Inputs(), 3, 0, PrintedRowMechanismLimit);
    const StoreyMechanism viewer = StoreyRowMechanism(Inputs(), 3, 0, SinglePrecisionMechanismLimit);
    EXPECT_EQ(printed.FirstX, 4);
    EXPECT_EQ(printed.FirstY, 4);
    EXPECT_DOUBLE_EQ(printed.LoadX, 0);
    EXPECT_DOUBLE_EQ(printed.MomentX, 0);
    EXPECT_DOUBLE_EQ(printed.X.Capacity, 0);
    EXPECT_DOUBLE_EQ(viewer.X.Capacity, -1);
}

// The soft-storey limit (case 1: column 7, no beams; load 1, moment 10, so
// the capacity is 0.7):
// - soft 0.5: held at 0.5 under both rules;
// - soft 0.7f (0.699999988): 0.7 rounded to single precision is 0.7f, not
//   above it, so the single precision compare keeps 0.7; the plain compare
//   finds 0.7 > 0.699999988 and holds it there;
// - soft 2: kept at 0.7 under both.
TEST(GoverningMechanism, TheSoftStoreyLimit) {
    const std::array<float, 5> columns{0, 7, 8, 0, 0};
    const struct {
        float soft;
        double single, plain;
    } cases[] = {{0.5f, 0.5, 0.5}, {0.7f, 0.7, static_cast<double>(0.7f)}, {2.0f, 0.7, 0.7}};
    for (const auto& k : cases) {
        const MechanismSide s = GoverningMechanism(1, columns, 0, 0, 1, 10, k.soft, SinglePrecisionMechanismLimit);
        const MechanismSide p = GoverningMechanism(1, columns, 0, 0, 1, 10, k.soft, PrintedRowMechanismLimit);
        EXPECT_EQ(s.Case, 1);
        EXPECT_DOUBLE_EQ(s.Total, 7);
        EXPECT_DOUBLE_EQ(s.Capacity, k.single) << k.soft;
        EXPECT_DOUBLE_EQ(p.Capacity, k.plain) << k.soft;
    }
    EXPECT_NE(0.7, static_cast<double>(0.7f));
}

}  // namespace
}  // namespace engineering
