#pragma once
// The design spectrum picture of the seismic report: the horizontal elastic
// design spectrum with the building's fundamental period marked on it and,
// under the 2018 Turkish seismic code (index 6), the vertical spectrum below
// it; drawn on the work surface EKR(4) and appended to the report list.
// And the line and box primitive of the sheet pictures.

#include <cstdint>

namespace common {

// A line (mode 0), box outline (1) or filled box (2) on the current sheet
// picture; other modes draw nothing. colour below 16 is a palette index;
// width below 2 is 1; the picture's line width is 1 again afterwards.
void DrawSheetLine(double x1, double y1, double x2, double y2, std::int32_t colour, std::int32_t width,
                   std::int32_t mode);

// Draws the spectrum picture and appends it to the report list (nothing
// with a curve of fewer than two points). EKR(4) is given back afterwards.
void DrawDesignSpectrumPlot();

}  // namespace common
