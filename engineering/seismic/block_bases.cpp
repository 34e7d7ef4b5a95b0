/*
 * Finds the rows on which the blocks of a building stand. The search first settles the base level,
 * then walks the members in their given order and lists the top rows of those that cross that
 * level, and last fills the per-block table, with a fallback for blocks that no member reached.
 * Each listed row influences whether later members are accepted, so member order matters.
 */
#include "engineering/seismic/block_bases.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

template <class T>
T At(const std::vector<T>& v, long i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}

// Counts the rows of each storey and stops at the first storey with more than one. A storey
// without rows is passed over without ending the search: counts of 1, 1, 0, 1, 3 for storeys 1 to
// 5 give 4.
int32_t LastSingleStorey(const BlockBaseInputs& in) {
    std::vector<int32_t> rows(201, 0);
    for (long r = 1; r <= in.RowTableCount; ++r) {
        const int32_t s = At(in.RowStorey, r);
        if (s >= 0 && s <= 200) rows[static_cast<std::size_t>(s)] += 1;
    }
    int32_t last = 0;
    for (int32_t s = 1; s <= std::min(in.StoreyCount, 200); ++s) {
        if (rows[static_cast<std::size_t>(s)] > 1) break;
        if (rows[static_cast<std::size_t>(s)] == 1) last = s;
    }
    return last;
}

bool Listed(const BlockBaseInputs& in, const BlockBases& out, const BaseRowMember& m, int32_t top, int32_t block) {
    for (const auto& [row, b] : out.BaseRows) {
        if (row == top) return true;
        if (in.BlockMode == 0 && b == block) return true;
        // In mode 1 a column is also covered when a listed row lies strictly between its foot and
        // top rows and links directly up to that top row.
        if (m.Column && in.BlockMode == 1 && m.BottomRow < row && row < top && At(in.RowAbove, row) == top) return true;
    }
    return false;
}

}  // namespace

BlockBases FindBlockBases(const BlockBaseInputs& in) {
    BlockBases out;
    out.LastSingleStorey = LastSingleStorey(in);
    out.BaseLevel = in.BaseLevel;
    const float single = At(in.StoreyLevel, out.LastSingleStorey);
    if (out.BaseLevel < single && in.BlockCount > 1 && in.KeepBaseLevel == 0 && in.RowTableCount > in.AnalysisRowCount)
        out.BaseLevel = single;

    // The half metre is a tolerance: with a base level of 3.0 m a top row must lie above 3.5 m,
    // and a foot may lie at up to 3.5 m.
    const double base = static_cast<double>(out.BaseLevel) + 0.5;
    for (const BaseRowMember& m : in.Members) {
        const int32_t top = m.TopRow;
        if (!(At(in.RowLevel, top) > base)) continue;
        // Foot storey 0 is the foundation and passes without a level test.
        if (m.FootStorey != 0 && !(At(in.StoreyLevel, m.FootStorey) <= base)) continue;
        const int32_t block = At(in.RowBlock, top);
        if (!Listed(in, out, m, top, block)) out.BaseRows.emplace_back(top, block);
    }

    const auto blockIndex = [](int32_t b) { return static_cast<std::size_t>(std::clamp(b, 0, 200)); };
    // A later row of the same block overwrites an earlier one, so the last row found stands.
    for (const auto& [row, b] : out.BaseRows) out.BlockBaseRow[blockIndex(b)] = row;
    // Without a listed row there is no storey bound: no further block gets one.
    if (!out.BaseRows.empty()) {
        const int32_t bound = At(in.RowStorey, out.BaseRows.back().first);
        for (int32_t b = 1; b <= std::min(in.BlockCount, 200); ++b) {
            if (out.BlockBaseRow[blockIndex(b)] != 0) continue;
            // There is no break, so the highest-numbered row of the block at or below the bound
            // storey wins.
            for (long d = 1; d <= in.AnalysisRowCount; ++d)
                if (At(in.RowBlock, d) == b && At(in.RowStorey, d) <= bound) out.BlockBaseRow[blockIndex(b)] = static_cast<int32_t>(d);
        }
    }
    // Block 0 can be listed beside the numbered blocks and push the list past the block count. The
    // cut comes after the per-block table is filled, so that table keeps entries for rows dropped
    // here.
    if (in.BlockMode == 0 && static_cast<long>(out.BaseRows.size()) > in.BlockCount)
        out.BaseRows.resize(static_cast<std::size_t>(std::max(in.BlockCount, 0)));
    return out;
}

PanelDirections PanelEndColumnDirections(int32_t axisId, double slope) {
    const bool firstFamily = axisId <= 2000;
    const double theta = firstFamily ? std::atan(slope) : -std::atan(slope);
    // The sign of the angle does not matter here. A slope of 0.5 is about 0.464 rad and counts in
    // one direction; 0.55 is about 0.503 rad and counts in both.
    const bool both = std::fabs(theta) > 0.5;
    return {!firstFamily || both, firstFamily || both};
}

}  // namespace engineering
