/*
 * Draws the circle as 30 chords into the shared work polygon and returns evenly spaced bar
 * positions by value. Each call overwrites the outline that the polygon held before.
 */
#include "engineering/nonlinear/circle_section.h"

#include <cmath>

#include "common/geometry/work_polygon.h"

namespace engineering {

std::vector<CircleBar> CircleOutlineAndBars(double diameter, double cover, std::int32_t barCount, double barDiameter) {
    const double pi = 4 * std::atan(1.0);
    common::WorkPolygonState& wp = common::WorkPolygon;
    const double r = diameter / 2;
    for (int i = 0; i < 30; ++i) {
        const double angle = i * 2 * pi / 30;
        wp.WorkPolygonX[i + 1] = static_cast<float>(r * std::cos(angle));
        wp.WorkPolygonY[i + 1] = static_cast<float>(r * std::sin(angle));
    }
    // Point 1 is repeated as point 31 to close the outline; the points are numbered from 1.
    wp.WorkPolygonX[31] = wp.WorkPolygonX[1];
    wp.WorkPolygonY[31] = wp.WorkPolygonY[1];
    wp.WorkPolygonCount = 31;

    const std::int32_t count = barCount < 4 ? 4 : barCount;
    // The cover is measured to the bar centres: diameter 50 and cover 5 give a bar radius of 20.
    const double rb = diameter / 2 - cover;
    std::vector<CircleBar> bars(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const double angle = i * 2 * pi / count;
        bars[static_cast<std::size_t>(i)] = {rb * std::cos(angle), rb * std::sin(angle), barDiameter};
    }
    return bars;
}

}  // namespace engineering
