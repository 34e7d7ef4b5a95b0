#pragma once
// The column punching chapter: its title and explanatory picture, then for
// every column in print order the punching check of the slab at it (the
// admission and thickness, the critical section with its plan sketch, the
// verdict, the punching reinforcement with its sketch) and the column's
// printed block, each closed by a full-width rule.

#include <cstdint>

#include <QImage>

namespace dralip::shear_punching {

void PrintColumnPunchingCheck();

// The check of one column (its column-table index): result -1 when the
// column is not checked (nothing printed), 0 when it passes or punching
// reinforcement was designed, 1 when it fails.
void CheckColumnPunching(std::int16_t& result, std::int32_t column);

// The chapter's explanatory figure of the critical perimeter.
QImage ColumnPunchingFigure(bool english);

}  // namespace dralip::shear_punching
