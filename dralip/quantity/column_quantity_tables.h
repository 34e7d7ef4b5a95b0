#pragma once
// The column tables of one storey: formwork and concrete (the shear-wall
// panel rows first, then one row per column with a drop row under a column
// with a drop panel, and the storey totals).

#include <cstdint>

namespace dralip::quantity {

// The formwork and concrete table of storey s: the panel rows, the column
// rows and, when either printed, the bottom border and the totals row.
void PrintColumnFormworkTable(std::int32_t storey);

// The panel rows of storey s; returns whether they opened the table.
bool PrintPanelFormworkRows(std::int32_t storey);

// The table head (storey title and the four head lines), after a page
// break when the page is nearly full.
void PrintColumnFormworkHead(std::int32_t storey);
// The bottom border of the table.
void CloseColumnFormworkTable();

// The formwork height of a column (m): its top level less its foot, the
// level of the storey it stands on when that is 1 or more, else the foot
// level held for its position.
double ColumnFormworkHeight(double topLevel, std::int32_t footStorey, std::int32_t position);

// The level of a column's top: the record's, else (a record without one)
// the level of its own storey.
double ColumnTopLevel(float recordTop, std::int32_t storey);

// Whether a column-table entry is wall-like: its wall marker or its panel
// end-zone marker set.
bool WallLikeColumn(std::int32_t column);

// The material kind code of a material set as its table holds it (set 0
// the table's entry 0).
std::int32_t MaterialSetKindCode(std::int32_t set);

// The column and shear-wall rebar table of storey s: the panel rows, then
// the column-table members.
void PrintColumnRebarTable(std::int32_t storey);

}  // namespace dralip::quantity
