#pragma once
// The closing passes over a masonry pier table, as both the viewer's pier
// table and the printed masonry chapter run them once every wall is cut:
// the continuation links of continued walls, the removal of piers of no
// length, the raising of low piers beside openings, the numbering by storey
// row and direction and the order by number.

#include <cstdint>
#include <vector>

namespace engineering::masonry {

// What these passes read and write of one pier.
struct PierOrderRow {
    std::int32_t Line = 0;         // beam-table entry of the wall's line member
    std::int32_t Place = 0;        // place of the pier in its wall, 1 at the start
    std::int32_t Storey = 0;       // storey row of the wall
    int Direction = 0;             // 1 along X, 2 along Y
    double Length = 0;             // cm
    double WallHeight = 0;         // clear height of the wall, cm
    double GapBefore = 0;          // width of the opening before the pier, cm
    double GapAfter = 0;           // width of the opening after the pier, cm
    // The line member continuing the wall beyond its start (0 for none) and
    // whether other members meet the wall's start.
    std::int32_t PreviousLine = 0;
    bool StartJoined = false;
    std::int32_t Height = 0;       // cm; raised by the low-pier pass
    std::int32_t Number = 0;       // the place in the wall, at the end the printed number
    std::int32_t Link = 0;         // continuation link
    std::int32_t Row = 0;          // the pier's row (1-based) in the table as it was cut, set by OrderPiers
};

// Runs the passes over `rows` (the table as cut, row k at index k - 1):
// 1. links: the first pier of a wall continued beyond its start, when the
//    wall's start meets no other member (or always under seismic code 6),
//    and the pier of the previous wall with the largest number (the first
//    of equals) hold each other's row; every later pier of a wall holds 1;
//    later rows overwrite what earlier ones wrote;
// 2. piers of no length leave the table, the others close up in order; the
//    links keep the rows they were given;
// 3. with `raiseLowPiers`, a pier lower than 1 m whose length with half of
//    each opening beside it is above 0 is raised to its wall's height times
//    its length over that width, at most 100 cm, rounded;
// 4. storey row by storey row (1 to `storeyRows`), the piers along X and
//    then those along Y, each in table order, get row x base + running
//    number, the base 100, or 1000 when a row holds more than 99 of them;
// 5. the rows in rising order of their numbers (equal numbers keep their
//    order).
std::vector<PierOrderRow> OrderPiers(std::vector<PierOrderRow> rows, int seismicCode, std::int32_t storeyRows,
                                     bool raiseLowPiers);

}  // namespace engineering::masonry
