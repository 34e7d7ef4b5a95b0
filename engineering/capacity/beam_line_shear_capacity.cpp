/*
 * Adds one stirrup term, worked out once from the first depth, to a concrete term evaluated per
 * end.
 */
#include "engineering/capacity/beam_line_shear_capacity.h"

#include "engineering/capacity/beam_schedule_shear.h"

namespace engineering {

BeamLineShear BeamLineShearCapacity(const BeamLineShearInput& in) {
    double dia = in.StirrupDiameter, s1 = in.Spacing;
    TakeMissingStirrups(dia, s1);
    const double s = in.Spacing2 > 0 && in.Spacing2 < s1 ? in.Spacing2 : s1;
    // Missing data has become 8 mm here, so one set gives 2 · 0.00785 · 64 = 1.0048 cm².
    const double Asw = 2 * in.StirrupSets * 0.00785 * dia * dia;
    const double Vw = in.BarFactor * Asw * in.fy * (in.Depth1 - in.Cover) / s / 1000;
    const auto concrete = [&](double width, double depth) { return 0.65 * in.ConcreteShare * in.fctm * width * (depth - in.Cover) / 1000; };
    return {(concrete(in.Width1, in.Depth1) + Vw) * in.Knowledge, (concrete(in.Width2, in.Depth2) + Vw) * in.Knowledge};
}

}  // namespace engineering
