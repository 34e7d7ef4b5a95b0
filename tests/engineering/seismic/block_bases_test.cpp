#include "engineering/seismic/block_bases.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace engineering {
namespace {

using Rows = std::vector<std::pair<int32_t, int32_t>>;

// Storeys 1..3 at 3, 6 and 9 m; rows given as (storey, block, row above).
BlockBaseInputs Building(const std::vector<std::array<int32_t, 3>>& rows, int32_t blocks) {
    BlockBaseInputs in;
    in.RowStorey = {0};
    in.RowBlock = {0};
    in.RowAbove = {0};
    in.RowLevel = {0};
    for (const auto& [storey, block, above] : rows) {
        in.RowStorey.push_back(storey);
        in.RowBlock.push_back(block);
        in.RowAbove.push_back(above);
        in.RowLevel.push_back(3.0 * storey);
    }
    in.RowTableCount = in.AnalysisRowCount = static_cast<int32_t>(rows.size());
    in.StoreyLevel = {0, 3, 6, 9};
    in.StoreyCount = 3;
    in.BlockCount = blocks;
    return in;
}

// The last single storey is counted over the rows of the row table, and
// the blocks rise from it only when that table is longer than the force
// tables: rows of storeys 1, 2, 3, 3 with only three force rows give S1 = 2
// (storey 3 has two rows) and Lb = 6 m; with four force rows Lb stays 0.
TEST(BlockBases, LastSingleStoreyAndBaseLevel) {
    BlockBaseInputs in = Building({{1, 0, 2}, {2, 0, 3}, {3, 1, 0}, {3, 2, 0}}, 2);
    in.AnalysisRowCount = 3;
    BlockBases b = FindBlockBases(in);
    EXPECT_EQ(b.LastSingleStorey, 2);
    EXPECT_FLOAT_EQ(b.BaseLevel, 6.0f);
    in.KeepBaseLevel = 1;
    EXPECT_FLOAT_EQ(FindBlockBases(in).BaseLevel, 0.0f);
    in.KeepBaseLevel = 0;
    in.AnalysisRowCount = 4;
    b = FindBlockBases(in);
    EXPECT_EQ(b.LastSingleStorey, 2);
    EXPECT_FLOAT_EQ(b.BaseLevel, 0.0f);
    // Every storey with one row: S1 is the top storey.
    EXPECT_EQ(FindBlockBases(Building({{1, 0, 2}, {2, 0, 3}, {3, 0, 0}}, 1)).LastSingleStorey, 3);
}

// A common row 1 (storey 1, block 0) under two blocks: rows 2 and 4 of
// block 1, 3 and 5 of block 2 (storeys 2 and 3), row 6 (storey 2) and 7 of
// a third block that no member reaches; the base at 3 m, so a member
// crosses it when its top row is above 3.5 m and its foot at or below.
TEST(BlockBases, BaseRowsByBlockMode) {
    BlockBaseInputs in = Building({{1, 0, 2}, {2, 1, 4}, {2, 2, 5}, {3, 1, 0}, {3, 2, 0}, {2, 3, 7}, {3, 3, 0}}, 3);
    in.BaseLevel = 3;
    in.Members = {
        {2, 1, 1, true},   // storey 2 of block 1 on storey 1: crosses
        {4, 2, 2, true},   // storey 3 on storey 2 (6 m): does not cross
        {3, 1, 1, true},   // block 2
        {4, 1, 1, true},   // a column over two storeys: row 2 lies between, and row 4 is above it
        {4, 1, 1, false},  // the same as a wall panel: the linked-row rule is for columns only
        {5, 1, 1, true},   // block 2 likewise, linked through row 3
    };
    struct Case {
        int32_t mode;
        Rows rows;
    };
    for (const Case& c : {Case{0, {{2, 1}, {3, 2}}}, Case{1, {{2, 1}, {3, 2}, {4, 1}}}}) {
        in.BlockMode = c.mode;
        const BlockBases b = FindBlockBases(in);
        EXPECT_EQ(b.BaseRows, c.rows) << c.mode;
        EXPECT_EQ(b.BlockBaseRow[1], c.mode == 0 ? 2 : 4) << c.mode;  // the last listed row of a block wins
        EXPECT_EQ(b.BlockBaseRow[2], 3) << c.mode;
        // Block 3: its highest row whose storey is not above that of the
        // last listed row (storey 2 under mode 0, storey 3 under mode 1).
        EXPECT_EQ(b.BlockBaseRow[3], c.mode == 0 ? 6 : 7) << c.mode;
    }
}

// With one base row per block a longer list is cut to the block count (the
// blocks' base rows are taken before the cut); with several it is not.
TEST(BlockBases, ListCutToTheBlocksUnderModeZero) {
    BlockBaseInputs in = Building({{1, 0, 0}, {2, 1, 0}, {2, 2, 0}}, 2);
    in.Members = {{1, 0, 0, true}, {2, 0, 0, true}, {3, 0, 0, true}};
    BlockBases b = FindBlockBases(in);
    EXPECT_EQ(b.BaseRows, (Rows{{1, 0}, {2, 1}}));
    EXPECT_EQ(b.BlockBaseRow[2], 3);
    in.BlockMode = 1;
    EXPECT_EQ(FindBlockBases(in).BaseRows, (Rows{{1, 0}, {2, 1}, {3, 2}}));
    // No member crosses: no list and no block base row.
    in.Members.clear();
    b = FindBlockBases(in);
    EXPECT_TRUE(b.BaseRows.empty());
    EXPECT_EQ(b.BlockBaseRow[1], 0);
}

// A top row exactly 0.5 m above the base does not cross it; 0.51 m does.
TEST(BlockBases, HalfMetreAboveTheBase) {
    BlockBaseInputs in = Building({{1, 1, 0}, {1, 1, 0}}, 1);
    in.RowLevel = {0, 3.5, 3.51};
    in.BaseLevel = 3;
    in.BlockMode = 1;
    in.Members = {{1, 0, 0, true}, {2, 0, 0, true}};
    EXPECT_EQ(FindBlockBases(in).BaseRows, (Rows{{2, 1}}));
}

// A panel on an axis inclined 0.3 rad to its family's direction counts in
// that direction only; at 0.6 rad in both. Axes up to 2000 run in Y.
TEST(BlockBases, PanelEndColumnDirections) {
    struct Case {
        int32_t axis;
        double angle;
        bool x, y;
    };
    for (const Case& c : {Case{1001, 0, false, true}, Case{1500, 0.3, false, true}, Case{1500, -0.6, true, true},
                          Case{2001, 0, true, false}, Case{2500, 0.3, true, false}, Case{2500, 0.6, true, true}}) {
        const PanelDirections d = PanelEndColumnDirections(c.axis, std::tan(c.angle));
        EXPECT_EQ(d.X, c.x) << c.axis << " " << c.angle;
        EXPECT_EQ(d.Y, c.y) << c.axis << " " << c.angle;
    }
}

}  // namespace
}  // namespace engineering
