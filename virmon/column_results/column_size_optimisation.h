#pragma once
// The size optimisation of one rectangular or circular column: the column
// redesigned for a grid of trial sizes around its current size, each trial
// priced, the grid shown on the size window. The trials work on copies: the
// column's size and its ".SMX" record are the same after the trials as
// before; only the apply button writes a new design.

#include <cstdint>

#include "model/results/records.h"
#include "platform/gui/picture.h"
#include "platform/rt/table.h"

namespace virmon {

struct SizeOptimisationState {
    // Value of the trial of width i and depth j (1..7): cost / 1000 x 10000,
    // 0 over the largest steel ratio, negative when the joint shear fails.
    rt::Table<rt::Table<double, 0, 10>, 0, 10> SizeCostGrid;
    std::int32_t Column = 0;
    std::int32_t LayoutCode = 2;            // 2 rectangular (7 rows), 1 circular (1 row)
    std::int32_t FirstWidth = 0, FirstDepth = 0;
    // The size and record saved when the window opened; put back unless applied.
    bool Saved = false;
    std::int16_t SavedDim1 = 0, SavedDim2 = 0;
    model::VerticalRebarRecord SavedRecord;
};

extern SizeOptimisationState SizeOptimisation;

// The trial grid of column `column` (SizeCostGrid); leaves the column's size
// and its ".SMX" record as they were.
void ComputeSizeTrials(std::int32_t column);

// What command 37 copies on every press, the window open or not: the
// column's two sizes and its ".SMX" record become the ones the cancel puts
// back (another column's saved size is put back on it first).
void SaveColumnSizeForOptimisation(std::int32_t column);

// Command 37: saves the column's size and record, computes the grid and
// draws it on the size window tool3 (virmon/rebar_options/size_window.h).
void ColumnSizeOptimisation(std::int32_t column);

// The size window's buttons: apply redesigns and writes the column at the
// chosen size (and its line), then shows its sheet; cancel (and any other
// way of closing) puts back the size and the record saved when the window
// opened.
void ApplyColumnSize();
void CancelColumnSize();
void ColumnSizeWindowClosed();
// A click on cell c of the grid: that trial size becomes current and the grid is made again.
void PickColumnSizeCell(std::int32_t c);
// The same by trial: width i and depth j (1..7).
void ChooseTrialSize(std::int32_t i, std::int32_t j);


}  // namespace virmon
