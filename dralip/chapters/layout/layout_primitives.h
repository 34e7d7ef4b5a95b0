#pragma once
// The drawing operations of the lay-out plans: lines, filled circles,
// rectangles in the plan and small labels, in page millimetres, turned a
// quarter turn for a turned plan, to the printer or the graphic page list
// (nothing in the text file). Unlike the report's own segments they clip
// nothing to the page and add no printer offset; a point whose tenths of a
// millimetre leave the 16-bit range cannot be stored and its item is
// dropped from the page list, as an item off the page is.

#include <string>

#include "platform/rt/table.h"

namespace dralip::layout {

void LayoutLine(double x1, double y1, double x2, double y2, int colour, int style, double width);
void LayoutCircle(double x, double y, double radius, int colour, int fill, double width);
// A rectangle about the plan point (x0, y0) (m, already shifted by the plan
// origin) along the unit direction (ux, uy): behind, ahead and the two sides
// in cm. Its corners (page mm, before the turn) are left in LayoutShape.
void LayoutRectangle(double ux, double uy, double x0, double y0, double behind, double ahead, double side1, double side2,
                     int colour, double width);
void LayoutLabel(const std::string& text, double x, double y);

// The corners of the last rectangle, 1..4 and the first again at 5.
struct LayoutShapePoints {
    rt::Table<float, 0, 500> X, Y;
};
extern LayoutShapePoints LayoutShape;

}  // namespace dralip::layout
