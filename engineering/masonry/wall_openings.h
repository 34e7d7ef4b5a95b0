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

// One piece of a wall between its openings (a pier), in cm and m along the wall.
struct WallPierCut {
    double Length = 0;          // cm
    double Height = 0;          // cm
    std::int32_t Sill = 0;      // of the opening after the pier (0 for the last)
    std::int32_t Width = 0;     // of the opening after the pier (0 for the last)
    double Start = 0, End = 0;  // m from the wall's start
};

// The piers of a wall `lengthM` long between its openings, taken in table
// order (not sorted): a pier runs from the end of the previous opening to
// the start of the next. Its height is that of the opening after it,
// lowered to the height of the opening after that one when that is lower;
// the last pier keeps the last opening's height, or `clear` (cm) when the
// wall has no opening.
std::vector<WallPierCut> CutWallAtOpenings(const std::vector<WallOpening>& openings, double lengthM, double clear);

}  // namespace engineering::masonry
