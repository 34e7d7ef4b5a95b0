#pragma once
// The two moment capacities kept in the reinforcement record of a wall-like
// column at the foot of its stack (no column below), for the start-up check
// of such columns.

#include <cstdint>

namespace virmon {

// Reads the column's ".COL" record; for a wall-like column with no column
// below, stores the larger X and the larger Y section capacity in its ".SMX"
// record and writes it back. Returns true when it wrote. The column's ".COL"
// record is left in the current vertical-member buffer, and the ".SMX" record
// as written in the current reinforcement buffer.
bool StoreWallBaseCapacities(std::int32_t column);

}  // namespace virmon
