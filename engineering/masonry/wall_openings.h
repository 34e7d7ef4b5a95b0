#pragma once
// The openings of the walls on line members: the entries of kind 2 of the
// window table, by line member (beam-table entry), each list in table order.
// Built once for a whole report from the project's window table, which ends
// at its first entry whose member is 0.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engineering::masonry {

struct WallOpening {
    std::int32_t Position = 0;  // cm from the wall's start
    std::int32_t Width = 0;     // cm
    std::int32_t Sill = 0;      // cm above the wall's foot
    std::int32_t Height = 0;    // cm
};

using WallOpeningIndex = std::unordered_map<std::int32_t, std::vector<WallOpening>>;

WallOpeningIndex OpeningsByLineMember();

// The openings of line member `member`; an empty list when it has none.
const std::vector<WallOpening>& OpeningsOf(const WallOpeningIndex& index, std::int32_t member);

}  // namespace engineering::masonry
