#pragma once
// Dimensions on a report page, in page millimetres: two end ticks, the
// dimension line 1 mm past each and the value at its middle (the wall
// sketches of the combined shear-wall chapter).

#include <string>

namespace dralip::layout {

// Along the page x axis from (x, y) to (x + length, y).
void DrawHorizontalDimension(const std::string& text, double x, double y, double length);
// Along the page y axis from (x, y) up to (x, y - length).
void DrawVerticalDimension(const std::string& text, double x, double y, double length);

}  // namespace dralip::layout
