#pragma once
// The column line of a column: the columns of every storey at its plan
// position, top storey first, with their sizes, bars and steel ratios, as the
// column line size window lists them ten rows at a time, and the reading of
// typed sizes back into the column table.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace virmon {

// The columns (column table indexes) standing at `column`'s plan position in
// every storey (1..99), highest member number first.
std::vector<std::int32_t> ColumnLineList(std::int32_t column);

// The first row shown and the row of the current column (a, 0-based in the
// list of n) in a window of ten rows.
struct ColumnLineView {
    int Offset = 0;
    int CurrentRow = 0;
};
ColumnLineView ColumnLineWindowRows(int a, int n);

// The reinforcement text and the As/Ac text ("=" + ratio in "#0.0000") of a
// rectangular or circular column from its reinforcement record (a welded-mesh
// web is left out).
struct ColumnLineTexts {
    std::string Bars;
    std::string Ratio;
};
ColumnLineTexts ColumnLineRowTexts(std::int32_t column, const model::VerticalRebarRecord& rebar);

// A typed size: the whole number of the text when it is one from 1 to 32767,
// else `stored` (other text keeps the stored size).
std::int16_t TypedColumnSize(const std::string& text, std::int16_t stored);

}  // namespace virmon
