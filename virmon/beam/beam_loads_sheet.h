#pragma once
// The loads sheet of a beam or wall panel in the member tool window: every
// ".LOA" load of the member as a block or arrow in rows that keep the loads
// of different sources apart, with its values, length and source, above the
// member and its supports; the member's own dead load is the last row.

#include <cstdint>
#include <vector>

namespace virmon {

// A load of the sheet (m from the start node, t/m or t).
struct SheetLoad {
    double Start = 0, Length = 0;
    double Gs = 0, Ge = 0, Qs = 0, Qe = 0;
    std::int32_t Source = 0;
    std::int32_t Group = 0, Row = 0;
    bool DeadLoad = false;
};

// Settings of the sheet without a place in the options file: a named
// setting, loaded with the beam design values.
struct LoadSheetSettings {
    double ClearSpanOption = 0;     // 1 with the slab-overlap option: the dead load covers the whole axis
};

extern LoadSheetSettings LoadSheet;

// Groups (a source's loads that follow each other along the span) and rows
// (groups that do not overlap share a row). Returns the row count, at least 1.
std::int32_t ArrangeLoadRows(std::vector<SheetLoad>& loads);

// The member's own dead load, t/m: the beam-table load less the slab over the
// member's width, with its haunches spread over the axis length L (m).
double MemberDeadLoad(std::int32_t member, double L);

namespace beam {

// Draws the sheet of beam-table member `member` on the member tool window.
void BeamAnalysisResults(std::int32_t member);

}  // namespace beam

}  // namespace virmon
