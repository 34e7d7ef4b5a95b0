/*
 * Prepares a combined chapter and finds the print position to start from; the scan reads the order
 * list, so BeginCompactChapter must run before CompactStartPosition.
 */
#include "dralip/chapters/combined/compact_chapter_start.h"

#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"

namespace dralip::combined {

void BeginCompactChapter(int orderKind, int entry, const char* turkish, const char* english) {
    BuildMemberOrder(orderKind);
    PrintPageHeader(0);
    Engine.LineY -= 3;
    column_wall::StartChapterEntry(entry, turkish, english);
}

std::int32_t CompactStartPosition(double start, std::int32_t tableEnd, const std::function<std::int32_t(std::int32_t)>& numberOf,
                                  std::int32_t fallback) {
    if (start == 0) return 1;
    for (std::int32_t i = 1; i <= tableEnd; ++i) {
        // Tests table index i, not the member at order position i, so a gap in the table ends the
        // scan with position 1.
        if (numberOf(i) == 0) return 1;
        if (i <= decltype(Engine.MemberOrderList)::Upper && numberOf(Engine.MemberOrderList[i]) == start) return i;
    }
    return fallback;
}

}  // namespace dralip::combined
