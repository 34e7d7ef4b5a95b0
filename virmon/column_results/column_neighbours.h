#pragma once
// The stack of a column through the storeys and the reinforcement labels of
// its nearest neighbours above and below, for the column reinforcement tool
// window.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

// Column index per storey (entry 0 unused; entries 1..StoreyCount, storey
// 100 included), 0 where the stack has no column.
extern std::vector<std::int32_t> ColumnsAbove;

// Fills ColumnsAbove for the stack of column `column`: the columns of the
// same number within their storeys, gaps filled from the up and down links.
void FindColumnsAbove(std::int32_t column);

// The labels of the nearest column above and below ("S1105 (30/60)-4ø16");
// empty where there is none. Leaves the last neighbour's ".SMX" record in
// the shared buffer.
void ColumnNeighbourRebar(std::int32_t column, std::string& above, std::string& below);

// The two labels the column reinforcement tool window prints under its
// heading, the column above first; set when the window opens for a column.
struct ColumnNeighbourLabelState {
    std::string Above, Below;
};
extern ColumnNeighbourLabelState ColumnNeighbourLabels;

}  // namespace virmon
