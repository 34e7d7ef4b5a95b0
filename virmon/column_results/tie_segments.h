#pragma once
// The ties of the column in work as straight segments between numbered tie
// points (cm, section coordinates): the legs of the perimeter hoop, carried
// across the section from re-entrant corners, inner ties closed over two
// opposite bar lines of one tag, and hooked ties from a web line to the web
// line two edges on. The column drawings, the section editor and the
// quantity take-off read the segments; nothing is drawn here. Also the tie
// line around two rows of bars in picture pixels.

#include <array>
#include <cstdint>
#include <vector>

#include "virmon/columns/inner_ties.h"

namespace virmon {

// What the layout reads besides the work polygon (the outline, closed) and
// the bar lines of ColumnBars.
struct TieSegmentInput {
    double Cover = 3;            // cm
    double MinSide = 0;          // the smaller section dimension, cm
    bool JacketLinked = false;   // the column is paired with a jacket column
    std::int32_t ShapeKind = 1;  // 1 rectangular, 2 circular, 3 and above polygonal
    bool ShapeValue = false;     // a rectangle held with a shape value: one hoop along the outline
    double Angle = 0;            // radians, turns the bar-line points
    // The single hoop of a shaped rectangle leaves the outline with its slit
    // closed in the work polygon (the drawings draw that outline).
    bool KeepClosedSlit = false;
};

// Lays the ties out into `out` (emptied first): points (point k is
// Points[k - 1]; the flag marks a single hoop's corners), segments (Kind 1
// an inner tie, 0 a hoop leg; group 0) and ExtraLines cleared. The hoop
// outline (the outline moved in by the tie offset) is left in `hoop`
// (points 1..m, the last repeating the first; entry 0 unused). The work
// polygon is given back as it came.
void ColumnBarLayout(const TieSegmentInput& in, SectionDrawingLists& out, std::vector<std::array<double, 2>>& hoop);

// The input of column `column` (column table row) for the section editor.
TieSegmentInput TieSegmentInputOf(std::int32_t column, double cover);

}  // namespace virmon
