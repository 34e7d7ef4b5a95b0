#pragma once
// The outline and the bars of a circular column section for the hinge
// analyses: 30 outline points on the radius D / 2 into the work polygon
// (common::WorkPolygon, closed, 31 points; extents not measured) and the
// bars on the radius D / 2 − cover, the first on the +x axis.

#include <cstdint>
#include <vector>

namespace engineering {

struct CircleBar {
    double X = 0, Y = 0, Diameter = 0;
};

// barCount below 4 places 4 bars.
std::vector<CircleBar> CircleOutlineAndBars(double diameter, double cover, std::int32_t barCount, double barDiameter);

}  // namespace engineering
