#pragma once
// The tie designs already made, by their inputs: a design whose inputs are
// bit-equal to those of one made before gives back that design's results
// without working them out again (most columns of a building share theirs
// with others). Used by the thread that made it; on another thread it only
// designs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <unordered_map>

#include "engineering/design/column_ties.h"

namespace engineering {

class TieDesignMemo {
public:
    // DesignColumnTies(t, c, bars, o), or the results it gave for the same
    // inputs (every field of the four, bit for bit).
    void Design(TieDesign& t, const TieColumn& c, const TieBars& bars, const TieOptions& o);

    // Every input word: the design's 19 fields, the column's 31, the bars' 17
    // and the options' 29.
    static constexpr std::size_t DesignWords = 19, ColumnWords = 31;
    static constexpr std::size_t KeyWords = DesignWords + ColumnWords + 17 + 29;
    using Key = std::array<std::uint64_t, KeyWords>;
    static Key KeyOf(const TieDesign& t, const TieColumn& c, const TieBars& bars, const TieOptions& o);

    std::size_t Size() const { return kept_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Past this many designs the memo starts again.
    static constexpr std::size_t MaxKept = 2048;
    std::thread::id owner_ = std::this_thread::get_id();
    std::unordered_map<Key, TieDesign, KeyHash> kept_;
};

}  // namespace engineering
