#pragma once
// The hoop and tie layout of a polygon column section as straight segments
// between numbered points (cm, section coordinates): the perimeter hoop,
// following the outline at a fixed inset and carried across the section at
// re-entrant corners, and the inner ties built from the section's bar lines
// (closed ties around two opposite lines of one link code, U-shaped ties
// with hooks). The quantity take-off sums the segment lengths, keeping the
// inner ties apart from the hoop. Nothing is printed.
//
// The viewer's section sheets lay out their ties by rules of their own
// (virmon::ColumnTieLayout: there a U-tie also runs from hook to hook, its
// hooks are set off with the y axis turned the other way, a vertex counts
// as straight only below 20 degrees and a shaped rectangle gets a single
// hoop); this layout is the one the printed quantities measure.

#include <cstdint>

#include "platform/rt/table.h"

namespace dralip::capacity {

inline constexpr std::int32_t MaxTiePoints = 100;
inline constexpr std::int32_t MaxTieSegments = 100;

struct PolygonTieState {
    // The perimeter hoop path: the outline inset along the vertex
    // bisectors, closed (its last point repeats the first).
    rt::Table<float, 1, 500> TieOutlineX, TieOutlineY;
    std::int32_t TieOutlineCount = 0;
    // The distinct end points of the segments.
    rt::Table<double, 1, MaxTiePoints> TiePointX, TiePointY;
    std::int32_t TiePointCount = 0;
    // Per segment: its two point numbers and 1 for a segment of an inner
    // tie, 0 for one of the perimeter hoop.
    std::int32_t TieSegmentCount = 0;
    rt::Table<double, 1, MaxTieSegments> TieSegmentStart, TieSegmentEnd, TieSegmentInner;
};

extern PolygonTieState PolygonTies;

// Lays out the hoops and ties of vertical member `member` (its row of the
// column table gives the two section sizes, its ".COL" record the section
// type) from the closed outline in the work polygon and the bar lines
// MemberBars holds (ReadMemberRecords35); the cover is the column cover of
// the options. A non-zero `angle` (radians) turns the inner ties about the
// origin. The outputs are emptied first; the work polygon is left as it
// was.
void PolygonTieLayout(std::int32_t member, double angle);

// The same layout from given member values.
struct PolygonTieInputs {
    double Cover = 0;             // cm
    double SmallerSize = 0;       // the smaller of the two section sizes, cm
    std::int32_t SectionType = 0; // above 0: a section with a type (".COL")
};
void LayOutPolygonTies(const PolygonTieInputs& in, double angle);

}  // namespace dralip::capacity
