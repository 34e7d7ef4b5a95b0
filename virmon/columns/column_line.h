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

// The columns (column table indexes) of `column`'s line in storeys 1 to the
// storey count: at its plan position or linked to it as the line's
// continuation (FindColumnsAbove); at most 99, highest member number first.
std::vector<std::int32_t> ColumnLineList(std::int32_t column);

// The first row shown and the row of the current column (a, 0-based in the
// list of n) in a window of ten rows.
struct ColumnLineView {
    int Offset = 0;
    int CurrentRow = 0;
};
ColumnLineView ColumnLineWindowRows(int a, int n);

// The mark behind a wall's row: " #" inside the critical height of ".HCR",
// " -" above it, nothing without the file or for a column; and the wall's
// web length (its length less the two end zones). The wall's storey is that
// of `member`, or of the member whose bars it carries (the reinforcement
// record's copy source and mark). A column's web length is its longer side
// less the two covers.
struct ColumnLineWall {
    std::string Suffix;
    double WebLength = 0;  // cm
};
ColumnLineWall ColumnLineWallOf(std::int32_t column, const model::VerticalMemberRecord& member,
                                const model::VerticalRebarRecord& rebar);

// The web group of a column's reinforcement record: its count and diameter,
// or for a welded-mesh code the mesh's wires over the column's web length
// (ColumnLineWallOf) and the mesh's wire diameter.
struct ColumnWebGroup {
    int Count = 0;
    int Diameter = 0;
};
ColumnWebGroup ColumnWebGroupOf(std::int32_t column, const model::VerticalRebarRecord& rebar,
                                const model::VerticalMemberRecord& member = {});

// The reinforcement text and the As/Ac text ("=" + ratio in "#0.0000", and
// the wall mark) of a rectangular or circular column from its ".COL" and
// reinforcement records; a welded-mesh web counts its wires over the web
// length.
struct ColumnLineTexts {
    std::string Bars;
    std::string Ratio;
};
ColumnLineTexts ColumnLineRowTexts(std::int32_t column, const model::VerticalRebarRecord& rebar,
                                   const model::VerticalMemberRecord& member = {});

// A typed size: the leading number of the text rounded to a whole number
// (halves to even) when that is from 1 to 32767, else `stored`.
std::int16_t TypedColumnSize(const std::string& text, std::int16_t stored);

}  // namespace virmon
