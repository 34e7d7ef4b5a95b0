#pragma once
// The ties of the column in work as straight segments between numbered tie
// points (cm, section coordinates): the legs of the perimeter hoop (carried
// across the section at re-entrant corners), the inner ties closed over two
// opposite bar lines of one tag, and the hooked ties from a web line to the
// web line two edges on. The drawings, the combination analysis and the
// quantity take-off read the tables; the tie tables use the section drawing
// lists of the column routines (Points: TiePointX/Y with the corner mark in
// Flag; Lines: start and end point numbers, Kind 1 for an inner tie, Group;
// ExtraLines: the extra node table).

#include <cstdint>
#include <vector>

#include "virmon/columns/inner_ties.h"

namespace virmon {

struct ColumnTieState {
    SectionDrawingLists Ties;
    // The hoop outline of the last layout, points 1..m (entry 0 unused; the
    // last repeats the first).
    std::vector<double> HoopX{0}, HoopY{0};
};

extern ColumnTieState ColumnTies;

// Lays out the ties of column `column` from the work polygon (closed) and
// the bar lines of ColumnBars; `angle` (radians) turns the bar-line end
// points about the origin first. For a rectangular or circular section the
// bar lines are cleared (they give no ties). Reads the column's ".COL"
// record in the shared buffer for its jacket link. The work polygon is
// given back as it was, except on the single-hoop path of a shaped
// rectangle, which keeps a closed slit.
void ColumnTieLayout(std::int32_t column, double angle);

// The segments of the tie that closes around the bars of rows `rowA` and
// `rowB` (|side code|), 1.8 cm at the drawing scale outside their centres,
// in picture pixels.
struct PixelLine {
    std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
std::vector<PixelLine> TieOutlineAroundBarRows(double originX, double originY, double scale, std::int32_t rowA,
                                               std::int32_t rowB);

}  // namespace virmon
