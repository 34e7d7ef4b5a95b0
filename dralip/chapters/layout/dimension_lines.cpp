/*
 * Draws dimensions in page millimetres, each as three segments and a text: an upright one with
 * ticks at x and x + length, a vertical one running towards smaller y.
 */
#include "dralip/chapters/layout/dimension_lines.h"

#include "dralip/engine/page_primitives.h"

namespace dralip::layout {

namespace {

// Red plain lines, 1 wide.
void Segment(double x1, double y1, double x2, double y2) { PrintLineSegment(x1, y1, x2, y2, 4, -1, 1, 0); }

}  // namespace

void DrawHorizontalDimension(const std::string& text, double x, double y, double length) {
    Segment(x, y - 0.5, x, y + 0.5);
    Segment(x + length, y - 0.5, x + length, y + 0.5);
    Segment(x - 1, y, x + length + 1, y);
    // With x 20 and length 30 the text starts at 34, 1 mm before the middle.
    PrintSmallTextAt(text, x + length / 2 - 1, y - 0.3);
}

void DrawVerticalDimension(const std::string& text, double x, double y, double length) {
    Segment(x - 0.5, y, x + 0.5, y);
    Segment(x - 0.5, y - length, x + 0.5, y - length);
    Segment(x, y + 1, x, y - length - 1);
    PrintSmallTextAt(text, x - 1, y - length / 2 + 0.3);
}

}  // namespace dralip::layout
