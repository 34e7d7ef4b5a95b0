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

}  // namespace dralip::combined
