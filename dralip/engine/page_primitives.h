#pragma once
// What chapters draw on report pages, in all three outputs: lines and boxes,
// circles and small labels. On the printer they are drawn at once; in
// graphic page output they become records of the page in work; in text-file
// output they do nothing. Positions are page millimetres from the top left
// corner of the printable area.

#include <string_view>

namespace dralip {

// kind -1 a line, -2 a box outline, a positive kind a box filled with the
// line colour, -3 (graphic page output only) the placement of picture
// number `style` with its top left corner at (x1, y1). colour is a palette
// index of the 16-colour palette, width a line width in mm (kept only in the
// page file), style the printer's line style (0 solid ... 6 inside solid).
void PrintLineSegment(double x1, double y1, double x2, double y2, int colour, int kind, double width, int style);

// A circle of radius r about (x, y); a negative fill gives a filled disc.
// width is the printer's line width in dots.
void PrintCircle(double x, double y, double r, int colour, int fill, double width, int style);

// A small label printed 2 mm above y.
void PrintSmallTextAt(std::string_view text, double x, double y);

}  // namespace dralip
