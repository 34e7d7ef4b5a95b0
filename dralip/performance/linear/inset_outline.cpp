/*
 * Walks the corners of the closed work polygon and writes, for each, its angle and a point shifted
 * along its bisector into InsetOutline. The work polygon is only read, and entries past the last
 * corner keep their earlier values.
 */
#include "dralip/performance/linear/inset_outline.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/combined/column_section_settings.h"

namespace dralip::linear {

InsetOutlineState InsetOutline;

void InsetWorkOutline() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t n = w.WorkPolygonCount;
    const double e = combined::ColumnBarCover();
    const double pi = 4 * std::atan(1.0);
    double D = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        // Point n closes the outline on point 1, so corner 1 takes n - 1.
        const std::int32_t prev = i == 1 ? n - 1 : i - 1;
        const double x = w.WorkPolygonX[i], y = w.WorkPolygonY[i];
        const double back = common::VectorAngle(x, w.WorkPolygonX[prev], y, w.WorkPolygonY[prev]);
        double fwd = common::VectorAngle(x, w.WorkPolygonX[i + 1], y, w.WorkPolygonY[i + 1]);
        // With back at 270 degrees and fwd at 0, fwd becomes 360 and the corner is 90.
        if (fwd < back) fwd += 2 * pi;
        const double half = (fwd - back) / 2, bisector = back + half;
        // A cover of 4 at a 90 degree corner gives 4 / sin 45 = 5.66.
        if (std::sin(half) != 0) D = std::fabs(e / std::sin(half));
        InsetOutline.InsetCornerAngle[i] = fwd - back;
        InsetOutline.InsetOutlineX[i] = x + D * std::cos(bisector);
        InsetOutline.InsetOutlineY[i] = y + D * std::sin(bisector);
    }
}

}  // namespace dralip::linear
