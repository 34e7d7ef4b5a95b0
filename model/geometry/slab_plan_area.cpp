/*
 * Crosses the four edge axes into corners and sums the signed edge products of that closed
 * quadrilateral into its area and first moments.
 */
#include "model/geometry/slab_plan_area.h"

#include "common/helpers/axis_geometry.h"

namespace model {

SlabPlanArea SlabPlanAreaOf(const FloorEntry& f) {
    // The fifth entry repeats the first corner, so the loop's i + 1 closes the outline.
    const double x[5] = {common::AxisCrossX(f.V9, f.V11), common::AxisCrossX(f.V10, f.V11), common::AxisCrossX(f.V10, f.V12),
                         common::AxisCrossX(f.V9, f.V12), common::AxisCrossX(f.V9, f.V11)};
    const double y[5] = {common::AxisCrossY(f.V9, f.V11), common::AxisCrossY(f.V10, f.V11), common::AxisCrossY(f.V10, f.V12),
                         common::AxisCrossY(f.V9, f.V12), common::AxisCrossY(f.V9, f.V11)};
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i < 4; ++i) {
        const double c = x[i] * y[i + 1] - x[i + 1] * y[i];
        a += c / 2;
        sx += c * (x[i] + x[i + 1]) / 6;
        sy += c * (y[i] + y[i + 1]) / 6;
    }
    // The corners may run either way round.
    if (a < 0) a = -a, sx = -sx, sy = -sy;
    SlabPlanArea r;
    // With no area the centroid would divide by zero, so r keeps its zeros.
    if (a > 0) r = {a, sx / a, sy / a};
    return r;
}

}  // namespace model
