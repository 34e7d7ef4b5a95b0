#pragma once
// The foundation mark of each column axis: 0 none found yet; a foundation
// member as its kind code x 1000 plus its table index (1 continuous
// footing, 2 single footing, 4 mat); the foundations check also stores the
// column-table row of a column it accepts, or 1 for an axis without a
// column. Filled by the foundations check and from the foundation geometry.
// Tests reset the state with `ColumnFoundationMarks = ColumnFoundationMarkState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct ColumnFoundationMarkState {
    rt::Table<std::int16_t, 0, 10001> ColumnAxisFoundation;
};

extern ColumnFoundationMarkState ColumnFoundationMarks;

// Marks every column axis 1..NodeCount from the foundation member under
// the column standing lowest at its node (FindNodeFoundations).
void MarkColumnFoundations();

}  // namespace virmon
