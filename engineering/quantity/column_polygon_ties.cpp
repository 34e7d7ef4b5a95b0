/*
 * Sums a polygon section's hoop and inner tie legs in one pass, then derives the single tie length
 * and the ties per set.
 */
#include "engineering/quantity/column_polygon_ties.h"

#include <cmath>

namespace engineering {

PolygonTieLengths PolygonTiesOf(const std::vector<PolygonHoopSegment>& segments, double hook, double halfPerimeter) {
    PolygonTieLengths out;
    double shortest = 100;
    for (const PolygonHoopSegment& s : segments) {
        const double l = std::floor(100 * std::hypot((s.X2 - s.X1) / 100, (s.Y2 - s.Y1) / 100) + 0.5);
        if (s.Tie) {
            out.InnerTies += l + hook;
            if (l < 60 && l < shortest) shortest = l;
        } else {
            out.Hoop += l;
        }
    }
    // A shortest leg of 28 cm with 10 cm hooks gives 28 + 2 + 20 = 50 cm.
    out.Tie = shortest + 2 + 2 * hook;
    out.TiesPerSet = std::floor(halfPerimeter / 25);
    return out;
}

}  // namespace engineering
