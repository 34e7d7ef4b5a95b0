#pragma once
// Tidying of the bar lines of a section laid from its outline (PolygonBars
// on the side records of SectionGeometry) before they are stored: the lines
// follow their side records again, a side's bars are lined up with those of
// the facing side, and two end-zone lines whose bars meet closer than 3 cm
// are shortened.

#include <cstdint>
#include <vector>

namespace virmon {

// Lines from the side records, sides aligned to their facing sides, and
// every line's bars laid again evenly with the line's diameter.
void RebuildBarLines();

// Re-lays side `side` between the bars of its facing side nearest to its
// own end bars, with their count. `lineOf` holds each bar's line (by bar);
// empty: the bars' present lines.
void AlignToParallelBars(std::int32_t side, const std::vector<std::int32_t>& lineOf = {});

// Shortens neighbouring end-zone lines whose bars lie closer than 3 cm.
void SeparateZoneBars();

}  // namespace virmon
