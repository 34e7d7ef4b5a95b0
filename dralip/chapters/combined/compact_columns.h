#pragma once
// The combined analysis and design chapter of the columns: per column one
// block (geometry, load table, design rows with checks, reinforcement) with
// its interaction diagram beside it and a rule across the page; printer and
// graphic page file only.

#include <cstdint>

namespace dralip::combined {

// The chapter index entry of the chapter.
inline constexpr int CompactColumnsChapter = 39;

// `start`: the member number to start from (0: the first column); set to the
// position in the print order the chapter started at.
void PrintCombinedColumns(double& start);

// The print-order position of member number `start` (1 when 0 or not found
// before the end of the table; `start` itself when the scan runs out).
std::int32_t StartPosition(double start, std::int32_t (*numberAt)(std::int32_t position), std::int32_t tableEnd);

}  // namespace dralip::combined
