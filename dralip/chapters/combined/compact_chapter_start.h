#pragma once
// The start of a combined member chapter: the print order of its members, a
// new page and its chapter index entry, and the place in the print order
// of the member the user asked to start from.

#include <cstdint>
#include <functional>

namespace dralip::combined {

// The print order of `orderKind` (BuildMemberOrder), a new page, 3 mm up,
// and the index entry with its start page.
void BeginCompactChapter(int orderKind, int entry, const char* turkish, const char* english);

// The print-order position whose member has the number `start`: 1 for 0,
// and 1 when the scan meets a table entry without a member number before
// it; `fallback` when the scan runs out at `tableEnd`. `numberOf` gives the
// member number of a table index.
std::int32_t CompactStartPosition(double start, std::int32_t tableEnd, const std::function<std::int32_t(std::int32_t)>& numberOf,
                                  std::int32_t fallback);

}  // namespace dralip::combined
