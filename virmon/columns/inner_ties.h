#pragma once
// The inner hoops or the diamond tie of a rectangular column section, added
// to the section drawing lists that the column sheets' bar layout built.

#include <array>
#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace virmon {

// The drawing lists of a column section (cm, centre at the origin): points
// with their flags, lines (from, to, kind, tie group) and the extra-line
// table whose entry 0 names the tie group of the four lines in entries 1..4
// (from) and 6..9 (to). Kept here until the column results hold them.
struct SectionDrawingLists {
    struct Point {
        float X = 0, Y = 0;
        std::int32_t Flag = 0;
    };
    struct Line {
        float From = 0, To = 0;  // point numbers (1-based)
        float Kind = 0;          // 0 a tie line
        std::int32_t Group = 0;  // tie group; 0 the outline
    };
    std::vector<Point> Points;
    std::vector<Line> Lines;
    std::array<std::int16_t, 10> ExtraLines{};
    // The outline is held in the points as a polygon (not as four corners):
    // only points flagged 1 hold a bar near them.
    bool OutlineAsPolygon = false;
};

// Appends the inner hoops (tie arrangement 2) or the diamond tie (3) of
// rectangular column `column` at `position` to `lists`, after its four
// outline corners; nothing for other sections, walls or arrangements.
void AddInnerTieLines(std::int32_t position, std::int32_t column, const model::VerticalMemberRecord& member,
                      const model::VerticalRebarRecord& rebar, SectionDrawingLists& lists);

// The hoops of one set: k hoops over N bars give the bar numbers (from 0)
// of each hoop's two ends.
std::vector<std::array<int, 2>> DistributeHoops(int k, int N);

}  // namespace virmon
