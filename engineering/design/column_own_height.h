#pragma once
// The height of a column between its own top and bottom levels, which the
// record preparation keeps in its column-table entry: the top level of its
// ".COL" record, and the top level of the member below or, on a foundation,
// the base level of its plan position. A column founded below the lowest
// storey level (or above it) gets its own height, not its storey's. The
// viewer's shear checks take it from here; the printed joint shear chapter,
// which finds the same two levels in the records themselves, takes its rule
// of the height from here.

#include <cstdint>

namespace engineering {

struct ColumnLevels {
    double Top = 0, Bottom = 0;  // m
};

// A top level of 0 is not given: the column's storey level stands for it.
// A bottom level of 0 over a member below is that member's top level not
// given: the level of the member's storey stands for it.
ColumnLevels ColumnOwnLevels(std::int32_t column);

// What the callers ask of the height.
struct ColumnHeightRules {
    bool RoundToMillimetre = false;  // the difference rounded to whole mm, halves to even
    double Least = 0;                // m: a height below this ...
    double Taken = 0;                // ... is taken as this
};

// Top less bottom under the caller's rules.
double ColumnHeightBetween(const ColumnLevels& levels, const ColumnHeightRules& rules);

// The same between the column's own levels (ColumnOwnLevels).
double ColumnOwnHeight(std::int32_t column, const ColumnHeightRules& rules);

}  // namespace engineering
