#pragma once
// Flags of a column table row that more than one computation reads.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

// The column of row `row` is confined (its confinement value beside the
// performance code 1 or more): the quantity take-offs run beam bars that
// end at a wide support of such a column fifty diameters in.
inline bool ConfinedColumn(std::int32_t row) {
    return row > 0 && decltype(Model.ColumnTable)::InRange(row) && Model.ColumnTable[row].V32 >= 1;
}

// The column of row `row` has its flag word (the same 16-bit value) set,
// any value but 0: the printed beam bars that end at a wide support of such
// a column are anchored straight in.
inline bool ColumnFlagWordSet(std::int32_t row) {
    return row > 0 && decltype(Model.ColumnTable)::InRange(row) && Model.ColumnTable[row].V32 != 0;
}

}  // namespace model
