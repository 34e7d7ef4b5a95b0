#pragma once
// Routines of the column results that the column routines here call, until
// the column results are built: they change nothing.

#include <cstdint>

namespace virmon {

// Re-runs the design of column `column` with its current sizes and writes its
// reinforcement record; mode 2 after a size change.
void RedesignColumn(std::int32_t column, std::int32_t mode);

}  // namespace virmon
