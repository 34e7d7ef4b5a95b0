/*
 * Links piers of continued walls, drops those without length, optionally raises low ones, then
 * numbers and sorts the rest. Linking must come first: it reads the incoming Number, which
 * NumberPiers overwrites, and it needs the full list. The rows travel by value, so the caller's
 * list is not changed unless it is moved in.
 */
#include "engineering/masonry/pier_order.h"

#include <algorithm>
#include <unordered_map>

#include "platform/rt/convert.h"

namespace engineering::masonry {

namespace {

void LinkContinuedWalls(std::vector<PierOrderRow>& t, int seismicCode) {
    std::unordered_map<std::int32_t, std::size_t> lastPier;  // line -> index of its largest number
    for (std::size_t k = 0; k < t.size(); ++k) {
        const auto it = lastPier.find(t[k].Line);
        // The strict comparison keeps the first row when two share a line's largest number.
        if (it == lastPier.end() || t[k].Number > t[it->second].Number) lastPier[t[k].Line] = k;
    }
    for (std::size_t k = 0; k < t.size(); ++k) {
        PierOrderRow& p = t[k];
        if (p.Line > 0 && p.Number == 1) {
            if (p.PreviousLine > 0 && (seismicCode == 6 || !p.StartJoined)) {
                const auto it = lastPier.find(p.PreviousLine);
                if (it != lastPier.end()) {
                    // Links are positions counted from 1 in the full list, the same count as Row.
                    // They do not index the returned list, which is shorter and reordered. Both
                    // ends are linked to each other.
                    p.Link = static_cast<std::int32_t>(it->second) + 1;
                    t[it->second].Link = static_cast<std::int32_t>(k) + 1;
                }
            }
        } else if (p.Place > 1) {
            p.Link = 1;
        }
    }
}

void RaiseLowPiers(std::vector<PierOrderRow>& t) {
    for (PierOrderRow& p : t) {
        const double w = (p.GapBefore + p.GapAfter) / 2 + p.Length;
        if (!(w > 0) || p.Height >= 100) continue;
        // Gaps of 100 and 60 with a length of 120 give w = 200, so a wall height of 150 yields 90.
        // A pier is only ever raised, and the result is capped at 100.
        const double h = std::min(100.0, p.WallHeight * p.Length / w);
        if (p.Height < h) p.Height = static_cast<std::int32_t>(rt::CInt(h));
    }
}

void NumberPiers(std::vector<PierOrderRow>& t, std::int32_t storeyRows) {
    std::vector<std::vector<std::size_t>> byRow(static_cast<std::size_t>(std::max(storeyRows, 0)) + 1);
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k].Storey >= 1 && t[k].Storey <= storeyRows && (t[k].Direction == 1 || t[k].Direction == 2))
            byRow[static_cast<std::size_t>(t[k].Storey)].push_back(k);
    // One storey with more than 99 piers switches all storeys to 1000, so that numbers do not run
    // into the next storey: the second pier of storey 3 is 302, or 3002.
    std::int32_t base = 100;
    for (const auto& row : byRow)
        if (row.size() > 99) base = 1000;
    for (std::int32_t r = 1; r <= storeyRows; ++r) {
        std::int32_t n = 0;
        // Direction 1 is numbered before direction 2 in one running count. Rows with another
        // direction or a storey out of range keep their incoming number.
        for (const int d : {1, 2})
            for (const std::size_t k : byRow[static_cast<std::size_t>(r)])
                if (t[k].Direction == d) t[k].Number = r * base + ++n;
    }
}

}  // namespace

std::vector<PierOrderRow> OrderPiers(std::vector<PierOrderRow> rows, int seismicCode, std::int32_t storeyRows,
                                     bool raiseLowPiers) {
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k].Row = static_cast<std::int32_t>(k) + 1;
    LinkContinuedWalls(rows, seismicCode);
    std::vector<PierOrderRow> t;
    t.reserve(rows.size());
    for (const PierOrderRow& p : rows)
        if (p.Length > 0) t.push_back(p);
    if (raiseLowPiers) RaiseLowPiers(t);
    NumberPiers(t, storeyRows);
    // Stable, so rows left with equal numbers stay in their incoming order.
    std::stable_sort(t.begin(), t.end(), [](const PierOrderRow& a, const PierOrderRow& b) { return a.Number < b.Number; });
    return t;
}

}  // namespace engineering::masonry
