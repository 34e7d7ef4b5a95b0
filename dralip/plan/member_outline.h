#pragma once
// The full plan outline of a vertical member for the printed chapters.

#include <cstdint>

namespace dralip {

// The outline of column `column` on node `node` in the work polygon (cm about
// the node's axis crossing), with the corner table and indices of a curved
// member in model::ColumnOutlineSides: as the viewer builds it, except that a
// rectangle only grows by a margin above 0. The steel profile part list is
// cleared first.
void BuildColumnOutline(std::int32_t node, std::int32_t column, double margin, std::int32_t circlePoints);

}  // namespace dralip
