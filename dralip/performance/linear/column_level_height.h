#pragma once

#include <cstdint>

namespace dralip::linear {

// A column's height from the levels of its column-table entry (top level
// less bottom level, m). Below 0.2 m, and for a column outside the table
// (an absent end column, number 0), it counts as 1.0.
double ColumnLevelHeight(std::int32_t column);

}  // namespace dralip::linear
