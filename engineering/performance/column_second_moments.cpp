/*
 * Gives a column section's two second moments by its kind, in closed form or from the shared work
 * polygon.
 */
#include "engineering/performance/column_second_moments.h"

#include <cmath>

#include "common/helpers/work_polygon.h"

namespace engineering {

namespace {
constexpr double Pi = 3.14159265358979323846;
}

SectionSecondMoments ColumnSecondMoments(std::int32_t kind, double d1, double d2) {
    double ix = 0, iy = 0;
    if (kind == 1) {
        // For d1 = 60 and d2 = 30 this is 540000 cm⁴, returned as 0.0054 m⁴; iy comes to 0.00135.
        ix = d1 * d1 * d1 * d2 / 12;
        iy = d1 * d2 * d2 * d2 / 12;
    } else if (kind == 2) {
        ix = iy = Pi * std::pow(d1, 4) / 64;
    } else if (kind == 3) {
        float area = 0, xx = 0, yy = 0, xy = 0;
        common::PolygonAreaCentroid(area, xx, yy, xy);
        ix = static_cast<double>(xx) * 1e4;
        iy = static_cast<double>(yy) * 1e4;
    }
    return {ix / 1e8, iy / 1e8};
}

}  // namespace engineering
