#pragma once
// The bars of a rectangular column whose real outline is not the plain
// rectangle (arched long sides): the layout made on the rectangle is carried
// onto the real outline, each bar keeping its fraction of the bar edge it
// lies on, measured along the outline's cover path (the shared routine
// engineering::CarryBarsOntoOutline). The real outline, brought into the
// editor's axes, is left in the work polygon. Tests reset the state with
// `SectionOutline = SectionOutlineState{}`.

#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"
#include "platform/rt/table.h"

namespace virmon {

struct CoverPathRecord {
    float X = 0, Y = 0;
    float SideLength = 0;  // of the side that ends at this record
    float Spare = 0;
};

struct SectionOutlineState {
    // Pairs 1..4 the corners, 5 repeating 1; 6..9 scratch.
    rt::Table<common::Vec2, 0, 10> OutlineCorners;
    rt::Table<std::int32_t, 0, 4> OutlineCornerPoints;  // outline point at corner 1..4
    rt::Table<common::Vec2, 0, 10> PlainBarCorners;
    std::vector<CoverPathRecord> CoverPath{1};          // records 1..n, n repeating 1
    std::int16_t OutlineCopyCount = 0;
    rt::Table<float, 0, 100> OutlineCopyX, OutlineCopyY;
};

extern SectionOutlineState SectionOutline;

// Carries the bars of ColumnBars, laid out on the rectangle now in the work
// polygon with bar cover `cover`, onto the real outline of column `member`
// at plan position `position`; `quarterTurn` when the section was laid out
// with its dimensions exchanged. Bars stay where they are when the outline
// has no marked corners.
// The outline is moved to the centre of its base rectangle before it is
// turned, so a column set off its node gets its bars on its own outline.
void MoveBarsOntoOutline(std::int32_t position, std::int32_t member, double cover, bool quarterTurn);

}  // namespace virmon
