/*
 * Makes one pass over the column table to count matching columns and tally them by storey, then a
 * second pass over the tallies to pick the storey.
 */
#include "model/project/isolated_columns.h"

#include <algorithm>
#include <array>

namespace model {

IsolatedColumns IsolatedColumnsOf(const ProjectModel& m) {
    IsolatedColumns r;
    std::array<std::int32_t, 100> perStorey{};
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, decltype(m.ColumnTable)::Upper);
    for (std::int32_t k = 1; k <= columns; ++k) {
        const ColumnEntry& c = m.ColumnTable[k];
        if (c.V20 <= 0 || c.V21 <= 0) continue;
        ++r.Count;
        const std::int32_t s = MemberStorey(c.Number, m.ColumnDivisor);
        // A column whose storey falls outside 0..99 still counts in Count; it only gets no tally.
        if (s >= 0 && s <= 99) ++perStorey[static_cast<std::size_t>(s)];
    }
    std::int32_t best = 0;
    // Storey 0 is tallied but cannot win, since the search starts at 1.
    for (std::int32_t s = 1; s <= m.StoreyCount && s <= 99; ++s) {
        if (perStorey[static_cast<std::size_t>(s)] > best) {
            best = perStorey[static_cast<std::size_t>(s)];
            r.Storey = s;
        }
    }
    return r;
}

}  // namespace model
